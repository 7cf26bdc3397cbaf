#pragma once

#include "ads/impressions/CoreMediatorImpressionData.h"
#include "ads/policy/IAdsCoolDownSystem.h"

#include <optional>
#include <string>
#include <vector>

namespace VTGameSettings
{
class InterstitialLocation;
} // namespace VTGameSettings

namespace VTAds
{

// The metric-adaptive pacing policy: the player ad score against a threshold that rises with
// the number of placements reached in this run. It ignores start delays and cooldowns. While
// it listens, paid interstitial impressions are counted and summed in the ads bucket.
class MetricAdaptiveAdsCoolDownSystem : public IAdsCoolDownSystem
{
public:
    static constexpr const char* CAUSE_LOCATION_NOT_FOUND = "LOCATION_NOT_FOUND";
    static constexpr const char* CAUSE_LOCATION_DISABLED = "LOCATION_DISABLED";
    static constexpr const char* CAUSE_SETTINGS_MISSING = "PLAYER_AD_SCORE_SETTINGS_MISSING";
    static constexpr const char* CAUSE_SCORE_TOO_SMALL = "PAS_VALUE_IS_SMALLER";

    MetricAdaptiveAdsCoolDownSystem();
    ~MetricAdaptiveAdsCoolDownSystem() override;
    MetricAdaptiveAdsCoolDownSystem(const MetricAdaptiveAdsCoolDownSystem&) = delete;
    MetricAdaptiveAdsCoolDownSystem& operator=(const MetricAdaptiveAdsCoolDownSystem&) = delete;

    bool CheckIntLocationAndCoolDown(const std::string& location, bool& canShowAdBreakPopup,
                                     std::string& rejectionCause, bool isConsecutiveAd,
                                     double impressionRevenue, bool isProviderNoFill,
                                     bool skipCooldown) override;
    void Dispose() override;

    // The first row of exactly that name; null without one.
    const VTGameSettings::InterstitialLocation* GetInterstitialLocation(const std::string& location) const;
    // Sends "ad_interstitial_opportunity". A placement without thresholds uses 0.
    bool IsPlayerAdScoreAboveThreshold(double score, const std::optional<std::vector<float>>& thresholds,
                                       const std::optional<std::vector<float>>& noFillThresholds,
                                       float scaleFactor, bool isProviderNoFill, const std::string& location);
    void SetIntImpressionsDataToBucket(const std::optional<CoreMediatorImpressionData>& impressionData);

    int NumIntLocationsReached() const { return m_numIntLocationsReached; }

private:
    int m_numIntLocationsReached = 0;
    bool m_missingThresholdsLogged = false;
};

} // namespace VTAds
