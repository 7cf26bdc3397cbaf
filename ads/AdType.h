#pragma once

namespace VTAds
{

// The kind of an ad, as the ad systems report it.
enum class AdType : int
{
    UNKNOWN = 0,
    INTERSTITIAL = 1,
    REWARD = 2,
    BANNER = 3,
};

} // namespace VTAds
