#pragma once

#include "ads/impressions/CoreCompetitorImpressionData.h"
#include "ads/impressions/CoreMediatorImpressionData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTAds
{

class AdsProviderBase;

// The providers that may serve one ad format, in priority order. The choice picks the ready
// provider whose pending impression pays the most and hands it the data of the auction it won.
// The providers are not owned.
class AdsProviderWaterfallBase
{
public:
    // The default cap on the summed length of the impression JSON texts.
    static constexpr std::int64_t JSON_MAX_CHARACTER_COUNT = 4000;

    virtual ~AdsProviderWaterfallBase() = default;

    virtual void SetCompetitorData(const CoreCompetitorImpressionData& competitorData,
                                   AdsProviderBase* selectedProvider) = 0;
    virtual std::optional<CoreMediatorImpressionData> GetCoreImpressionData(AdsProviderBase* provider) = 0;
    virtual std::string GetWaterfallTypeNameForDebugLogs() const = 0;

    std::vector<AdsProviderBase*>& GetListOfProviders() { return m_listOfProviders; }
    // Unless absent or one of the same name is in already.
    void AddProviderToTheWaterfall(AdsProviderBase* provider);
    bool IsProviderInTheWaterfall(const std::string& providerName) const;

    AdsProviderBase* GetWinningProviderToUse();
    AdsProviderBase* GetCurrentProviderInUse();
    AdsProviderBase* GetWinnerProvider();
    AdsProviderBase* GetRunnerUpProvider(AdsProviderBase* winner);
    std::vector<AdsProviderBase*> GetListOfReadyProviders();
    bool IsProviderRevenueReady(AdsProviderBase* provider);
    bool IsCompetitorRevenueBigger(AdsProviderBase* provider, AdsProviderBase* competitor);
    CoreCompetitorImpressionData
    GetCompetitorData(std::optional<double> competitorBestBid, const std::string& competitorName,
                      const std::optional<std::string>& allCompetitorsAuctionResultJson);
    void SetCompetitorsBidAndData(AdsProviderBase* selectedProvider, AdsProviderBase* runnerUpProvider);
    // Every provider's impression JSON as one object; none when all texts are empty.
    std::optional<std::string> GetAllCompetitorsJson();
    // Turns the quoted JSON texts of the writer's output back into nested objects.
    static std::string BeautifyJsonSubstring(const std::string& str);
    static std::int64_t GetMediatorJsonMaxCount();

private:
    std::optional<double> RevenueOf(AdsProviderBase* provider);

    std::vector<AdsProviderBase*> m_listOfProviders;
};

} // namespace VTAds
