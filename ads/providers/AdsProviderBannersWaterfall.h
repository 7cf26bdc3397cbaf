/*
 * Supplies the banner side of the shared waterfall: competitor data goes to the selected
 * provider's banner slot, and impression data is read from there. With a null provider the first
 * does nothing and the second returns no value.
 */
#pragma once

#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/AdsProviderWaterfallBase.h"

namespace VTAds
{

// The provider waterfall of banners.
class AdsProviderBannersWaterfall : public AdsProviderWaterfallBase
{
public:
    void SetCompetitorData(const CoreCompetitorImpressionData& competitorData,
                           AdsProviderBase* selectedProvider) override
    {
        if (selectedProvider) selectedProvider->SetCompetitorDataBanner(competitorData);
    }
    std::optional<CoreMediatorImpressionData> GetCoreImpressionData(AdsProviderBase* provider) override
    {
        return provider ? provider->GetCoreBannerImpressionData() : std::nullopt;
    }
    std::string GetWaterfallTypeNameForDebugLogs() const override { return "Banner"; }
};

} // namespace VTAds
