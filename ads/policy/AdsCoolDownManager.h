#pragma once

#include "ads/policy/FixedAdsCoolDownSystem.h"
#include "ads/policy/MetricAdaptiveAdsCoolDownSystem.h"

#include <memory>
#include <string>

namespace VTAds
{

// Owns both interstitial pacing policies and holds the live one. The choice is made once per
// run, at the first remote settings (at once when they are already in); the policy left out
// stops listening to events.
class AdsCoolDownManager
{
public:
    AdsCoolDownManager();
    ~AdsCoolDownManager();
    AdsCoolDownManager(const AdsCoolDownManager&) = delete;
    AdsCoolDownManager& operator=(const AdsCoolDownManager&) = delete;

    void SelectLiveCooldownSystem();
    // The same choice without disposing or unsubscribing.
    void SelectBakedCoolDownSystem();
    bool CanShowInterstitialAtLocation(const std::string& location, bool& canShowAdBreakPopup,
                                       std::string& rejectionCause, bool isConsecutiveAd,
                                       double impressionRevenue, bool isProviderNoFill, bool skipCooldown);

    // The live policy.
    IAdsCoolDownSystem& CoolDownSystem() { return *m_coolDownSystem; }
    bool IsMetricAdaptiveLive() const { return m_coolDownSystem == m_metricAdaptiveAdsCoolDownSystem.get(); }
    FixedAdsCoolDownSystem& Fixed() { return *m_fixedAdsCoolDownSystem; }
    MetricAdaptiveAdsCoolDownSystem& MetricAdaptive() { return *m_metricAdaptiveAdsCoolDownSystem; }

private:
    static bool MetricAdaptiveChosen();

    std::unique_ptr<FixedAdsCoolDownSystem> m_fixedAdsCoolDownSystem;
    std::unique_ptr<MetricAdaptiveAdsCoolDownSystem> m_metricAdaptiveAdsCoolDownSystem;
    IAdsCoolDownSystem* m_coolDownSystem = nullptr;
};

} // namespace VTAds
