/*
 * Binds the race event's numbers, switches and finish text to settings keys of the same names.
 */
#include "settings/sections/LeaderboardSettings.h"

namespace VTGameSettings
{

void LeaderboardSettings::AddMappings(Mapper& m)
{
    m.Map("scoreMultiplier", &LeaderboardSettings::scoreMultiplier);
    m.Map("totalPlayers", &LeaderboardSettings::totalPlayers);
    m.Map("topPlayerScore", &LeaderboardSettings::topPlayerScore);
    m.Map("enabled", &LeaderboardSettings::enabled);
    m.Map("continueButtonOnOff", &LeaderboardSettings::continueButtonOnOff);
    // Both button delays are 64-bit members, while eventDuration and the scores are 32-bit.
    m.Map("continueButtonOffDelay", &LeaderboardSettings::continueButtonOffDelay);
    m.Map("continueButtonActiveShowDelay", &LeaderboardSettings::continueButtonActiveShowDelay);
    m.Map("eventDuration", &LeaderboardSettings::eventDuration);
    m.Map("initialLeaderScoreGap", &LeaderboardSettings::initialLeaderScoreGap);
    // Optional in the class, so a text that was never set can be told apart from an empty one.
    m.Map("normalFinishString", &LeaderboardSettings::normalFinishString);
    m.Map("botProgress", &LeaderboardSettings::botProgress);
}

} // namespace VTGameSettings
