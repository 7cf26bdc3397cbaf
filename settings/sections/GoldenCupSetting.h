#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// Chance and value of golden cups and their rewarded-video booster.
class GoldenCupSetting : public VTServer::ServerObject<GoldenCupSetting>
{
public:
    bool goldenCupsEnabled = false;
    float basepercentageGoldenCups = 0.0f;
    float percentageGoldenCupsIncrease = 0.0f;
    float goldenCupsRvMultiplier = 0.0f;
    bool goldenCupsRVEnabled = false;
    std::int32_t goldenCupsRVTime = 0;
    float goldenCupsValueMultiplier = 0.0f;
    float goldenCupsMinimumBaseValue = 0.0f;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
