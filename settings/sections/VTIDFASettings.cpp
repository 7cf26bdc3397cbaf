/*
 * Binds six consent-prompt switches to their keys; each key equals its member name, including the
 * lower-case s in delayGDPRshow.
 */
#include "settings/sections/VTIDFASettings.h"

namespace VTGameSettings
{

void VTIDFASettings::AddMappings(Mapper& m)
{
    m.Map("delayGDPRshow", &VTIDFASettings::delayGDPRshow);
    m.Map("enabled", &VTIDFASettings::enabled);
    m.Map("softForceAccept", &VTIDFASettings::softForceAccept);
    m.Map("showSoftMessage", &VTIDFASettings::showSoftMessage);
    m.Map("useVantoroStyleOnSoft", &VTIDFASettings::useVantoroStyleOnSoft);
    m.Map("showOnOldOS", &VTIDFASettings::showOnOldOS);
}

} // namespace VTGameSettings
