/*
 * Binds the four keys that govern the no-connection window; before mapping, the thresholds are 0
 * and enabled is false.
 */
#include "settings/sections/ForceConnectionSettings.h"

namespace VTGameSettings
{

void ForceConnectionSettings::AddMappings(Mapper& m)
{
    m.Map("showAfterXBoots", &ForceConnectionSettings::showAfterXBoots);
    m.Map("showAfterXSessions", &ForceConnectionSettings::showAfterXSessions);
    m.Map("showAfterXGames", &ForceConnectionSettings::showAfterXGames);
    m.Map("enabled", &ForceConnectionSettings::enabled);
}

} // namespace VTGameSettings
