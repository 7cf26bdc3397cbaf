/*
 * Ties the shared auction to interstitials: the base class ranks providers by the impression
 * records read here, then hands the chosen one the auction outcome through the setter.
 */
#pragma once

#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/AdsProviderWaterfallBase.h"

namespace VTAds
{

// The provider waterfall of interstitials.
class AdsProviderInterstitialWaterfall : public AdsProviderWaterfallBase
{
public:
    void SetCompetitorData(const CoreCompetitorImpressionData& competitorData,
                           AdsProviderBase* selectedProvider) override
    {
        if (selectedProvider) selectedProvider->SetCompetitorDataInterstitial(competitorData);
    }
    std::optional<CoreMediatorImpressionData> GetCoreImpressionData(AdsProviderBase* provider) override
    {
        // A null provider yields no record, so the base counts it as having no revenue and not
        // ready.
        return provider ? provider->GetCoreInterstitialImpressionData() : std::nullopt;
    }
    std::string GetWaterfallTypeNameForDebugLogs() const override { return "Interstitial"; }
};

} // namespace VTAds
