/*
 * Keeps the ad layer's events as process-wide statics and gives each one a sender that passes its
 * argument on unchanged. The senders are independent: none raises a second event, so code that
 * wants to reach both the listeners of one ad format and those of AdShown makes two calls.
 * Handlers receive references to the caller's objects and must copy what they keep. Subscriptions
 * last until they are removed or until Reset, which is registered as an engine reset hook during
 * static initialisation.
 */
#include "ads/AdEvents.h"

#include "engine/core/Engine.h"

namespace VTAds
{

engine::Event<const std::string&> AdEvents::RewardAdShown;
engine::Event<const std::string&> AdEvents::RewardAdSkipped;
engine::Event<const std::string&> AdEvents::InterstitialAdShown;
engine::Event<const std::string&> AdEvents::CrossPromotionAdShown;
engine::Event<const std::string&> AdEvents::AdShown;
engine::Event<> AdEvents::AdStartedShow;
engine::Event<> AdEvents::AdFailedShow;
engine::Event<const std::optional<CoreMediatorImpressionData>&> AdEvents::OnMediatorRevenuePaidEvent;
engine::Event<const std::string&> AdEvents::OnFullscreenAdStartedEvent;
engine::Event<AdType> AdEvents::OnFullscreenAdFinishedEvent;
engine::Event<std::int64_t> AdEvents::AdBreakFinishedEvent;
engine::Event<> AdEvents::OnBannersStatusChangedEvent;

namespace
{
// The comma operator drops the result of AddResetHook and stores true, which turns the call into a
// static initialiser. It stands below the events, so they are constructed before the hook is
// registered.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&AdEvents::Reset), true);
} // namespace

void AdEvents::SendRewardAdShownEvent(const std::string& location)
{
    RewardAdShown.Raise(location);
}
void AdEvents::SendRewardAdSkipped(const std::string& location)
{
    RewardAdSkipped.Raise(location);
}
void AdEvents::SendInterstitialAdShownEvent(const std::string& location)
{
    InterstitialAdShown.Raise(location);
}
void AdEvents::SendCrossPromotionAdShownEvent(const std::string& location)
{
    CrossPromotionAdShown.Raise(location);
}
void AdEvents::SendAdShownEvent(const std::string& location)
{
    AdShown.Raise(location);
}
void AdEvents::SendAdStartedShowEvent()
{
    AdStartedShow.Raise();
}
void AdEvents::SendAdFailedShowEvent()
{
    AdFailedShow.Raise();
}
void AdEvents::SendMediatorRevenuePaidEvent(const std::optional<CoreMediatorImpressionData>& impressionData)
{
    // An empty optional is raised like a full one, so handlers must test it before reading.
    OnMediatorRevenuePaidEvent.Raise(impressionData);
}
void AdEvents::SendFullscreenAdStartedEvent(const std::string& providerName)
{
    OnFullscreenAdStartedEvent.Raise(providerName);
}
void AdEvents::SendFullscreenAdFinishedEvent(AdType adType)
{
    OnFullscreenAdFinishedEvent.Raise(adType);
}
void AdEvents::SendAdBreakFinished(std::int64_t rewardAmount)
{
    AdBreakFinishedEvent.Raise(rewardAmount);
}
void AdEvents::SendOnBannersStatusChangedEvent()
{
    OnBannersStatusChangedEvent.Raise();
}

// The events outlive an engine, so one added to the class needs its own Clear here, or its old
// handlers would stay subscribed under the next engine.
void AdEvents::Reset()
{
    (void)s_resetRegistered;
    RewardAdShown.Clear();
    RewardAdSkipped.Clear();
    InterstitialAdShown.Clear();
    CrossPromotionAdShown.Clear();
    AdShown.Clear();
    AdStartedShow.Clear();
    AdFailedShow.Clear();
    OnMediatorRevenuePaidEvent.Clear();
    OnFullscreenAdStartedEvent.Clear();
    OnFullscreenAdFinishedEvent.Clear();
    AdBreakFinishedEvent.Clear();
    OnBannersStatusChangedEvent.Clear();
}

} // namespace VTAds
