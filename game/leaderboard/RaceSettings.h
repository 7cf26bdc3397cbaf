#pragma once

#include <string>

namespace Tazzaroll
{

// The race's remote settings (section "leaderboardSettings"); absent values are 0, false or
// empty, as the section has no built-in defaults.
struct RaceSettings
{
    bool enabled = false;
    int eventDuration = 0;
    int topPlayerScore = 0;
    int initialLeaderScoreGap = 0;
    bool botProgress = false;
    int totalPlayers = 0;
    std::string normalFinishString;

    static RaceSettings Read();
};

} // namespace Tazzaroll
