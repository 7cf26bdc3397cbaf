/*
 * Ties the shared auction to native ads: the revenue the base class compares comes from the native
 * record, and the result goes back to the chosen provider's native slot.
 */
#pragma once

#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/AdsProviderWaterfallBase.h"

namespace VTAds
{

// The provider waterfall of native ads.
class AdsProviderNativeWaterfall : public AdsProviderWaterfallBase
{
public:
    void SetCompetitorData(const CoreCompetitorImpressionData& competitorData,
                           AdsProviderBase* selectedProvider) override
    {
        if (selectedProvider) selectedProvider->SetCompetitorDataNative(competitorData);
    }
    std::optional<CoreMediatorImpressionData> GetCoreImpressionData(AdsProviderBase* provider) override
    {
        // Without a provider there is no record, which makes the base's readiness test fail.
        return provider ? provider->GetCoreNativeImpressionData() : std::nullopt;
    }
    std::string GetWaterfallTypeNameForDebugLogs() const override { return "Native"; }
};

} // namespace VTAds
