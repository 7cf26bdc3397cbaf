#pragma once

#include "ads/systems/AdSystemBanners.h"
#include "ads/systems/AdSystemInterstitialsDelegate.h"
#include "ads/systems/AdSystemNative.h"
#include "ads/systems/AdSystemRewardVideos.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class GameObject;
} // namespace engine

namespace VTAds
{

// The scene holder of the ad pop-up templates, handed to every ad system as its delegate.
class AdsInterface : public engine::Behaviour,
                     public AdSystemRewardVideos::IDelegate,
                     public AdSystemInterstitialsDelegate,
                     public AdSystemBanners::IDelegate,
                     public AdSystemNative::IDelegate
{
    ENGINE_COMPONENT(AdsInterface, "VTAds.AdsInterface")
public:
    // Editor values: prefab paths of the templates, and the scene's native view.
    std::string m_prefabRewardAdBlocker;
    std::string m_prefabInterstitialClear;
    std::string m_prefabBannerBackground;
    std::string m_prefabAdBreakPopup;
    engine::Ref<engine::GameObject> m_nativeViewObject;

    std::string GetRewardAdBlocker() override { return m_prefabRewardAdBlocker; }
    std::string GetInterstitialClearPrefab() override { return m_prefabInterstitialClear; }
    std::string GetAdBreakPopup() override { return m_prefabAdBreakPopup; }
    std::string GetBannerBackgroundPrefab() override { return m_prefabBannerBackground; }
    engine::GameObject* GetNativeView() override { return m_nativeViewObject.Get(); }
};

} // namespace VTAds
