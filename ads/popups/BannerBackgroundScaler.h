#pragma once

#include "engine/scene/Component.h"

namespace VTAds
{

// Sizes its rectangle to the banners' height at start, keeping its width.
class BannerBackgroundScaler : public engine::Behaviour
{
    ENGINE_COMPONENT(BannerBackgroundScaler, "VTAds.BannerBackgroundScaler")
public:
    void UpdateHeight();
    void Start() override { UpdateHeight(); }
};

// The mediation banner's own background object, which the ad layer never shows: it hides its
// object at start, whenever it is enabled, and when asked.
class MediationBannerBackgroundCtrl : public engine::Behaviour
{
    ENGINE_COMPONENT(MediationBannerBackgroundCtrl, "VTAds.MediationBannerBackgroundCtrl")
public:
    void TryDisableBackground();
    void Start() override { TryDisableBackground(); }
    void OnEnable() override { TryDisableBackground(); }
};

// Marks the platform's ad icon in a layout.
class AndroidAdIcon : public engine::Behaviour
{
    ENGINE_COMPONENT(AndroidAdIcon, "VTAds.AndroidAdIcon")
};

} // namespace VTAds
