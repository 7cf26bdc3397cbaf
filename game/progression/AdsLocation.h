#pragma once

namespace Tazzaroll::AdsLocation
{

// Rewarded-video placements asked for outside the rewarded-video manager.
struct RewardLocation
{
    static constexpr const char* EARNINGS_RV = "earnings_rv";
    static constexpr const char* REWARD_GOLDEN_CUPS = "reward_golden_cups";
};

} // namespace Tazzaroll::AdsLocation
