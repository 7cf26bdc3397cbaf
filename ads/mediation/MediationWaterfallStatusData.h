#pragma once

#include "ads/impressions/MediationImpressionDataWrapper.h"

#include <memory>
#include <string>
#include <utility>

namespace VTAds
{

// One ad unit of a per-format waterfall. Copies share the same impression wrapper, so the
// status lists handed out follow the units' ads.
struct MediationWaterfallStatusData
{
    std::string adUnitId;
    // The row's index in the settings list, skipped rows counted.
    int originalIndex = 0;
    std::shared_ptr<MediationImpressionDataWrapper> impressionData;

    MediationWaterfallStatusData(std::string adUnit, int index)
        : adUnitId(std::move(adUnit)), originalIndex(index),
          impressionData(std::make_shared<MediationImpressionDataWrapper>())
    {
    }
    MediationWaterfallStatusData(std::string adUnit, int index,
                                 std::shared_ptr<MediationImpressionDataWrapper> wrapper)
        : adUnitId(std::move(adUnit)), originalIndex(index), impressionData(std::move(wrapper))
    {
    }
};

} // namespace VTAds
