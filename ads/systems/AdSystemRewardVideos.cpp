/*
 * Takes one rewarded-video request at a time from ShowRewardAd to a single VideoResult.
 * ShowRewardAd stores the handler, puts up the blocker if the settings want it and starts the
 * winning provider's video; provider and cross-promotion events drive the rest. A start takes the
 * blocker away, a skip or a reward ends the request, and a failure ends it unless a blocker is
 * still there to try again. Ending a request goes through AnswerRequester, which empties
 * m_adCallback before it runs the handler, so no request is answered twice.
 */
#include "ads/systems/AdSystemRewardVideos.h"

#include "ads/AdEvents.h"
#include "ads/CrashReportAdsTracker.h"
#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/AdsProviderRewardedWaterfall.h"
#include "analytics/schemas/AdSchemas.h"
#include "core/ui/PopUpBase.h"
#include "engine/core/Log.h"
#include "services/crosspromotion/XPromoEvents.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <exception>

namespace VTAds
{

using VTCrossPromotion::XPromoAdInfo;
using VTCrossPromotion::XPromoEvents;

std::string AdSystemRewardVideos::AdPlacement::ToString() const
{
    // A placement "shop" with the reward "coins" and the amount 50 gives "shop : coins : 50".
    return PlacementName + " : " + RewardName + " : " + std::to_string(RewardAmount);
}

AdSystemRewardVideos::AdSystemRewardVideos()
{
    SetSystemName("Reward Videos");
}

AdSystemRewardVideos::~AdSystemRewardVideos()
{
    // These events are static and outlive the system, while their handlers capture it. The blocker
    // holds a pointer to it as well, so it is detached last.
    AdsProviderBase::OnRewardedVideoAdLoadedEvent.RemoveOwner(this);
    AdsProviderBase::OnRewardedVideoAdStartedEvent.RemoveOwner(this);
    AdsProviderBase::OnRewardedVideoAdShowFailedEvent.RemoveOwner(this);
    AdsProviderBase::OnRewardedVideoAdClickedEvent.RemoveOwner(this);
    AdsProviderBase::OnRewardedVideoAdRewardedEvent.RemoveOwner(this);
    AdsProviderBase::OnRewardedVideoAdSkippedEvent.RemoveOwner(this);
    XPromoEvents::OnRewardAdStartedEvent.RemoveOwner(this);
    XPromoEvents::OnRewardAdShowFailedEvent.RemoveOwner(this);
    XPromoEvents::OnRewardAdRewardedEvent.RemoveOwner(this);
    XPromoEvents::OnRewardAdSkippedEvent.RemoveOwner(this);
    RemoveRewardAdBlocker();
}

void AdSystemRewardVideos::Initialise(const std::vector<AdsProviderBase*>& providers, IDelegate* del)
{
    m_delegate = del;
    InitialiseProviders(providers);
    // Provider and cross-promotion events share the same methods; where the source matters, the
    // flag tells them apart, true for cross-promotion.
    AdsProviderBase::OnRewardedVideoAdLoadedEvent.Add([this] { AdLoadedEvent(); }, this);
    AdsProviderBase::OnRewardedVideoAdStartedEvent.Add(
        [this](const CoreAdImpressionData&) { AdStartedEvent(); }, this);
    XPromoEvents::OnRewardAdStartedEvent.Add([this](const XPromoAdInfo&) { AdStartedEvent(); }, this);
    AdsProviderBase::OnRewardedVideoAdShowFailedEvent.Add(
        [this](int code, const std::string& message) { AdShowFailedEvent(code, message, false); }, this);
    XPromoEvents::OnRewardAdShowFailedEvent.Add(
        [this](int code, const std::string& message) { AdShowFailedEvent(code, message, true); }, this);
    AdsProviderBase::OnRewardedVideoAdClickedEvent.Add([this](const std::string&) { AdClickedEvent(); },
                                                       this);
    AdsProviderBase::OnRewardedVideoAdRewardedEvent.Add([this] { AdRewardedEvent(false); }, this);
    XPromoEvents::OnRewardAdRewardedEvent.Add([this](const XPromoAdInfo&) { AdRewardedEvent(true); }, this);
    AdsProviderBase::OnRewardedVideoAdSkippedEvent.Add([this] { AdSkippedEvent(false); }, this);
    XPromoEvents::OnRewardAdSkippedEvent.Add([this](const XPromoAdInfo&) { AdSkippedEvent(true); }, this);
}

void AdSystemRewardVideos::InitialiseProviders(const std::vector<AdsProviderBase*>& providers)
{
    // A later call keeps the waterfall and adds to it. DealProviderAd walks its list, so it has to
    // exist by then.
    if (!m_providersWaterfall) m_providersWaterfall = std::make_unique<AdsProviderRewardedWaterfall>();
    AddProviders(providers);
    DealProviderAd();
}

const std::vector<std::string>* AdSystemRewardVideos::GetWaterfallFromAdsPlacementProvider(
    const VTGameSettings::AdPlacementProviderWaterfall& settings)
{
    // Points into the settings' own list; null when they name no reward waterfall.
    return settings.reward ? &*settings.reward : nullptr;
}

void AdSystemRewardVideos::DealProviderAd()
{
    for (AdsProviderBase* provider : m_providersWaterfall->GetListOfProviders())
        provider->DealRewards();
}

std::unique_ptr<VTAnalytics::Analytics::AdSchema> AdSystemRewardVideos::GetNewAdSchema(bool isXPromoAd)
{
    return std::make_unique<VTAnalytics::Analytics::AdRewardSchema>(GetMediatorName(isXPromoAd),
                                                                    m_currentAdLocation);
}

void AdSystemRewardVideos::SetAdUniqueIDToSchema(bool isXPromoAd, VTAnalytics::Analytics::AdSchema& schema)
{
    // The identifier comes from the current provider's impression record, so a cross-promotion ad
    // leaves the schema untouched, as does a missing provider or record.
    if (isXPromoAd || !m_currentProviderInUse) return;
    if (const auto record = m_currentProviderInUse->GetCoreRewardImpressionData())
        schema.SetAdUniqueID(record->AdUnitIdentifier);
}

void AdSystemRewardVideos::ShowRewardAd(const std::string& location, VideoResultHandler onFinish)
{
    // A request still waiting is answered rather than dropped, and its blocker goes with it.
    if (m_adCallback)
    {
        RemoveRewardAdBlocker();
        AnswerRequester(VideoResult::Failed);
    }
    m_adCallback = std::move(onFinish);
    // The blocker goes up before a provider is chosen, because the no-fill branch below decides by
    // its presence whether the request may go on waiting.
    ShowRewardAdBlocker();
    m_currentProviderInUse = m_providersWaterfall ? m_providersWaterfall->GetWinningProviderToUse() : nullptr;
    // Kept even when no video is available, since RetryRewardVideo and AdLoadedEvent show the
    // video for this location later.
    m_currentAdLocation = location;
    if (!m_currentProviderInUse || !m_currentProviderInUse->IsRewardedVideoAvailable(location))
    {
        // With a blocker up the request stays open after this: a loaded video can still be shown,
        // and otherwise the blocker's overtime ends it through KillRewardAdBlocker.
        SendNoFillEvent(AD_UNIT_TYPE_REWARD, "", "NO_FILL", "");
        // Without a blocker to retry, nothing would ever answer this request.
        if (!m_rewardAdBlocker.Get()) AnswerRequester(VideoResult::Failed);
        return;
    }
    m_currentProviderInUse->ShowRewardedVideo(m_currentAdLocation,
                                              [this] { SendBriscaAdEvent(AdInteraction::SHOWN, false, 0); });
    s_isAdShowing = true;
}

void AdSystemRewardVideos::ShowRewardAdBlocker()
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    // Each missing piece means no blocker, and the request then runs without retries.
    if (!settings || !settings->adSettings || !settings->adSettings->rewardAdBlockerSettings ||
        !settings->adSettings->rewardAdBlockerSettings->enabled || !m_delegate)
        return;
    const std::string blockerTemplate = m_delegate->GetRewardAdBlocker();
    if (blockerTemplate.empty()) return;
    RewardAdBlocker* blocker = VTCore::PopUpBase::ShowPopup<RewardAdBlocker>(blockerTemplate, {});
    if (!blocker) return;
    m_rewardAdBlocker = blocker;
    // From here the blocker's timers can call RetryRewardVideo and KillRewardAdBlocker on this
    // system.
    blocker->Init(this);
}

void AdSystemRewardVideos::RemoveRewardAdBlocker()
{
    RewardAdBlocker* blocker = m_rewardAdBlocker.Get();
    // The reference is dropped first, so the rest of the system already sees no blocker while the
    // object waits for its destruction.
    m_rewardAdBlocker = nullptr;
    if (!blocker) return;
    // Destruction waits for the end of the frame; the blocker must not act before that.
    blocker->Init(nullptr);
    engine::Destroy(blocker->gameObject());
}

void AdSystemRewardVideos::RetryRewardVideo()
{
    // A retry uses the provider and location that ShowRewardAd stored and does not run the
    // waterfall again. With no provider it does nothing, and the blocker's own timers bring the
    // request to its end.
    if (m_currentAdLocation.empty() || !m_currentProviderInUse) return;
    m_currentProviderInUse->ShowRewardedVideo(m_currentAdLocation, {});
}

void AdSystemRewardVideos::KillRewardAdBlocker()
{
    // The blocker calls this from its own Update. That works because destruction is put off to the
    // end of the frame, so the object is still there when the call returns.
    RemoveRewardAdBlocker();
    CallRewardCallback(VideoResult::Failed);
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemRewardVideos::CallRewardCallback(VideoResult result)
{
    // Cleared before the handler runs: a handler that starts the next video sets the flag again,
    // and clearing it afterwards would wipe that out.
    s_isAdShowing = false;
    AnswerRequester(result);
}

void AdSystemRewardVideos::AnswerRequester(VideoResult result)
{
    // Taken out of the member first, so a handler that calls ShowRewardAd finds no waiting request
    // to fail and can store its own handler.
    VideoResultHandler handler = std::move(m_adCallback);
    m_adCallback = nullptr;
    if (!handler) return;
    // This runs inside provider events and the blocker's update, so an exception from the
    // requester is logged here and goes no further.
    try
    {
        handler(result);
    }
    catch (const std::exception& e)
    {
        engine::Log::Error("Reward video callback failed: ", e.what());
    }
    catch (...)
    {
        engine::Log::Error("Reward video callback failed");
    }
}

bool AdSystemRewardVideos::TryShowXPromoAd(bool, std::string& cause)
{
    // Shows nothing for either value of noFill: the answer is false and the cause comes back
    // empty.
    cause.clear();
    return false;
}

void AdSystemRewardVideos::AdLoadedEvent()
{
    RewardAdBlocker* blocker = m_rewardAdBlocker.Get();
    if (!blocker) return;
    blocker->AdLoaded();
    // Not finished means the blocker goes on: it has either just started a retry that was due or
    // will do so at its next interval.
    if (!blocker->IsFinished()) return;
    RemoveRewardAdBlocker();
    // The blocker's time is over but the video has come: show it, so that its own events
    // answer the requester; without it the request ends here rather than never.
    if (m_adCallback && m_currentProviderInUse &&
        m_currentProviderInUse->IsRewardedVideoAvailable(m_currentAdLocation))
    {
        m_currentProviderInUse->ShowRewardedVideo(m_currentAdLocation, [this]
                                                  { SendBriscaAdEvent(AdInteraction::SHOWN, false, 0); });
        s_isAdShowing = true;
        return;
    }
    CallRewardCallback(VideoResult::Failed);
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemRewardVideos::AdStartedEvent()
{
    AdEvents::SendAdStartedShowEvent();
    // Only the blocker goes; the handler stays until the video is rewarded, skipped or fails.
    RemoveRewardAdBlocker();
}

void AdSystemRewardVideos::AdSkippedEvent(bool isXPromoAd)
{
    SendBriscaAdEvent(AdInteraction::SKIPPED, isXPromoAd, 0);
    CallRewardCallback(VideoResult::Skipped);
    AdEvents::SendRewardAdShownEvent(m_currentAdLocation);
    AdEvents::SendAdShownEvent(m_currentAdLocation);
}

void AdSystemRewardVideos::AdRewardedEvent(bool isXPromoAd)
{
    SendBriscaAdEvent(AdInteraction::REWARDED, isXPromoAd, 0);
    // Watched videos are tracked for providers only, not for cross-promotion.
    if (!isXPromoAd) CrashReportAdsTracker::CrashReportAdWatchedEvent();
    try
    {
        AdEvents::SendRewardAdShownEvent(m_currentAdLocation);
        AdEvents::SendAdShownEvent(m_currentAdLocation);
    }
    catch (...)
    {
        // A subscriber's fault must not cost the player the reward.
    }
    CallRewardCallback(VideoResult::Finished);
}

void AdSystemRewardVideos::AdShowFailedEvent(int errorCode, const std::string&, bool isXPromoAd)
{
    SendBriscaAdEvent(AdInteraction::FAILED, isXPromoAd, 0);
    VideoResult result = VideoResult::Failed;
    // Without internet a retry is pointless, so code 520 skips the blocker's say and ends the
    // request at once with its own result.
    if (errorCode == ERROR_CODE_NO_INTERNET)
    {
        RemoveRewardAdBlocker();
        result = VideoResult::FailedNoInternet;
    }
    else if (RewardAdBlocker* blocker = m_rewardAdBlocker.Get())
    {
        // This may start the next attempt before it returns, if a retry fell due while the failed
        // one was running.
        blocker->AdShowFailed();
        // Not finished: the blocker retries or gives up later.
        if (!blocker->IsFinished()) return;
        RemoveRewardAdBlocker();
    }
    // Reached without internet, without a blocker, or after the blocker's last attempt has failed.
    CallRewardCallback(result);
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemRewardVideos::AdClickedEvent()
{
    SendBriscaAdEvent(AdInteraction::CLICKED, false, 0);
}

} // namespace VTAds
