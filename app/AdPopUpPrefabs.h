#pragma once

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace Tazzaroll
{

// The ad layer's templates, registered as prefabs by resource path: the reward-ad blocker, the
// clear pop-up, the ad-break pop-up and the banner background; and the scene's native ad view.
class AdPopUpPrefabs
{
public:
    static constexpr const char* REWARD_AD_BLOCKER_PATH = "Ads/RewardAdBlocker";
    static constexpr const char* INTERSTITIAL_CLEAR_PATH = "Ads/ClearInterstitialPopUp";
    static constexpr const char* AD_BREAK_POPUP_PATH = "Ads/AdBreakPopup";
    static constexpr const char* BANNER_BACKGROUND_PATH = "Ads/BannerBackground";

    static void Register();

    static void BuildRewardAdBlocker(engine::GameObject& root);
    static void BuildClearInterstitialPopUp(engine::GameObject& root);
    static void BuildAdBreakPopup(engine::GameObject& root);
    static void BuildBannerBackground(engine::GameObject& root);
    // The view a native ad is shown into: a card at the bottom of the screen, hidden until an ad
    // fills it.
    static engine::GameObject* BuildNativeView(engine::Transform* parent);
};

} // namespace Tazzaroll
