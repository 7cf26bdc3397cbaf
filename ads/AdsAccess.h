#pragma once

#include "ads/VideoResult.h"
#include "core/facade/Zirodadu.h"
#include "core/variant/Variant.h"
#include "engine/core/Object.h"

#include <any>
#include <functional>
#include <optional>
#include <string>

namespace engine
{
struct Color;
} // namespace engine

namespace VTCore
{

// The ads layer: every operation forwards to the ads manager. It answers its neutral value
// while the manager is missing (a scene component, missing also once destroyed); the show
// operations then answer their callbacks at once, so that a caller waiting for one goes on.
class Zirodadu::AdsAccess
{
public:
    explicit AdsAccess(VTAds::AdsManager* adsManager);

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
    // Without the ads manager the callback runs at once.
    void ShowNativeAd(const std::string& location, const std::any& view,
                      std::function<void()> onAdShowCompleted);
    // Provider name -> that provider's status table, for every provider in use that reports
    // one; none when none does. Without the ads manager, an empty table.
    std::optional<VariantTable> GetProvidersWaterfallStatus() const;

private:
    VTAds::AdsManager* Manager() const { return m_adsManager.Get(); }

    engine::Ref<VTAds::AdsManager> m_adsManager;
};

} // namespace VTCore
