/*
 * Binds the cafe's price multipliers and its score factor to settings keys of the same names.
 */
#include "settings/sections/InfinityCafeSettings.h"

namespace VTGameSettings
{

void InfinityCafeSettings::AddMappings(Mapper& m)
{
    m.Map("machineUnlockPriceMultiplier", &InfinityCafeSettings::machineUnlockPriceMultiplier);
    m.Map("cupUnlockPriceMultiplier", &InfinityCafeSettings::cupUnlockPriceMultiplier);
    m.Map("stationUnlockPriceMultiplier", &InfinityCafeSettings::stationUnlockPriceMultiplier);
    m.Map("machineUpgradeCostMultiplier", &InfinityCafeSettings::machineUpgradeCostMultiplier);
    m.Map("recipePriceLevelMultiplier", &InfinityCafeSettings::recipePriceLevelMultiplier);
    // An integer, unlike the five float multipliers above, so the member cannot hold a fraction
    // such as 1.5.
    m.Map("playerScoreFactor", &InfinityCafeSettings::playerScoreFactor);
}

} // namespace VTGameSettings
