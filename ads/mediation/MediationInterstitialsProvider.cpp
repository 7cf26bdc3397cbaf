/*
 * Runs interstitials from request to reload by answering the SDK's events. ShowAd takes the best
 * loaded unit and makes its impression the current one; the display, click and revenue handlers
 * report with that impression or the stored location. Hiding the ad or failing to display it ends
 * the attempt, which empties the unit's entry, and then starts a new load round.
 */
#include "ads/mediation/MediationInterstitialsProvider.h"

#include "ads/AdEvents.h"
#include "ads/mediation/AdsProviderMediation.h"
#include "ads/mediation/MediationFullscreenSupport.h"
#include "ads/providers/AdsProviderBase.h"
#include "settings/manager/GameSettingsEvents.h"
#include "settings/sections/GameSettings.h"

namespace VTAds
{

using Sdk = platform::ads::MediationSdk;

MediationInterstitialsProvider::MediationInterstitialsProvider(AdsProviderMediation& adsProvider)
    : MediationFullscreenProvider(adsProvider)
{
    // Virtual calls reach this class's overrides here, as the base part is already built. The
    // waterfall has to exist before a handler looks up a unit in it.
    UpdateWaterfallData();
    Sdk::OnInterstitialLoadedEvent.Add(
        [this](const std::string& u, const std::optional<AdInfo>& a) { OnAdLoaded(u, a); }, this);
    Sdk::OnInterstitialLoadFailedEvent.Add(
        [this](const std::string& u, const ErrorInfo& e) { OnAdLoadFailed(u, e); }, this);
    Sdk::OnInterstitialDisplayedEvent.Add(
        [this](const std::string& u, const std::optional<AdInfo>& a) { OnAdDisplayed(u, a); }, this);
    Sdk::OnInterstitialClickedEvent.Add(
        [this](const std::string& u, const std::optional<AdInfo>& a) { OnAdClicked(u, a); }, this);
    Sdk::OnInterstitialHiddenEvent.Add(
        [this](const std::string& u, const std::optional<AdInfo>& a) { OnAdHidden(u, a); }, this);
    Sdk::OnInterstitialAdFailedToDisplayEvent.Add(
        [this](const std::string& u, const ErrorInfo& e, const std::optional<AdInfo>& a)
        { OnAdDisplayFailed(u, e, a); },
        this);
    Sdk::OnInterstitialRevenuePaidEvent.Add(
        [this](const std::string& u, const std::optional<AdInfo>& a) { OnAdRevenuePaid(u, a); }, this);
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add([this] { OnGameSettingsUpdated(); }, this);
    // Comes last so that the results of this first round find the handlers registered.
    LoadAd();
}

MediationInterstitialsProvider::~MediationInterstitialsProvider()
{
    // The handlers capture `this`, and m_lifetime guards just the timed routines, so an event left
    // registered would call into a destroyed object. An event added in the constructor needs its
    // line here.
    Sdk::OnInterstitialLoadedEvent.RemoveOwner(this);
    Sdk::OnInterstitialLoadFailedEvent.RemoveOwner(this);
    Sdk::OnInterstitialDisplayedEvent.RemoveOwner(this);
    Sdk::OnInterstitialClickedEvent.RemoveOwner(this);
    Sdk::OnInterstitialHiddenEvent.RemoveOwner(this);
    Sdk::OnInterstitialAdFailedToDisplayEvent.RemoveOwner(this);
    Sdk::OnInterstitialRevenuePaidEvent.RemoveOwner(this);
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.RemoveOwner(this);
}

const std::vector<VTGameSettings::Waterfall>*
MediationInterstitialsProvider::WaterfallRows(const VTGameSettings::AdTypes& units) const
{
    // Points into the settings document, which the caller must keep alive while it reads the rows.
    return units.interstitial ? &*units.interstitial : nullptr;
}

int MediationInterstitialsProvider::SingleWaterfallCount(const VTGameSettings::AdSettings& adSettings) const
{
    // Consulted when multiple waterfalls are off; the double system then asks for two units
    // instead of one.
    return adSettings.enableDoubleIntSystem ? 2 : 1;
}

bool MediationInterstitialsProvider::IsUnitReady(const std::string& adUnit) const
{
    return Sdk::IsInterstitialReady(adUnit);
}

void MediationInterstitialsProvider::LoadUnit(const std::string& adUnit)
{
    Sdk::LoadInterstitial(adUnit);
}

void MediationInterstitialsProvider::NotifyLoadStarted()
{
    AdsProviderBase::OnInterstitialAdLoad();
}

void MediationInterstitialsProvider::ShowAd(const std::string& placement)
{
    // Past this check the index and the waterfall can be dereferenced. When nothing is ready, no
    // event is sent and the stored location stays.
    if (!IsAdReady()) return;
    m_currentAdLocation = placement;
    const auto& best = (*m_waterfallData)[BestWaterfallIndex];
    CurrentImpressionData = best.impressionData;
    // A copy, because `best` refers into the waterfall and would dangle if a handler of the
    // started event led to a rebuild.
    const std::string adUnit = best.adUnitId;
    AdEvents::SendFullscreenAdStartedEvent(m_adsProvider.GetProviderName());
    Sdk::ShowInterstitial(adUnit, placement, std::nullopt);
}

void MediationInterstitialsProvider::AdAttemptCompleted(const std::optional<std::string>& adUnitId)
{
    std::optional<std::string> unit = adUnitId;
    // Has to be read before the current impression is replaced below. With no id, or an empty one,
    // no entry is cleared.
    if (!unit && CurrentImpressionData && CurrentImpressionData->GetImpressionData())
        unit = CurrentImpressionData->GetImpressionData()->adUnitIdentifier;
    if (unit && !unit->empty()) ClearWaterfallIndex(*unit);
    CurrentImpressionData = std::make_shared<MediationImpressionDataWrapper>();
    // Example: A and B are loaded, and A, which pays more, was shown. A's entry is now empty, so
    // the index moves to B, which can be shown while A loads again.
    UpdateBestWaterfallIndex();
}

void MediationInterstitialsProvider::ClearWaterfallIndex(const std::string& adUnitId)
{
    // A settings update may have dropped the unit, hence the null check. The wrapper is replaced,
    // not reset, so whoever holds the old one keeps its data.
    if (auto* entry = FindEntry(adUnitId))
        entry->impressionData = std::make_shared<MediationImpressionDataWrapper>();
}

void MediationInterstitialsProvider::OnAdLoaded(const std::string& adUnit,
                                                const std::optional<AdInfo>& adInfo)
{
    RecordUnitLoaded(adUnit, adInfo);
    AdsProviderBase::OnInterstitialAdReady();
}

void MediationInterstitialsProvider::OnAdLoadFailed(const std::string&, const ErrorInfo& error)
{
    const float delay = CountLoadFailure();
    AdsProviderBase::OnInterstitialAdLoadFailed(error.message);
    ScheduleRetry(delay);
}

void MediationInterstitialsProvider::OnAdDisplayed(const std::string& adUnit, const std::optional<AdInfo>&)
{
    // Unknown revenue is passed on as no value rather than as 0.
    const auto revenue = CurrentImpressionData ? CurrentImpressionData->GetRevenue() : std::nullopt;
    const CoreAdImpressionData impression(adUnit, std::nullopt, m_currentAdLocation,
                                          revenue ? std::optional<float>(static_cast<float>(*revenue))
                                                  : std::nullopt);
    AdsProviderBase::OnInterstitialAdStarted(impression);
    AdsProviderBase::OnInterstitialAdShowSucceeded();
}

void MediationInterstitialsProvider::OnAdDisplayFailed(const std::string& adUnit, const ErrorInfo& error,
                                                       const std::optional<AdInfo>&)
{
    AdsProviderBase::OnInterstitialAdShowFailed(error.message);
    // Pairs with the started event from ShowAd; without it, listeners would take the full-screen
    // ad as still running.
    AdEvents::SendFullscreenAdFinishedEvent(AdType::INTERSTITIAL);
    AdAttemptCompleted(adUnit);
    // Follows the clear so that StartLoad marks the new wrapper; in the other order that mark
    // would be thrown away.
    LoadAd();
}

void MediationInterstitialsProvider::OnAdClicked(const std::string&, const std::optional<AdInfo>&)
{
    AdsProviderBase::OnInterstitialAdClicked(m_currentAdLocation);
}

void MediationInterstitialsProvider::OnAdHidden(const std::string& adUnit, const std::optional<AdInfo>&)
{
    // Ended before the listeners hear of it, so that BestWaterfallIndex no longer rests on the ad
    // just shown.
    AdAttemptCompleted(adUnit);
    AdsProviderBase::OnInterstitialAdFinished(adUnit);
    AdEvents::SendFullscreenAdFinishedEvent(AdType::INTERSTITIAL);
    LoadAd();
}

void MediationInterstitialsProvider::OnAdRevenuePaid(const std::string&, const std::optional<AdInfo>& adInfo)
{
    if (!RecordRevenuePaid(adInfo)) return;
    AdEvents::SendMediatorRevenuePaidEvent(m_adsProvider.GetCoreInterstitialImpressionData());
}

} // namespace VTAds
