/*
 * Ties the shared auction to rewarded videos, so that bids are read from and results written to
 * the reward side of a provider, apart from its other formats.
 */
#pragma once

#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/AdsProviderWaterfallBase.h"

namespace VTAds
{

// The provider waterfall of rewarded videos.
class AdsProviderRewardedWaterfall : public AdsProviderWaterfallBase
{
public:
    void SetCompetitorData(const CoreCompetitorImpressionData& competitorData,
                           AdsProviderBase* selectedProvider) override
    {
        if (selectedProvider) selectedProvider->SetCompetitorDataRewarded(competitorData);
    }
    std::optional<CoreMediatorImpressionData> GetCoreImpressionData(AdsProviderBase* provider) override
    {
        // An empty result here means no revenue, which keeps the provider out of the ready list.
        return provider ? provider->GetCoreRewardImpressionData() : std::nullopt;
    }
    std::string GetWaterfallTypeNameForDebugLogs() const override { return "Reward"; }
};

} // namespace VTAds
