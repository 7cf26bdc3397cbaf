/*
 * Carries interstitial and rewarded ad notifications from whoever shows the ads to whoever
 * subscribes. Each Send method raises its one event with the arguments unchanged and keeps no
 * state of its own, so the order of started, finished or rewarded is up to the caller. The events
 * are static and shared by the whole process, which is why a hook on the engine's reset clears
 * their subscribers.
 */
#include "services/crosspromotion/XPromoEvents.h"

#include "engine/core/Engine.h"

namespace VTCrossPromotion
{

engine::Event<const XPromoAdInfo&> XPromoEvents::OnInterstitialAdStartedEvent;
engine::Event<const XPromoAdInfo&> XPromoEvents::OnInterstitialAdFinishedEvent;
engine::Event<const XPromoAdInfo&> XPromoEvents::OnInterstitialAdClickedEvent;
engine::Event<const std::string&> XPromoEvents::OnInterstitialAdShowFailedEvent;
engine::Event<const XPromoAdInfo&> XPromoEvents::OnRewardAdStartedEvent;
engine::Event<const XPromoAdInfo&> XPromoEvents::OnRewardAdRewardedEvent;
engine::Event<int, const std::string&> XPromoEvents::OnRewardAdShowFailedEvent;
engine::Event<const XPromoAdInfo&> XPromoEvents::OnRewardAdSkippedEvent;
engine::Event<const XPromoAdInfo&> XPromoEvents::OnRewardAdClickedEvent;

namespace
{
// Registered during static initialisation, after the events above, which are constructed first
// because they are defined first in the same source file.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&XPromoEvents::Reset), true);
} // namespace

void XPromoEvents::SendOnInterstitialAdStartedEvent(const XPromoAdInfo& adInfo)
{
    (void)s_resetRegistered;
    OnInterstitialAdStartedEvent.Raise(adInfo);
}

void XPromoEvents::SendOnInterstitialAdFinishedEvent(const XPromoAdInfo& adInfo)
{
    OnInterstitialAdFinishedEvent.Raise(adInfo);
}

void XPromoEvents::SendOnInterstitialAdClickedEvent(const XPromoAdInfo& adInfo)
{
    OnInterstitialAdClickedEvent.Raise(adInfo);
}

void XPromoEvents::SendOnInterstitialAdShowFailedEvent(const std::string& error)
{
    OnInterstitialAdShowFailedEvent.Raise(error);
}

void XPromoEvents::SendOnRewardAdStartedEvent(const XPromoAdInfo& adInfo)
{
    OnRewardAdStartedEvent.Raise(adInfo);
}

void XPromoEvents::SendOnRewardAdRewardedEvent(const XPromoAdInfo& adInfo)
{
    OnRewardAdRewardedEvent.Raise(adInfo);
}

void XPromoEvents::SendOnRewardAdShowFailedEvent(int errorCode, const std::string& error)
{
    // Unlike the interstitial failure, this one passes a code along with the text.
    OnRewardAdShowFailedEvent.Raise(errorCode, error);
}

void XPromoEvents::SendOnRewardAdSkippedEvent(const XPromoAdInfo& adInfo)
{
    OnRewardAdSkippedEvent.Raise(adInfo);
}

void XPromoEvents::SendOnRewardAdClickedEvent(const XPromoAdInfo& adInfo)
{
    OnRewardAdClickedEvent.Raise(adInfo);
}

// Clears the events one by one, so an event added to the class needs its own line here; otherwise
// its subscribers would carry over into the next engine.
void XPromoEvents::Reset()
{
    OnInterstitialAdStartedEvent.Clear();
    OnInterstitialAdFinishedEvent.Clear();
    OnInterstitialAdClickedEvent.Clear();
    OnInterstitialAdShowFailedEvent.Clear();
    OnRewardAdStartedEvent.Clear();
    OnRewardAdRewardedEvent.Clear();
    OnRewardAdShowFailedEvent.Clear();
    OnRewardAdSkippedEvent.Clear();
    OnRewardAdClickedEvent.Clear();
}

} // namespace VTCrossPromotion
