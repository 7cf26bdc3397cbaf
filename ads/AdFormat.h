#pragma once

namespace VTAds
{

// The ad format of an impression record.
enum class AdFormat : int
{
    INTERSTITIAL = 0,
    REWARD = 1,
    BANNER = 2,
    MREC = 3,
    NATIVE = 4,
};

} // namespace VTAds
