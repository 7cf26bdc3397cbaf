/*
 * Holds five float multipliers and one integer factor, which AddMappings ties to settings keys.
 */
#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// Price multipliers of the endless event cafe.
class InfinityCafeSettings : public VTServer::ServerObject<InfinityCafeSettings>
{
public:
    // Starts at 0, not at a neutral 1: a price multiplied by an unfilled member comes out as 0.
    float machineUnlockPriceMultiplier = 0.0f;
    float cupUnlockPriceMultiplier = 0.0f;
    float stationUnlockPriceMultiplier = 0.0f;
    float machineUpgradeCostMultiplier = 0.0f;
    float recipePriceLevelMultiplier = 0.0f;
    std::int32_t playerScoreFactor = 0;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
