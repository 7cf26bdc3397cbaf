#pragma once

namespace Tazzaroll
{

// The game's ad placements. The interstitial names are matched against the placement rows of
// the remote ad settings; a name without a row is refused.
class AdsLocation
{
public:
    class InterstitialLocation
    {
    public:
        static constexpr const char* POST_SPIN_WHEEL = "postSpinWheel";
        static constexpr const char* AFTER_CASH_BOOSTER = "afterCashBooster";
        static constexpr const char* AFTER_RESTOCK_CUPS = "afterRestockCups";
        static constexpr const char* PURCHASED_STATION = "Purchased_Station";
        static constexpr const char* UNLOCK_MACHINE = "Unlocked_Machine";
        static constexpr const char* UPGRADED_MACHINE = "Upgraded_Machine";
        static constexpr const char* UPGRADED_STATION = "Upgraded_Station";
        static constexpr const char* BREW_LADDER_LEVEL_UP = "Brew_Ladder_Level_Up";
        static constexpr const char* NEW_CAFE = "New_Cafe";
    };

    class RewardLocation
    {
    public:
        static constexpr const char* REWARD_GOLDEN_CUPS = "reward_golden_cups";
        static constexpr const char* EARNINGS_RV = "earnings_rv";
    };
};

} // namespace Tazzaroll
