/*
 * Copies the race section of the game settings into a plain struct, so callers need no null checks
 * of their own.
 */
#include "game/leaderboard/RaceSettings.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "settings/sections/GameSettings.h"

namespace Tazzaroll
{

RaceSettings RaceSettings::Read()
{
    RaceSettings values;
    // Both early returns hand back the untouched defaults, so a missing section reads as a
    // disabled race.
    if (!VTCore::Zirodadu::GameSettings()) return values;
    const auto settings = VTCore::Vantoro::GetGameSettings();
    if (!settings || !settings->leaderboardSettings) return values;
    const auto& section = *settings->leaderboardSettings;
    values.enabled = section.enabled;
    values.eventDuration = section.eventDuration;
    values.topPlayerScore = section.topPlayerScore;
    values.initialLeaderScoreGap = section.initialLeaderScoreGap;
    values.botProgress = section.botProgress;
    values.totalPlayers = section.totalPlayers;
    // The finish text is optional even inside a present section; without it the banner text is
    // empty.
    values.normalFinishString = section.normalFinishString.value_or("");
    return values;
}

} // namespace Tazzaroll
