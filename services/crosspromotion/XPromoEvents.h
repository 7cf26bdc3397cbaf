/*
 * Declares a static set of events with one Send method for each, so that ad code and its listeners
 * need not know each other. Listeners add themselves to the public events, and Reset drops them
 * all.
 */
#pragma once

#include "engine/core/Event.h"

#include <string>

namespace VTCrossPromotion
{

// A forward declaration is enough because the record is only passed by reference; a handler that
// reads its fields has to include the full type.
class XPromoAdInfo;

// The cross-promotion ads' bus, for the interstitial and rewarded-video ad systems. Main thread;
// every new engine starts without subscribers.
class XPromoEvents
{
public:
    static engine::Event<const XPromoAdInfo&> OnInterstitialAdStartedEvent;
    static engine::Event<const XPromoAdInfo&> OnInterstitialAdFinishedEvent;
    static engine::Event<const XPromoAdInfo&> OnInterstitialAdClickedEvent;
    // The error text.
    static engine::Event<const std::string&> OnInterstitialAdShowFailedEvent;
    static engine::Event<const XPromoAdInfo&> OnRewardAdStartedEvent;
    // Separate from the skipped event: nothing here links the two or checks that a start came
    // first.
    static engine::Event<const XPromoAdInfo&> OnRewardAdRewardedEvent;
    // The error code and text.
    static engine::Event<int, const std::string&> OnRewardAdShowFailedEvent;
    static engine::Event<const XPromoAdInfo&> OnRewardAdSkippedEvent;
    static engine::Event<const XPromoAdInfo&> OnRewardAdClickedEvent;

    static void SendOnInterstitialAdStartedEvent(const XPromoAdInfo& adInfo);
    static void SendOnInterstitialAdFinishedEvent(const XPromoAdInfo& adInfo);
    static void SendOnInterstitialAdClickedEvent(const XPromoAdInfo& adInfo);
    static void SendOnInterstitialAdShowFailedEvent(const std::string& error);
    static void SendOnRewardAdStartedEvent(const XPromoAdInfo& adInfo);
    static void SendOnRewardAdRewardedEvent(const XPromoAdInfo& adInfo);
    static void SendOnRewardAdShowFailedEvent(int errorCode, const std::string& error);
    static void SendOnRewardAdSkippedEvent(const XPromoAdInfo& adInfo);
    static void SendOnRewardAdClickedEvent(const XPromoAdInfo& adInfo);

    // Removes subscribers only; it raises nothing, so listeners are not told and must subscribe
    // again.
    static void Reset();
};

} // namespace VTCrossPromotion
