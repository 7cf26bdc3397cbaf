#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTGameSettings
{

// The race event: score multiplier, field size, leader score and gap, switch and duration,
// continue button and its delays (ms), finish text, opponent progress.
class LeaderboardSettings : public VTServer::ServerObject<LeaderboardSettings>
{
public:
    float scoreMultiplier = 0.0f;
    std::int32_t totalPlayers = 0;
    std::int32_t topPlayerScore = 0;
    bool enabled = false;
    bool continueButtonOnOff = false;
    std::int64_t continueButtonOffDelay = 0;
    std::int64_t continueButtonActiveShowDelay = 0;
    std::int32_t eventDuration = 0;
    std::int32_t initialLeaderScoreGap = 0;
    std::optional<std::string> normalFinishString;
    bool botProgress = false;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
