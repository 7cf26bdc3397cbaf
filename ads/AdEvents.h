#pragma once

#include "ads/AdType.h"
#include "engine/core/Event.h"

#include <string>

namespace VTAds
{

// The ads layer's bus of ad events, raised by the ad systems on the main thread. It holds the
// events that the framework listens to so far; the ads layer brings the rest with its systems.
class AdEvents
{
public:
    // A full-screen ad (interstitial or rewarded video) starts to show.
    static engine::Event<> AdStartedShow;
    // A full-screen ad has been shown and closed; the ad location.
    static engine::Event<const std::string&> AdShown;
    // A full-screen ad could not be shown.
    static engine::Event<> AdFailedShow;
    // The banner was shown, hidden or changed size.
    static engine::Event<> OnBannersStatusChangedEvent;
    // A full-screen ad starts showing; the provider's base name.
    static engine::Event<const std::string&> OnFullscreenAdStartedEvent;
    // A full-screen ad of any type has finished (closed).
    static engine::Event<AdType> OnFullscreenAdFinishedEvent;

    static void SendAdStartedShowEvent();
    static void SendAdShownEvent(const std::string& location);
    static void SendAdFailedShowEvent();
    static void SendOnBannersStatusChangedEvent();
    static void SendOnFullscreenAdStartedEvent(const std::string& providerBaseName);
    static void SendOnFullscreenAdFinishedEvent(AdType adType);

    // Drops every subscription; run for each new engine.
    static void Reset();
};

} // namespace VTAds
