#pragma once

namespace VTAds
{

// How a rewarded video ended; the ads manager names it AdsManager::VideoResult.
enum class VideoResult
{
    Failed = 0,
    FailedNoInternet = 1,
    Skipped = 2,
    Finished = 3,
};

} // namespace VTAds
