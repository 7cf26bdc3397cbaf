/*
 * Binds a league schedule and the list of leagues inside it to their settings keys.
 */
#include "settings/sections/LeagueSetting.h"

namespace VTGameSettings
{

void LeagueDataSettings::AddMappings(Mapper& m)
{
    m.Map("leagueMaxScore", &LeagueDataSettings::leagueMaxScore);
    // Key and member differ: the key has no league prefix, so renaming the member must leave this
    // string alone.
    m.Map("minPromotionRank", &LeagueDataSettings::leagueMinPromotionRank);
}

void LeagueSetting::AddMappings(Mapper& m)
{
    m.Map("leagueTimeInHours", &LeagueSetting::leagueTimeInHours);
    m.Map("noOfLeague", &LeagueSetting::noOfLeague);
    // Binds the whole list; noOfLeague is bound separately and not compared with its length here.
    m.Map("leagueData", &LeagueSetting::leagueData);
    m.Map("initialLeaderScoreGap", &LeagueSetting::initialLeaderScoreGap);
    m.Map("scoreDiffConstant", &LeagueSetting::scoreDiffConstant);
    m.Map("powerFactor", &LeagueSetting::powerFactor);
    m.Map("bufferTimeInHours", &LeagueSetting::bufferTimeInHours);
}

} // namespace VTGameSettings
