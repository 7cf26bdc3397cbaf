#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VTGameSettings
{
class AdPlacementProviderWaterfall;
} // namespace VTGameSettings

namespace VTAnalytics::Analytics
{
class AdSchema;
} // namespace VTAnalytics::Analytics

namespace VTAds
{

class AdsProviderBase;
class AdsProviderWaterfallBase;

// The base of the ad systems, one per ad format: the system's share of the no-ads switch, the
// placement and provider of the current request, the system's provider waterfall, the one
// process-wide flag that a full-screen ad is on screen, and the format's analytics event.
// Providers are not owned. Main thread only.
class AdSystemBase
{
public:
    enum class AdInteraction : int
    {
        SHOWN = 0,
        CLICKED = 1,
        REWARDED = 2,
        SKIPPED = 3,
        CLOSED = 4,
        FAILED = 5,
    };

    // The mediator reported for cross-promotion ads.
    static constexpr const char* VANTORO_XPROMO_ANALYTICS_NAME = "Vantoro";

    // Set while an interstitial or a rewarded video has been handed to a provider for showing;
    // every new engine starts with it clear.
    static inline bool s_isAdShowing = false;

    AdSystemBase();
    virtual ~AdSystemBase();
    AdSystemBase(const AdSystemBase&) = delete;
    AdSystemBase& operator=(const AdSystemBase&) = delete;

    // Builds the format's waterfall when there is none, adds the providers in order and deals
    // them the format.
    virtual void InitialiseProviders(const std::vector<AdsProviderBase*>& providers) = 0;
    virtual void CoreInitialisationCompleted() {}
    virtual void ProductsStateUpdated() {}
    virtual void SetAdsEnabled(bool enabled) { m_adsEnabled = enabled; }
    // The section's array of this format; null when the section has none.
    virtual const std::vector<std::string>*
    GetWaterfallFromAdsPlacementProvider(const VTGameSettings::AdPlacementProviderWaterfall& settings) = 0;
    virtual void DealProviderAd() = 0;
    virtual std::unique_ptr<VTAnalytics::Analytics::AdSchema> GetNewAdSchema(bool isXPromoAd) = 0;
    virtual void SetAdUniqueIDToSchema(bool isXPromoAd, VTAnalytics::Analytics::AdSchema& schema);

    static bool IsAdShowing() { return s_isAdShowing; }
    // MD5 (32 upper-case hex digits) of the id, the epoch milliseconds and a non-negative
    // random number, so that two calls differ also for the same id.
    static std::string GenerateUniqueAdId(const std::optional<std::string>& adId);

    // This format's array of the current settings; none without the section or the array.
    std::optional<std::vector<std::string>> GetProvidersWaterfall();
    // "Vantoro" for a cross-promotion ad, else the current provider's name, else "".
    std::string GetMediatorName(bool isXPromoAd) const;
    // The format's ad event with that interaction and stack count, sent at once.
    void SendBriscaAdEvent(AdInteraction interaction, bool isXPromoAd, int waterfallChosen);
    void SetIsSimulationMode(bool isXPromoAd, VTAnalytics::Analytics::AdSchema& schema);
    bool IsXPromoSimulationMode() const { return false; }
    void OnAdStarted();
    void OnAdFinished() {}
    void SetImpressionsCount(bool, VTAnalytics::Analytics::AdSchema&) {}

    const std::string& SystemName() const { return m_systemName; }
    void SetSystemName(std::string name) { m_systemName = std::move(name); }

    bool AdsEnabledFlag() const { return m_adsEnabled; }
    const std::string& CurrentAdLocation() const { return m_currentAdLocation; }
    AdsProviderBase* CurrentProviderInUse() const { return m_currentProviderInUse; }
    AdsProviderWaterfallBase* ProvidersWaterfall() const { return m_providersWaterfall.get(); }

protected:
    // "no_fill" of the format, empty causes left out.
    static void SendNoFillEvent(const std::string& unitFormat, const std::string& systemCause,
                                const std::string& mediatorCause, const std::string& xPromoCause);
    // Adds each provider to the waterfall in order.
    void AddProviders(const std::vector<AdsProviderBase*>& providers);

    bool m_adsEnabled = true;
    std::string m_currentAdLocation;
    AdsProviderBase* m_currentProviderInUse = nullptr;
    std::unique_ptr<AdsProviderWaterfallBase> m_providersWaterfall;

private:
    std::string m_systemName;
};

} // namespace VTAds
