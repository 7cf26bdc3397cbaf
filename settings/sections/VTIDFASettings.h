/*
 * Holds the consent prompt's switches, which are mostly on before any settings are applied.
 */
#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// The tracking-consent prompt.
class VTIDFASettings : public VTServer::ServerObject<VTIDFASettings>
{
public:
    // The one switch here that starts off; the other five start on.
    bool delayGDPRshow = false;
    bool enabled = true;
    bool softForceAccept = true;
    bool showSoftMessage = true;
    bool useVantoroStyleOnSoft = true;
    bool showOnOldOS = true;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
