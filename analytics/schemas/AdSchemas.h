/*
 * Declares the ad events, one class per event name, each filling its key-value data as it is
 * built. The banner, interstitial, native and reward events set their mediator in the constructor,
 * and the caller then adds the interaction, provider, bid and other details through the setters of
 * AdSchema before logging. The remaining events take their values in the constructor, the larger
 * ones through a plain struct that the caller fills first.
 */
#pragma once

#include "analytics/schemas/BaseSchema.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VTAnalytics::Analytics
{

// The base of the ad events of one format: what happened to the ad and who served it.
class AdSchema : public ClosedSchema
{
public:
    using ClosedSchema::ClosedSchema;

    // The interaction setters all write the one key AppAdType, so an event stands for a single
    // interaction and another interaction needs its own schema object.
    void SetInteractionClicked() { SetAdType("clicked"); }
    void SetInteractionShown() { SetAdType("shown"); }
    void SetInteractionClosed() { SetAdType("closed"); }
    void SetInteractionSkipped() { SetAdType("skipped"); }
    void SetInteractionFailed() { SetAdType("failed"); }
    void SetInteractionRewarded() { SetAdType("rewarded"); }
    // Writes AppAdBid, a different key from the AppAdPublisherRevenue that carries the bid of a
    // unified impression.
    void SetBidUSD(float bid) { SetDictValue(AnalyticParameterTypes::AppAdBid, bid); }
    void SetAdProvider(const std::string& provider)
    {
        SetDictValue(AnalyticParameterTypes::AppAdProvider, provider);
    }
    void SetAdUniqueID(const std::string& id) { SetDictValue(AnalyticParameterTypes::AppAdUniqueID, id); }
    void SetSimulated(bool simulated) { SetDictValue(AnalyticParameterTypes::AppAdSimulation, simulated); }
    void SetImpressionsCount(int count)
    {
        SetDictValue(AnalyticParameterTypes::AppAdImpressionsCount, count);
    }
    void SetStackCount(int count) { SetDictValue(AnalyticParameterTypes::AppAdStackCount, count); }

protected:
    // A format's event, served through this mediator.
    AdSchema(std::string eventName, const std::string& mediator) : ClosedSchema(std::move(eventName))
    {
        // The mediator is stored under AppAdContext, the same key as in AdImpressionUnifiedSchema.
        SetDictValue(AnalyticParameterTypes::AppAdContext, mediator);
    }
    // A format's event at a placement location, which is sent only when known.
    AdSchema(std::string eventName, const std::string& mediator, const std::optional<std::string>& location)
        : AdSchema(std::move(eventName), mediator)
    {
        // Only an empty optional means that the location is unknown; an optional holding an empty
        // string is still handed on. The mediator is already set by the delegated constructor.
        SetDictValue(AnalyticParameterTypes::AppAdLocation, location);
    }

private:
    // Private, so callers reach it only with the fixed words of the setters above.
    void SetAdType(const char* type) { SetDictValue(AnalyticParameterTypes::AppAdType, type); }
};

// "ad_banner"
class AdBannerSchema : public AdSchema
{
public:
    static constexpr const char* EVENT_NAME = "ad_banner";

    // Takes no location, so a banner event does not set AppAdLocation.
    explicit AdBannerSchema(const std::string& mediator) : AdSchema(EVENT_NAME, mediator) {}
};

// "ad_interstitial"
class AdInterstitialSchema : public AdSchema
{
public:
    static constexpr const char* EVENT_NAME = "ad_interstitial";

    // Sets the mediator and location only; the interaction is left to the caller, who adds it
    // before logging.
    AdInterstitialSchema(const std::string& mediator, const std::optional<std::string>& location)
        : AdSchema(EVENT_NAME, mediator, location)
    {
    }
};

// "ad_native"
class AdNativeSchema : public AdSchema
{
public:
    static constexpr const char* EVENT_NAME = "ad_native";

    explicit AdNativeSchema(const std::string& mediator) : AdSchema(EVENT_NAME, mediator) {}
};

// "ad_reward"
class AdRewardSchema : public AdSchema
{
public:
    static constexpr const char* EVENT_NAME = "ad_reward";

    // Takes the same arguments as an interstitial. SetInteractionRewarded comes from AdSchema and
    // is open to the other formats too.
    AdRewardSchema(const std::string& mediator, const std::optional<std::string>& location)
        : AdSchema(EVENT_NAME, mediator, location)
    {
    }
};

// "ad_interstitial_opportunity": the player's ad score against the threshold at an interstitial
// location.
class AdInterstitialOpportunitySchema : public AdSchema
{
public:
    static constexpr const char* EVENT_NAME = "ad_interstitial_opportunity";

    AdInterstitialOpportunitySchema(const std::optional<std::string>& location, double playerScore,
                                    double threshold, int level, int stage);
};

// "ad_impression_unified": one paid impression of any format; every value is sent only when set.
class AdImpressionUnifiedSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "ad_impression_unified";
    // Load times that do not fit 32 bits are sent as this.
    static constexpr std::int64_t LOAD_TIME_OUT_OF_RANGE = -1;

    // Filled by the caller and read only during construction, so it need not outlive that call. An
    // empty string stands for an unknown text, but numbers are optionals, because 0 is a possible
    // amount and must stay distinct from no amount.
    struct Impression
    {
        std::string adType;
        std::string mediator;
        std::string unitID;
        std::string unitName;
        std::string unitFormat;
        std::string location;
        std::optional<double> bid;
        std::optional<double> competitorBestBid;
        std::string competitorBestMediatorName;
        // Already JSON text; it is passed on as one string and not parsed here.
        std::string competitorsAuctionResultJson;
        std::string networkName;
        std::string networkPlacementID;
        std::string uniqueID;
        std::string creativeID;
        // Held in 64 bits so that a time too long for 32 bits can be recognised and replaced by
        // LOAD_TIME_OUT_OF_RANGE.
        std::optional<std::int64_t> loadTime;
        std::string abGroup;
        std::string segmentName;
        std::optional<double> lifetimeRevenue;
    };

    explicit AdImpressionUnifiedSchema(const Impression& impression);
};

// "no_fill": why an ad request was refused or not filled.
class AdNoFillSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "no_fill";

    // Each cause has its own key, so one event can carry up to three. If only the mediator
    // refused, the other two are empty and the event holds just the format and
    // AppAdRejectionCauseMediator.
    AdNoFillSchema(const std::string& unitFormat, const std::string& systemCause,
                   const std::string& mediatorCause, const std::string& xPromoCause)
        : ClosedSchema(EVENT_NAME)
    {
        using P = AnalyticParameterTypes;
        SetIfNotEmpty(P::AppAdUnitFormat, unitFormat);
        SetIfNotEmpty(P::AppAdRejectionCauseSystem, systemCause);
        SetIfNotEmpty(P::AppAdRejectionCauseMediator, mediatorCause);
        SetIfNotEmpty(P::AppAdRejectionCauseXpromo, xPromoCause);
    }
};

// "ad_touches"
class AdTouchesSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "ad_touches";

    // The strings are set without a test for emptiness, unlike those of AdNoFillSchema, so an
    // empty adID is handed on as well.
    AdTouchesSchema(const std::string& adID, const std::string& uniqueID, const std::string& data,
                    int stageIndex, int partitionIndex)
        : ClosedSchema(EVENT_NAME)
    {
        using P = AnalyticParameterTypes;
        SetDictValue(P::AppAdID, adID);
        SetDictValue(P::AppAdUniqueID, uniqueID);
        SetDictValue(P::AppAdData, data);
        SetDictValue(P::AppAdStageIndex, stageIndex);
        SetDictValue(P::AppAdPartitionIndex, partitionIndex);
    }
};

// "active_mediators": which of the project's ad providers are in use, as a compact JSON object
// of name -> 1 or 0.
class ActiveMediatorsSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "active_mediators";

    // Inactive providers are reported as 0 and not left out, so the list has to name every
    // provider of the project, not just those in use.
    explicit ActiveMediatorsSchema(const std::vector<std::pair<std::string, bool>>& providers);
};

// "xpromo_impression": one cross-promotion impression.
class XPromoAdSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "xpromo_impression";

    // Unlike the optionals of AdImpressionUnifiedSchema, the numbers and flags here start at 0 or
    // false and are handed on even if the caller leaves them, so an unfilled field looks the same
    // as a true zero.
    struct Impression
    {
        std::string adType;
        std::string uniqueID;
        std::string creativeID;
        std::string targetGameID;
        std::string campaignID;
        std::string campaignType;
        std::string cohortCampaignName;
        int campaignImpressionIndex = 0;
        int impressionsCount = 0;
        float probability = 0.f;
        float campaignLTV = 0.f;
        float campaignBid = 0.f;
        float campaignMinBid = 0.f;
        float userLTV = 0.f;
        bool noFill = false;
        bool simulation = false;
    };

    explicit XPromoAdSchema(const Impression& impression);
};

// "xpromo_stage_loaded": one loaded stage of a cross-promotion creative.
class XPromoStageLoadedSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "xpromo_stage_loaded";

    // The first six fields match those of XPromoAdSchema::Impression and go out under the same
    // keys, so a stage can be matched with its impression when both are given the same uniqueID.
    struct Stage
    {
        std::string adType;
        std::string uniqueID;
        std::string creativeID;
        std::string targetGameID;
        std::string campaignID;
        std::string campaignType;
        std::string stageType;
        std::string stageUrl;
        // Not optional: a stage whose time is left unset hands on 0.
        std::int64_t loadTime = 0;
    };

    explicit XPromoStageLoadedSchema(const Stage& stage);
};

} // namespace VTAnalytics::Analytics
