#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// The tracking-consent prompt.
class VTIDFASettings : public VTServer::ServerObject<VTIDFASettings>
{
public:
    bool delayGDPRshow = false;
    bool enabled = true;
    bool softForceAccept = true;
    bool showSoftMessage = true;
    bool useVantoroStyleOnSoft = true;
    bool showOnOldOS = true;

    static void AddMappings(Mapper& m)
    {
        m.Map("delayGDPRshow", &VTIDFASettings::delayGDPRshow);
        m.Map("enabled", &VTIDFASettings::enabled);
        m.Map("softForceAccept", &VTIDFASettings::softForceAccept);
        m.Map("showSoftMessage", &VTIDFASettings::showSoftMessage);
        m.Map("useVantoroStyleOnSoft", &VTIDFASettings::useVantoroStyleOnSoft);
        m.Map("showOnOldOS", &VTIDFASettings::showOnOldOS);
    }
};

} // namespace VTGameSettings
