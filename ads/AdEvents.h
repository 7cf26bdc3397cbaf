#pragma once

#include "engine/core/Event.h"

#include <string>

namespace VTAds
{

enum class AdType
{
    UNKNOWN = 0,
    INTERSTITIAL = 1,
    REWARD = 2,
    BANNER = 3,
};

// The ads layer's bus of full-screen and banner ad traffic. Raised on the main thread;
// every new engine starts without subscribers.
class AdEvents
{
public:
    // A full-screen ad (interstitial or rewarded video) starts to show.
    static engine::Event<> AdStartedShow;
    // A full-screen ad has been shown and closed; the placement.
    static engine::Event<const std::string&> AdShown;
    // A full-screen ad could not be shown.
    static engine::Event<> AdFailedShow;
    // The banner is shown, hidden or changes size.
    static engine::Event<> OnBannersStatusChangedEvent;
    // A full-screen ad starts showing; the provider's base name.
    static engine::Event<const std::string&> OnFullscreenAdStartedEvent;
    // A full-screen ad of any type has finished.
    static engine::Event<AdType> OnFullscreenAdFinishedEvent;

    static void Reset();
};

} // namespace VTAds
