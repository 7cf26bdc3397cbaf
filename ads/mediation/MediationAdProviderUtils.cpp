/*
 * Rebuilds a format's waterfall from its settings rows while carrying over the impressions of
 * units that stay, and picks the loaded entry with the highest revenue. The chosen index is a
 * position in the list as it stands, so callers must choose again after each rebuild or load.
 */
#include "ads/mediation/MediationAdProviderUtils.h"

#include "settings/sections/AdSettings.h"

#include <limits>

namespace VTAds
{

MediationWaterfall
MediationAdProviderUtils::GetUpdatedWaterfallData(const std::vector<VTGameSettings::Waterfall>& rows,
                                                  int waterfallCount, bool enableShuffle,
                                                  const std::optional<MediationWaterfall>& current)
{
    MediationWaterfall updated;
    // The limit counts accepted rows, not rows read. With a limit of 1 and row 0 disabled, row 1
    // is taken and keeps 1 as its original index, even after the shuffle.
    for (std::size_t i = 0; i < rows.size() && static_cast<int>(updated.size()) < waterfallCount; ++i)
    {
        const auto& row = rows[i];
        if (!row.adUnit || row.adUnit->empty() || !row.enable) continue;
        std::shared_ptr<MediationImpressionDataWrapper> wrapper;
        if (current)
            for (const auto& entry : *current)
                if (entry.adUnitId == *row.adUnit)
                {
                    wrapper = entry.impressionData;
                    break;
                }
        if (!wrapper) wrapper = std::make_shared<MediationImpressionDataWrapper>();
        updated.emplace_back(*row.adUnit, static_cast<int>(i), std::move(wrapper));
    }
    if (enableShuffle) Shuffle(updated);
    return updated;
}

int MediationAdProviderUtils::GetBestWaterfallIndex(const std::optional<MediationWaterfall>& waterfall)
{
    if (!waterfall) return -1;
    // Starting from the lowest double lets the first reported revenue win. The strict comparison
    // keeps the earlier entry: none, 0.02, 0.05, 0.05 gives index 2.
    double bestRevenue = -std::numeric_limits<double>::max();
    int bestIndex = -1;
    for (std::size_t i = 0; i < waterfall->size(); ++i)
    {
        const auto& wrapper = (*waterfall)[i].impressionData;
        if (!wrapper || !wrapper->IsLoaded()) continue;
        const auto revenue = wrapper->GetRevenue();
        if (revenue && *revenue > bestRevenue)
        {
            bestRevenue = *revenue;
            bestIndex = static_cast<int>(i);
        }
    }
    return bestIndex;
}

} // namespace VTAds
