#pragma once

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

    static void SendAdStartedShowEvent();
    static void SendAdShownEvent(const std::string& location);
    static void SendAdFailedShowEvent();
    static void SendOnBannersStatusChangedEvent();

    // Drops every subscription; run for each new engine.
    static void Reset();
};

} // namespace VTAds
