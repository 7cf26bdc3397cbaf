#include "ads/mediation/MediationRewardVideosProvider.h"

#include "ads/AdEvents.h"
#include "ads/mediation/AdsProviderMediation.h"
#include "ads/mediation/MediationFullscreenSupport.h"
#include "ads/providers/AdsProviderBase.h"
#include "settings/manager/GameSettingsEvents.h"
#include "settings/sections/GameSettings.h"

namespace VTAds
{

using Sdk = platform::ads::MediationSdk;

MediationRewardVideosProvider::MediationRewardVideosProvider(AdsProviderMediation& adsProvider)
    : CurrentImpressionData(std::make_shared<MediationImpressionDataWrapper>()), m_adsProvider(adsProvider)
{
    UpdateWaterfallData();
    Sdk::OnRewardedAdLoadedEvent.Add(
        [this](const std::string& u, const std::optional<AdInfo>& a) { OnAdLoaded(u, a); }, this);
    Sdk::OnRewardedAdLoadFailedEvent.Add(
        [this](const std::string& u, const ErrorInfo& e) { OnAdLoadFailed(u, e); }, this);
    Sdk::OnRewardedAdDisplayedEvent.Add(
        [this](const std::string& u, const std::optional<AdInfo>& a) { OnAdDisplayed(u, a); }, this);
    Sdk::OnRewardedAdClickedEvent.Add(
        [this](const std::string& u, const std::optional<AdInfo>& a) { OnAdClicked(u, a); }, this);
    Sdk::OnRewardedAdRevenuePaidEvent.Add(
        [this](const std::string& u, const std::optional<AdInfo>& a) { OnAdRevenuePaid(u, a); }, this);
    Sdk::OnRewardedAdHiddenEvent.Add(
        [this](const std::string& u, const std::optional<AdInfo>& a) { OnAdHidden(u, a); }, this);
    Sdk::OnRewardedAdFailedToDisplayEvent.Add(
        [this](const std::string& u, const ErrorInfo& e, const std::optional<AdInfo>& a)
        { OnAdDisplayFailed(u, e, a); },
        this);
    Sdk::OnRewardedAdReceivedRewardEvent.Add(
        [this](const std::string& u, const std::string& label, int amount, const std::optional<AdInfo>& a)
        { OnAdReceivedReward(u, label, amount, a); },
        this);
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add([this] { OnGameSettingsUpdated(); }, this);
    LoadAd();
}

MediationRewardVideosProvider::~MediationRewardVideosProvider()
{
    Sdk::OnRewardedAdLoadedEvent.RemoveOwner(this);
    Sdk::OnRewardedAdLoadFailedEvent.RemoveOwner(this);
    Sdk::OnRewardedAdDisplayedEvent.RemoveOwner(this);
    Sdk::OnRewardedAdClickedEvent.RemoveOwner(this);
    Sdk::OnRewardedAdRevenuePaidEvent.RemoveOwner(this);
    Sdk::OnRewardedAdHiddenEvent.RemoveOwner(this);
    Sdk::OnRewardedAdFailedToDisplayEvent.RemoveOwner(this);
    Sdk::OnRewardedAdReceivedRewardEvent.RemoveOwner(this);
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.RemoveOwner(this);
    MediationSupport::Stop(m_skipTimer);
}

std::shared_ptr<MediationImpressionDataWrapper> MediationRewardVideosProvider::PendingImpressionData() const
{
    if (BestWaterfallIndex >= 0 && m_waterfallData &&
        BestWaterfallIndex < static_cast<int>(m_waterfallData->size()))
        return (*m_waterfallData)[BestWaterfallIndex].impressionData;
    return std::make_shared<MediationImpressionDataWrapper>();
}

void MediationRewardVideosProvider::UpdateWaterfallData()
{
    const auto settings = MediationSupport::CurrentSettings();
    const auto* adSettings = settings ? settings->GetAdSettings() : nullptr;
    if (adSettings && adSettings->waterfallDataSettings)
    {
        const auto& waterfallSettings = *adSettings->waterfallDataSettings;
        static const std::vector<VTGameSettings::Waterfall> none;
        const auto& rows = waterfallSettings.android && waterfallSettings.android->reward
                               ? *waterfallSettings.android->reward
                               : none;
        const int count = waterfallSettings.enableMultipleWaterfalls ? static_cast<int>(rows.size()) : 1;
        m_waterfallData = MediationAdProviderUtils::GetUpdatedWaterfallData(
            rows, count, waterfallSettings.enableWaterfallsShuffle, m_waterfallData);
    }
    UpdateBestWaterfallIndex();
}

void MediationRewardVideosProvider::UpdateBestWaterfallIndex()
{
    BestWaterfallIndex = MediationAdProviderUtils::GetBestWaterfallIndex(m_waterfallData);
}

void MediationRewardVideosProvider::LoadAd()
{
    if (!m_waterfallData) return;
    for (auto& entry : *m_waterfallData)
    {
        if (Sdk::IsRewardedAdReady(entry.adUnitId)) continue;
        entry.impressionData->StartLoad();
        Sdk::LoadRewardedAd(entry.adUnitId);
    }
    AdsProviderBase::OnRewardedAdLoad();
}

bool MediationRewardVideosProvider::IsAdReady() const
{
    return BestWaterfallIndex >= 0 && m_waterfallData &&
           Sdk::IsRewardedAdReady((*m_waterfallData)[BestWaterfallIndex].adUnitId);
}

void MediationRewardVideosProvider::ShowAd(const std::string& placement)
{
    m_currentAdLocation = placement;
    if (!IsAdReady()) return;
    const auto& best = (*m_waterfallData)[BestWaterfallIndex];
    CurrentImpressionData = best.impressionData;
    const std::string adUnit = best.adUnitId;
    // A reward that came after the previous video was already counted as skipped must not
    // pay for this one.
    m_isAdRewarded = false;
    m_isAdClosed = false;
    AdEvents::SendFullscreenAdStartedEvent(m_adsProvider.GetProviderName());
    Sdk::ShowRewardedAd(adUnit, placement, std::nullopt);
}

MediationWaterfall MediationRewardVideosProvider::GetWaterfallStatus() const
{
    return m_waterfallData ? *m_waterfallData : MediationWaterfall();
}

void MediationRewardVideosProvider::OnGameSettingsUpdated()
{
    UpdateWaterfallData();
    LoadAd();
}

void MediationRewardVideosProvider::OnApplicationPause(bool isPaused)
{
    if (!m_waterfallData) return;
    for (auto& entry : *m_waterfallData)
        entry.impressionData->OnApplicationPause(isPaused);
}

engine::Coroutine MediationRewardVideosProvider::WaitAndDo(float time, std::function<void()> action)
{
    return MediationSupport::WaitAndDo(time, m_lifetime, std::move(action));
}

void MediationRewardVideosProvider::AdAttemptCompleted()
{
    if (BestWaterfallIndex >= 0 && m_waterfallData &&
        BestWaterfallIndex < static_cast<int>(m_waterfallData->size()))
        (*m_waterfallData)[BestWaterfallIndex].impressionData =
            std::make_shared<MediationImpressionDataWrapper>();
    CurrentImpressionData = std::make_shared<MediationImpressionDataWrapper>();
    UpdateBestWaterfallIndex();
}

void MediationRewardVideosProvider::RewardWatchedAd()
{
    AdsProviderBase::OnRewardedVideoAdRewarded();
    AdEvents::SendFullscreenAdFinishedEvent(AdType::REWARD);
    ClearAdFlags();
    AdAttemptCompleted();
    LoadAd();
}

void MediationRewardVideosProvider::ClearAdFlags()
{
    m_skipTimer = {};
    m_isAdRewarded = false;
    m_isAdClosed = false;
}

void MediationRewardVideosProvider::WaitBeforeSkippingAd()
{
    m_skipTimer = WaitAndDo(AD_REWARD_MAX_WAIT_TIME,
                            [this]
                            {
                                AdsProviderBase::OnRewardedVideoAdSkipped();
                                AdEvents::SendFullscreenAdFinishedEvent(AdType::REWARD);
                                ClearAdFlags();
                                AdAttemptCompleted();
                                LoadAd();
                            });
}

MediationWaterfallStatusData* MediationRewardVideosProvider::FindEntry(const std::string& adUnit)
{
    if (!m_waterfallData) return nullptr;
    for (auto& entry : *m_waterfallData)
        if (entry.adUnitId == adUnit) return &entry;
    return nullptr;
}

void MediationRewardVideosProvider::OnAdLoaded(const std::string& adUnit, const std::optional<AdInfo>& adInfo)
{
    m_retryAttempt = 0;
    if (auto* entry = FindEntry(adUnit))
    {
        const auto wrapper = entry->impressionData;
        wrapper->AdLoaded(adInfo);
        m_adsProvider.SendCustomImpressionData(*wrapper, "loaded", false);
    }
    UpdateBestWaterfallIndex();
    AdsProviderBase::OnRewardedVideoAdLoaded();
}

void MediationRewardVideosProvider::OnAdLoadFailed(const std::string&, const ErrorInfo&)
{
    ++m_retryAttempt;
    const float delay = MediationSupport::RetryDelaySeconds(m_retryAttempt, MAX_RETRY_EXPONENT);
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

void MediationRewardVideosProvider::OnAdDisplayed(const std::string&, const std::optional<AdInfo>&)
{
    const auto pending = PendingImpressionData();
    const auto revenue = pending->GetRevenue();
    const CoreAdImpressionData impression(
        pending->GetAdUniqueID().value_or(""), std::nullopt, m_currentAdLocation,
        revenue ? std::optional<float>(static_cast<float>(*revenue)) : std::nullopt);
    AdsProviderBase::OnRewardedVideoAdStarted(impression);
}

void MediationRewardVideosProvider::OnAdDisplayFailed(const std::string&, const ErrorInfo& error,
                                                      const std::optional<AdInfo>&)
{
    AdsProviderBase::OnRewardedVideoAdShowFailed(error.code, error.message);
    AdEvents::SendFullscreenAdFinishedEvent(AdType::REWARD);
    m_adsProvider.SendCustomImpressionData(*CurrentImpressionData, "error", false);
    AdAttemptCompleted();
    LoadAd();
}

void MediationRewardVideosProvider::OnAdClicked(const std::string&, const std::optional<AdInfo>&)
{
    AdsProviderBase::OnRewardedVideoAdClicked(m_currentAdLocation);
}

void MediationRewardVideosProvider::OnAdRevenuePaid(const std::string&, const std::optional<AdInfo>& adInfo)
{
    if (!adInfo) return;
    CurrentImpressionData->AdPaid(adInfo);
    CurrentImpressionData->SetAdLocation(m_currentAdLocation);
    m_adsProvider.SendCustomImpressionData(*CurrentImpressionData, "paid", true);
    AdEvents::SendMediatorRevenuePaidEvent(m_adsProvider.GetCoreRewardImpressionData());
}

void MediationRewardVideosProvider::OnAdHidden(const std::string&, const std::optional<AdInfo>&)
{
    m_isAdClosed = true;
    if (m_isAdRewarded)
        RewardWatchedAd();
    else
        WaitBeforeSkippingAd();
}

void MediationRewardVideosProvider::OnAdReceivedReward(const std::string&, const std::string&, int,
                                                       const std::optional<AdInfo>&)
{
    m_isAdRewarded = true;
    if (m_isAdClosed && m_skipTimer)
    {
        MediationSupport::Stop(m_skipTimer);
        RewardWatchedAd();
    }
}

} // namespace VTAds
