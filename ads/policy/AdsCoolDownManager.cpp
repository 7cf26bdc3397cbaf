/*
 * Picks one of two interstitial pacing policies and forwards each check to it. The constructor
 * first chooses from whatever settings are present, so a policy is in place from the start. It
 * then makes the choice final, at once if remote settings are in, or else on the next settings
 * update event. That final step also disposes the policy left out.
 */
#include "ads/policy/AdsCoolDownManager.h"

#include "ads/policy/PacingClock.h"
#include "settings/GameSettingsAccess.h"
#include "settings/manager/GameSettingsEvents.h"
#include "settings/sections/GameSettings.h"

namespace VTAds
{

AdsCoolDownManager::AdsCoolDownManager()
    : m_fixedAdsCoolDownSystem(std::make_unique<FixedAdsCoolDownSystem>()),
      m_metricAdaptiveAdsCoolDownSystem(std::make_unique<MetricAdaptiveAdsCoolDownSystem>())
{
    // Must come before the remote check: it makes m_coolDownSystem non-null while the update event
    // is awaited, and both policies keep listening until then.
    SelectBakedCoolDownSystem();
    const auto* access = VTCore::Zirodadu::GameSettings();
    if (access && access->HasRemoteSettings())
        SelectLiveCooldownSystem();
    else
        VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add([this] { SelectLiveCooldownSystem(); },
                                                                    this);
}

AdsCoolDownManager::~AdsCoolDownManager()
{
    // The subscribed lambda captures this, so the subscription must not outlive the manager.
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.RemoveOwner(this);
}

bool AdsCoolDownManager::MetricAdaptiveChosen()
{
    // Without settings the answer is false, which selects the fixed policy.
    const auto settings = PacingClock::Settings();
    const auto* ads = settings ? settings->GetAdSettings() : nullptr;
    return ads && ads->enableMetricAdaptiveAdSystem;
}

void AdsCoolDownManager::SelectBakedCoolDownSystem()
{
    m_coolDownSystem = MetricAdaptiveChosen()
                           ? static_cast<IAdsCoolDownSystem*>(m_metricAdaptiveAdsCoolDownSystem.get())
                           : m_fixedAdsCoolDownSystem.get();
}

void AdsCoolDownManager::SelectLiveCooldownSystem()
{
    if (MetricAdaptiveChosen())
    {
        m_coolDownSystem = m_metricAdaptiveAdsCoolDownSystem.get();
        // Only the subscriptions go; the object stays alive, so Fixed() still returns a valid
        // reference. Its constructor is the one place that subscribes it, so it cannot be switched
        // back in later.
        m_fixedAdsCoolDownSystem->Dispose();
    }
    else
    {
        m_coolDownSystem = m_fixedAdsCoolDownSystem.get();
        m_metricAdaptiveAdsCoolDownSystem->Dispose();
    }
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.RemoveOwner(this);
}

bool AdsCoolDownManager::CanShowInterstitialAtLocation(const std::string& location, bool& canShowAdBreakPopup,
                                                       std::string& rejectionCause, bool isConsecutiveAd,
                                                       double impressionRevenue, bool isProviderNoFill,
                                                       bool skipCooldown)
{
    return m_coolDownSystem->CheckIntLocationAndCoolDown(location, canShowAdBreakPopup, rejectionCause,
                                                         isConsecutiveAd, impressionRevenue, isProviderNoFill,
                                                         skipCooldown);
}

} // namespace VTAds
