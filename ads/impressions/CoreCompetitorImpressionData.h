#pragma once

#include <optional>
#include <string>
#include <utility>

namespace VTAds
{

// The auction a provider won: the runner-up's bid and name, and every provider's impression
// JSON as one text.
struct CoreCompetitorImpressionData
{
    std::optional<double> CompetitorBestBid;
    std::string CompetitorName;
    std::optional<std::string> AllCompetitorsAuctionResultJson;

    CoreCompetitorImpressionData(std::optional<double> competitorBestBid, std::string competitorName,
                                 std::optional<std::string> allCompetitorsAuctionResultJson)
        : CompetitorBestBid(competitorBestBid), CompetitorName(std::move(competitorName)),
          AllCompetitorsAuctionResultJson(std::move(allCompetitorsAuctionResultJson))
    {
    }
};

} // namespace VTAds
