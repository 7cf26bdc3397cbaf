/*
 * Binds one event's name, switch and list of 32-bit integer values; the list may be absent or
 * empty.
 */
#include "settings/sections/CustomEventSettings.h"

namespace VTGameSettings
{

void CustomEventSettings::AddMappings(Mapper& m)
{
    m.Map("eventName", &CustomEventSettings::eventName);
    m.Map("enabled", &CustomEventSettings::enabled);
    m.Map("eventValues", &CustomEventSettings::eventValues);
}

} // namespace VTGameSettings
