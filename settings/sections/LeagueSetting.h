#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace VTGameSettings
{

// One league: its maximum score and lowest promotion rank.
class LeagueDataSettings : public VTServer::ServerObject<LeagueDataSettings>
{
public:
    std::int32_t leagueMaxScore = 0;
    std::int32_t leagueMinPromotionRank = 0;

    static void AddMappings(Mapper& m);
};

// A league schedule: lengths in hours, leagues, score curve.
class LeagueSetting : public VTServer::ServerObject<LeagueSetting>
{
public:
    std::int32_t leagueTimeInHours = 0;
    std::int32_t noOfLeague = 0;
    std::optional<std::vector<LeagueDataSettings>> leagueData;
    std::int32_t initialLeaderScoreGap = 0;
    float scoreDiffConstant = 0.0f;
    float powerFactor = 0.0f;
    std::int32_t bufferTimeInHours = 0;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
