#pragma once

#include "ads/VideoResult.h"
#include "core/facade/Zirodadu.h"
#include "core/variant/Variant.h"

#include <functional>
#include <optional>
#include <string>

namespace engine
{
struct Color;
} // namespace engine

namespace VTCore
{

// The ads layer. Answers its neutral value while the ads manager is missing (a scene
// component, missing also once destroyed); the show operations then answer their callbacks at
// once, so that a caller waiting for one goes on. ShowNativeAd joins with the ads manager.
class Zirodadu::AdsAccess
{
public:
    explicit AdsAccess(VTAds::AdsManager* adsManager) : m_adsManager(adsManager) {}

    bool CanShowInterstitialAd(const std::string& location) const;
    // A full-screen ad is on screen; read from the ad systems' shared flag, manager or not.
    bool IsAdShowing() const;
    // Without the ads manager the finished callback runs at once.
    void ShowInterstitialAd(const std::string& location, std::function<void()> interstitialFinished);
    // Without the ads manager the callback runs at once with Failed.
    void ShowRewardAd(const std::string& location, std::function<void(VTAds::VideoResult)> rewardAdFinished);
    void SetBannerAdsEnabled(bool enabled);
    bool GetBannerAdsEnabled() const;
    float GetBannersHeight() const;
    void SetBannerSizeToRegular();
    void SetBannerSizeToRectangular();
    void SetBannerBackgroundColor(const engine::Color& colour);
    // Provider name -> that provider's status table, for every provider in use that reports
    // one; none when none does. Without the ads manager, an empty table.
    std::optional<VariantTable> GetProvidersWaterfallStatus() const;

private:
    VTAds::AdsManager* m_adsManager;
};

} // namespace VTCore
