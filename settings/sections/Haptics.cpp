/*
 * Binds three haptic switches to settings keys spelled exactly like their members.
 */
#include "settings/sections/Haptics.h"

namespace VTGameSettings
{

void Haptics::AddMappings(Mapper& m)
{
    m.Map("placeCup", &Haptics::placeCup);
    m.Map("spinWheel", &Haptics::spinWheel);
    m.Map("stationUnlock", &Haptics::stationUnlock);
}

} // namespace VTGameSettings
