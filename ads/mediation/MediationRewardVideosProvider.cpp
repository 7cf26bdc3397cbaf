/*
 * Runs rewarded videos and decides, once one is closed, whether it counts as watched or skipped.
 * The reward may be reported before or after the hide, so two flags and a timer bring the events
 * together: reward first pays out on hiding, hide first waits a while for the reward. Both ends,
 * like a failed display, send the finished event, give up the impression and load again.
 */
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
    : MediationFullscreenProvider(adsProvider)
{
    // The list must be there before the handlers, and the handlers before LoadAd, whose results
    // arrive through them.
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
    // The timer's action captures `this`. Stop accepts an empty handle and a host that is already
    // gone.
    MediationSupport::Stop(m_skipTimer);
}

const std::vector<VTGameSettings::Waterfall>*
MediationRewardVideosProvider::WaterfallRows(const VTGameSettings::AdTypes& units) const
{
    // SingleWaterfallCount isn't overridden here, so one unit is asked for when multiple
    // waterfalls are off.
    return units.reward ? &*units.reward : nullptr;
}

bool MediationRewardVideosProvider::IsUnitReady(const std::string& adUnit) const
{
    return Sdk::IsRewardedAdReady(adUnit);
}

void MediationRewardVideosProvider::LoadUnit(const std::string& adUnit)
{
    Sdk::LoadRewardedAd(adUnit);
}

void MediationRewardVideosProvider::NotifyLoadStarted()
{
    AdsProviderBase::OnRewardedAdLoad();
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

void MediationRewardVideosProvider::AdAttemptCompleted()
{
    if (BestWaterfallIndex >= 0 && m_waterfallData &&
        BestWaterfallIndex < static_cast<int>(m_waterfallData->size()))
        (*m_waterfallData)[BestWaterfallIndex].impressionData =
            std::make_shared<MediationImpressionDataWrapper>();
    // Replaced rather than set to null, since RecordRevenuePaid and OnAdDisplayFailed dereference
    // it unchecked.
    CurrentImpressionData = std::make_shared<MediationImpressionDataWrapper>();
    UpdateBestWaterfallIndex();
}

// Reached from OnAdHidden when the reward came first and from OnAdReceivedReward when it came
// second. The flags are cleared before LoadAd so that nothing of this video's state is left when
// the next round starts.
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
    // Drops the handle without stopping the routine, so a timer still waiting has to be stopped
    // beforehand, as OnAdReceivedReward does. The timer's own action needn't, its wait being over.
    m_skipTimer = {};
    m_isAdRewarded = false;
    m_isAdClosed = false;
}

void MediationRewardVideosProvider::WaitBeforeSkippingAd()
{
    // The finished event is held back for the whole wait, so until then listeners still see a
    // full-screen ad as running. The end matches RewardWatchedAd except that the video is reported
    // as skipped.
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

void MediationRewardVideosProvider::OnAdLoaded(const std::string& adUnit, const std::optional<AdInfo>& adInfo)
{
    RecordUnitLoaded(adUnit, adInfo);
    AdsProviderBase::OnRewardedVideoAdLoaded();
}

void MediationRewardVideosProvider::OnAdLoadFailed(const std::string&, const ErrorInfo&)
{
    // No failure is reported to AdsProviderBase here; it is counted and retried. The fifth failure
    // in a row asks for 32 seconds, the sixth and later ones for 64.
    ScheduleRetry(CountLoadFailure());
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
    // Sent while CurrentImpressionData still holds the failed ad; AdAttemptCompleted swaps in an
    // empty one.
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
    if (!RecordRevenuePaid(adInfo)) return;
    AdEvents::SendMediatorRevenuePaidEvent(m_adsProvider.GetCoreRewardImpressionData());
}

void MediationRewardVideosProvider::OnAdHidden(const std::string&, const std::optional<AdInfo>&)
{
    // Set before the branch, since it tells OnAdReceivedReward that a reward arriving later has to
    // finish the attempt itself.
    m_isAdClosed = true;
    if (m_isAdRewarded)
        RewardWatchedAd();
    else
        WaitBeforeSkippingAd();
}

void MediationRewardVideosProvider::OnAdReceivedReward(const std::string&, const std::string&, int,
                                                       const std::optional<AdInfo>&)
{
    // Reward last: the hide has set m_isAdClosed and started the timer, so this call goes on to
    // stop the timer and pay out. Reward first: the video is still open, so the flag alone is set
    // and OnAdHidden pays out.
    m_isAdRewarded = true;
    if (m_isAdClosed && m_skipTimer)
    {
        // Has to come before RewardWatchedAd, which forgets the handle; the routine would
        // otherwise run on and report the rewarded video as skipped too.
        MediationSupport::Stop(m_skipTimer);
        RewardWatchedAd();
    }
}

} // namespace VTAds
