#pragma once

#include <string>

namespace VTAds
{

// What the interstitial system asks of the scene: the templates (prefab paths; empty for none)
// of the clear pop-up and of the ad-break pop-up. The interstitial system names it as its
// IDelegate.
class AdSystemInterstitialsDelegate
{
public:
    virtual ~AdSystemInterstitialsDelegate() = default;
    virtual std::string GetInterstitialClearPrefab() = 0;
    virtual std::string GetAdBreakPopup() = 0;
};

} // namespace VTAds
