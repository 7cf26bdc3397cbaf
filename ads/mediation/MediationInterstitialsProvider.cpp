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
    : CurrentImpressionData(std::make_shared<MediationImpressionDataWrapper>()), m_adsProvider(adsProvider)
{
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
    LoadAd();
}

MediationInterstitialsProvider::~MediationInterstitialsProvider()
{
    Sdk::OnInterstitialLoadedEvent.RemoveOwner(this);
    Sdk::OnInterstitialLoadFailedEvent.RemoveOwner(this);
    Sdk::OnInterstitialDisplayedEvent.RemoveOwner(this);
    Sdk::OnInterstitialClickedEvent.RemoveOwner(this);
    Sdk::OnInterstitialHiddenEvent.RemoveOwner(this);
    Sdk::OnInterstitialAdFailedToDisplayEvent.RemoveOwner(this);
    Sdk::OnInterstitialRevenuePaidEvent.RemoveOwner(this);
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.RemoveOwner(this);
}

std::shared_ptr<MediationImpressionDataWrapper> MediationInterstitialsProvider::PendingImpressionData() const
{
    if (BestWaterfallIndex >= 0 && m_waterfallData &&
        BestWaterfallIndex < static_cast<int>(m_waterfallData->size()))
        return (*m_waterfallData)[BestWaterfallIndex].impressionData;
    return std::make_shared<MediationImpressionDataWrapper>();
}

void MediationInterstitialsProvider::UpdateWaterfallData()
{
    const auto settings = MediationSupport::CurrentSettings();
    const auto* adSettings = settings ? settings->GetAdSettings() : nullptr;
    if (adSettings && adSettings->waterfallDataSettings)
    {
        const auto& waterfallSettings = *adSettings->waterfallDataSettings;
        static const std::vector<VTGameSettings::Waterfall> none;
        const auto& rows = waterfallSettings.android && waterfallSettings.android->interstitial
                               ? *waterfallSettings.android->interstitial
                               : none;
        const int count = waterfallSettings.enableMultipleWaterfalls ? static_cast<int>(rows.size())
                          : adSettings->enableDoubleIntSystem        ? 2
                                                                     : 1;
        m_waterfallData = MediationAdProviderUtils::GetUpdatedWaterfallData(
            rows, count, waterfallSettings.enableWaterfallsShuffle, m_waterfallData);
    }
    UpdateBestWaterfallIndex();
}

void MediationInterstitialsProvider::UpdateBestWaterfallIndex()
{
    BestWaterfallIndex = MediationAdProviderUtils::GetBestWaterfallIndex(m_waterfallData);
}

void MediationInterstitialsProvider::LoadAd()
{
    if (!m_waterfallData) return;
    for (auto& entry : *m_waterfallData)
    {
        if (Sdk::IsInterstitialReady(entry.adUnitId)) continue;
        entry.impressionData->StartLoad();
        Sdk::LoadInterstitial(entry.adUnitId);
    }
    AdsProviderBase::OnInterstitialAdLoad();
}

bool MediationInterstitialsProvider::IsAdReady() const
{
    return BestWaterfallIndex >= 0 && m_waterfallData &&
           Sdk::IsInterstitialReady((*m_waterfallData)[BestWaterfallIndex].adUnitId);
}

void MediationInterstitialsProvider::ShowAd(const std::string& placement)
{
    if (!IsAdReady()) return;
    m_currentAdLocation = placement;
    const auto& best = (*m_waterfallData)[BestWaterfallIndex];
    CurrentImpressionData = best.impressionData;
    const std::string adUnit = best.adUnitId;
    AdEvents::SendFullscreenAdStartedEvent(m_adsProvider.GetProviderName());
    Sdk::ShowInterstitial(adUnit, placement, std::nullopt);
}

MediationWaterfall MediationInterstitialsProvider::GetWaterfallStatus() const
{
    return m_waterfallData ? *m_waterfallData : MediationWaterfall();
}

void MediationInterstitialsProvider::OnGameSettingsUpdated()
{
    UpdateWaterfallData();
    LoadAd();
}

void MediationInterstitialsProvider::OnApplicationPause(bool isPaused)
{
    if (!m_waterfallData) return;
    for (auto& entry : *m_waterfallData)
        entry.impressionData->OnApplicationPause(isPaused);
}

engine::Coroutine MediationInterstitialsProvider::WaitAndDo(float time, std::function<void()> action)
{
    return MediationSupport::WaitAndDo(time, m_lifetime, std::move(action));
}

MediationWaterfallStatusData* MediationInterstitialsProvider::FindEntry(const std::string& adUnit)
{
    if (!m_waterfallData) return nullptr;
    for (auto& entry : *m_waterfallData)
        if (entry.adUnitId == adUnit) return &entry;
    return nullptr;
}

void MediationInterstitialsProvider::AdAttemptCompleted(const std::optional<std::string>& adUnitId)
{
    std::optional<std::string> unit = adUnitId;
    if (!unit && CurrentImpressionData && CurrentImpressionData->GetImpressionData())
        unit = CurrentImpressionData->GetImpressionData()->adUnitIdentifier;
    if (unit && !unit->empty()) ClearWaterfallIndex(*unit);
    CurrentImpressionData = std::make_shared<MediationImpressionDataWrapper>();
    UpdateBestWaterfallIndex();
}

void MediationInterstitialsProvider::ClearWaterfallIndex(const std::string& adUnitId)
{
    if (auto* entry = FindEntry(adUnitId))
        entry->impressionData = std::make_shared<MediationImpressionDataWrapper>();
}

void MediationInterstitialsProvider::OnAdLoaded(const std::string& adUnit,
                                                const std::optional<AdInfo>& adInfo)
{
    m_retryAttempt = 0;
    if (auto* entry = FindEntry(adUnit))
    {
        const auto wrapper = entry->impressionData;
        wrapper->AdLoaded(adInfo);
        m_adsProvider.SendCustomImpressionData(*wrapper, "loaded", false);
    }
    UpdateBestWaterfallIndex();
    AdsProviderBase::OnInterstitialAdReady();
}

void MediationInterstitialsProvider::OnAdLoadFailed(const std::string&, const ErrorInfo& error)
{
    ++m_retryAttempt;
    const float delay = MediationSupport::RetryDelaySeconds(m_retryAttempt, MAX_RETRY_EXPONENT);
    AdsProviderBase::OnInterstitialAdLoadFailed(error.message);
    // Each retry reloads every unit, so units failing together share one.
    if (m_retryPending) return;
    m_retryPending = true;
    WaitAndDo(delay,
              [this]
              {
                  m_retryPending = false;
                  LoadAd();
              });
}

void MediationInterstitialsProvider::OnAdDisplayed(const std::string& adUnit, const std::optional<AdInfo>&)
{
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
    AdEvents::SendFullscreenAdFinishedEvent(AdType::INTERSTITIAL);
    AdAttemptCompleted(adUnit);
    LoadAd();
}

void MediationInterstitialsProvider::OnAdClicked(const std::string&, const std::optional<AdInfo>&)
{
    AdsProviderBase::OnInterstitialAdClicked(m_currentAdLocation);
}

void MediationInterstitialsProvider::OnAdHidden(const std::string& adUnit, const std::optional<AdInfo>&)
{
    AdAttemptCompleted(adUnit);
    AdsProviderBase::OnInterstitialAdFinished(adUnit);
    AdEvents::SendFullscreenAdFinishedEvent(AdType::INTERSTITIAL);
    LoadAd();
}

void MediationInterstitialsProvider::OnAdRevenuePaid(const std::string&, const std::optional<AdInfo>& adInfo)
{
    if (!adInfo) return;
    CurrentImpressionData->AdPaid(adInfo);
    CurrentImpressionData->SetAdLocation(m_currentAdLocation);
    m_adsProvider.SendCustomImpressionData(*CurrentImpressionData, "paid", true);
    AdEvents::SendMediatorRevenuePaidEvent(m_adsProvider.GetCoreInterstitialImpressionData());
}

} // namespace VTAds
