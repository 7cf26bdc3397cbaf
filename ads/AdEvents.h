#pragma once

#include "ads/AdType.h"
#include "ads/impressions/CoreMediatorImpressionData.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTAds
{

// The ads layer's bus of ad events, raised on the main thread. Adding and removing a handler
// is safe from any thread; a sender invokes the handlers it found when it started.
class AdEvents
{
public:
    // A rewarded video has ended, rewarded or skipped; the ad location.
    static engine::Event<const std::string&> RewardAdShown;
    static engine::Event<const std::string&> RewardAdSkipped;
    // An interstitial has finished; the ad location.
    static engine::Event<const std::string&> InterstitialAdShown;
    static engine::Event<const std::string&> CrossPromotionAdShown;
    // A full-screen ad has been shown and closed; the ad location.
    static engine::Event<const std::string&> AdShown;
    // A full-screen ad (interstitial or rewarded video) starts to show.
    static engine::Event<> AdStartedShow;
    // A full-screen ad could not be shown.
    static engine::Event<> AdFailedShow;
    // An impression's revenue was paid; none when no loaded ad was pending at payment.
    static engine::Event<const std::optional<CoreMediatorImpressionData>&> OnMediatorRevenuePaidEvent;
    // A full-screen ad starts showing; the provider's name.
    static engine::Event<const std::string&> OnFullscreenAdStartedEvent;
    // A full-screen ad was closed, failed to display, was rewarded or skipped.
    static engine::Event<AdType> OnFullscreenAdFinishedEvent;
    // The ad-break pop-up granted its reward; the amount.
    static engine::Event<std::int64_t> AdBreakFinishedEvent;
    // The banner was shown, hidden or changed size.
    static engine::Event<> OnBannersStatusChangedEvent;

    static void SendRewardAdShownEvent(const std::string& location);
    static void SendRewardAdSkipped(const std::string& location);
    static void SendInterstitialAdShownEvent(const std::string& location);
    static void SendCrossPromotionAdShownEvent(const std::string& location);
    static void SendAdShownEvent(const std::string& location);
    static void SendAdStartedShowEvent();
    static void SendAdFailedShowEvent();
    static void SendMediatorRevenuePaidEvent(const std::optional<CoreMediatorImpressionData>& impressionData);
    static void SendFullscreenAdStartedEvent(const std::string& providerName);
    static void SendFullscreenAdFinishedEvent(AdType adType);
    static void SendAdBreakFinished(std::int64_t rewardAmount);
    static void SendOnBannersStatusChangedEvent();

    // Drops every subscription; run for each new engine.
    static void Reset();
};

} // namespace VTAds
