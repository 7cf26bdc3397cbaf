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

    static void AddMappings(Mapper& m)
    {
        m.Map("scoreMultiplier", &LeaderboardSettings::scoreMultiplier);
        m.Map("totalPlayers", &LeaderboardSettings::totalPlayers);
        m.Map("topPlayerScore", &LeaderboardSettings::topPlayerScore);
        m.Map("enabled", &LeaderboardSettings::enabled);
        m.Map("continueButtonOnOff", &LeaderboardSettings::continueButtonOnOff);
        m.Map("continueButtonOffDelay", &LeaderboardSettings::continueButtonOffDelay);
        m.Map("continueButtonActiveShowDelay", &LeaderboardSettings::continueButtonActiveShowDelay);
        m.Map("eventDuration", &LeaderboardSettings::eventDuration);
        m.Map("initialLeaderScoreGap", &LeaderboardSettings::initialLeaderScoreGap);
        m.Map("normalFinishString", &LeaderboardSettings::normalFinishString);
        m.Map("botProgress", &LeaderboardSettings::botProgress);
    }
};

} // namespace VTGameSettings
