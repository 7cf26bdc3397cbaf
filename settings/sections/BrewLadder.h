#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// Base amounts and increases of the brew-ladder reward track.
class BrewLadder : public VTServer::ServerObject<BrewLadder>
{
public:
    std::int32_t freeBaseCash = 0;
    std::int32_t freeBaseCoins = 0;
    std::int32_t freeCashIncrease = 0;
    std::int32_t freeMilestoneCoins = 0;
    std::int32_t paidBaseCoins = 0;
    std::int32_t paidCashMultiplier = 0;
    std::int32_t paidMilestoneCoins = 0;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
