/*
 * Builds the larger ad events from their arguments. Each constructor hands its event name to the
 * base class and then sets one parameter per value. Strings mostly go through SetIfNotEmpty, where
 * an empty string stands for an unknown value, while numbers, flags and optionals go through
 * SetDictValue. The structs passed in are only read, and nothing refers to them afterwards.
 */
#include "analytics/schemas/AdSchemas.h"

#include "core/json/JsonSerializer.h"

#include <cmath>
#include <limits>

namespace VTAnalytics::Analytics
{

using P = AnalyticParameterTypes;

// Uses the name-only constructor inherited from ClosedSchema, as the protected ones of AdSchema
// need a mediator; this event therefore sets no AppAdContext.
AdInterstitialOpportunitySchema::AdInterstitialOpportunitySchema(const std::optional<std::string>& location,
                                                                 double playerScore, double threshold,
                                                                 int level, int stage)
    : AdSchema(EVENT_NAME)
{
    SetDictValue(P::AppAdLocation, location);
    // Three decimals, halves away from zero.
    SetDictValue(P::AppAdPlayerScore, std::round(playerScore * 1000.0) / 1000.0);
    // The threshold goes out unrounded, unlike the score above, where 1.23456 becomes 1.235.
    SetDictValue(P::AppAdThresholdValue, threshold);
    SetDictValue(P::GameLevelValue, level);
    SetDictValue(P::GameStageValue, stage);
}

AdImpressionUnifiedSchema::AdImpressionUnifiedSchema(const Impression& impression) : ClosedSchema(EVENT_NAME)
{
    SetIfNotEmpty(P::AppAdType, impression.adType);
    SetIfNotEmpty(P::AppAdContext, impression.mediator);
    SetIfNotEmpty(P::AppAdUnitID, impression.unitID);
    SetIfNotEmpty(P::AppAdUnitName, impression.unitName);
    SetIfNotEmpty(P::AppAdUnitFormat, impression.unitFormat);
    SetIfNotEmpty(P::AppAdLocation, impression.location);
    // The bid of the impression is what the event reports as publisher revenue.
    SetDictValue(P::AppAdPublisherRevenue, impression.bid);
    SetDictValue(P::AppAdCompetitorBestBid, impression.competitorBestBid);
    SetIfNotEmpty(P::AppAdCompetitorBestMediatorName, impression.competitorBestMediatorName);
    SetIfNotEmpty(P::AppAdAllCompetitorsAuctionResultJson, impression.competitorsAuctionResultJson);
    SetIfNotEmpty(P::AppAdNetworkName, impression.networkName);
    SetIfNotEmpty(P::AppAdNetworkPlacementID, impression.networkPlacementID);
    SetIfNotEmpty(P::AppAdUniqueID, impression.uniqueID);
    SetIfNotEmpty(P::AppCreativeID, impression.creativeID);
    // Presence is tested first because the value is dereferenced. A load time of 2147483647 is
    // sent as it is, 2147483648 as -1.
    if (impression.loadTime)
        SetDictValue(P::AppAdLoadTime, *impression.loadTime > std::numeric_limits<std::int32_t>::max()
                                           ? LOAD_TIME_OUT_OF_RANGE
                                           : *impression.loadTime);
    SetIfNotEmpty(P::AppAdAbGroup, impression.abGroup);
    SetIfNotEmpty(P::AppAdSegmentName, impression.segmentName);
    SetDictValue(P::AppAdLifetimeRevenue, impression.lifetimeRevenue);
}

ActiveMediatorsSchema::ActiveMediatorsSchema(const std::vector<std::pair<std::string, bool>>& providers)
    : ClosedSchema(EVENT_NAME)
{
    VTCore::VariantTable inUse;
    // Writes 1 or 0 rather than true or false: with A active and B not, the object holds A as 1
    // and B as 0.
    for (const auto& [name, active] : providers)
        inUse.Set(name, VTCore::Variant(active ? 1 : 0));
    // The table is encoded first, so the event carries a single string parameter and not a nested
    // object.
    SetDictValue(P::VeryLongString, VTCore::JsonSerializer::JsonEncode(VTCore::Variant(std::move(inUse))));
}

XPromoAdSchema::XPromoAdSchema(const Impression& impression) : ClosedSchema(EVENT_NAME)
{
    SetIfNotEmpty(P::AppAdType, impression.adType);
    SetIfNotEmpty(P::AppAdUniqueID, impression.uniqueID);
    SetIfNotEmpty(P::AppCreativeID, impression.creativeID);
    SetIfNotEmpty(P::AppCreativeTargetGameID, impression.targetGameID);
    SetIfNotEmpty(P::AppCampaignID, impression.campaignID);
    SetIfNotEmpty(P::AppCampaignType, impression.campaignType);
    SetIfNotEmpty(P::AppCampaignCohortCampaignName, impression.cohortCampaignName);
    // From here on the values have no unset state, so each is passed on without a test.
    SetDictValue(P::AppCampaignImpressionIndex, impression.campaignImpressionIndex);
    SetDictValue(P::AppAdImpressionsCount, impression.impressionsCount);
    SetDictValue(P::AppCampaignProbability, impression.probability);
    SetDictValue(P::AppCampaignLTV, impression.campaignLTV);
    SetDictValue(P::AppCampaignBid, impression.campaignBid);
    SetDictValue(P::AppCampaignMinBid, impression.campaignMinBid);
    SetDictValue(P::AppUserLTV, impression.userLTV);
    SetDictValue(P::AppAdNoFill, impression.noFill);
    SetDictValue(P::AppAdSimulation, impression.simulation);
}

XPromoStageLoadedSchema::XPromoStageLoadedSchema(const Stage& stage) : ClosedSchema(EVENT_NAME)
{
    SetIfNotEmpty(P::AppAdType, stage.adType);
    SetIfNotEmpty(P::AppAdUniqueID, stage.uniqueID);
    SetIfNotEmpty(P::AppCreativeID, stage.creativeID);
    SetIfNotEmpty(P::AppCreativeTargetGameID, stage.targetGameID);
    SetIfNotEmpty(P::AppCampaignID, stage.campaignID);
    SetIfNotEmpty(P::AppCampaignType, stage.campaignType);
    // The stage's type and URL are left out separately, so an event can carry one without the
    // other.
    SetIfNotEmpty(P::AppCreativeStageType, stage.stageType);
    SetIfNotEmpty(P::AppCreativeStageUrl, stage.stageUrl);
    SetDictValue(P::AppAdLoadTime, stage.loadTime);
}

} // namespace VTAnalytics::Analytics
