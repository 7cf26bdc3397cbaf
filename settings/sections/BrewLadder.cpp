/*
 * Binds the amounts of a free and a paid track, all 32-bit whole numbers that start at 0.
 */
#include "settings/sections/BrewLadder.h"

namespace VTGameSettings
{

void BrewLadder::AddMappings(Mapper& m)
{
    m.Map("freeBaseCash", &BrewLadder::freeBaseCash);
    m.Map("freeBaseCoins", &BrewLadder::freeBaseCoins);
    m.Map("freeCashIncrease", &BrewLadder::freeCashIncrease);
    m.Map("freeMilestoneCoins", &BrewLadder::freeMilestoneCoins);
    m.Map("paidBaseCoins", &BrewLadder::paidBaseCoins);
    // An integer, so it can hold 2 or 3 but not 1.5.
    m.Map("paidCashMultiplier", &BrewLadder::paidCashMultiplier);
    m.Map("paidMilestoneCoins", &BrewLadder::paidMilestoneCoins);
}

} // namespace VTGameSettings
