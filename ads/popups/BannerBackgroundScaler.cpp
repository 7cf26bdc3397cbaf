/*
 * Fits a background rectangle to the height the ad system reports, or to 0 without an ad system,
 * and switches the mediation banner's own background object off.
 */
#include "ads/popups/BannerBackgroundScaler.h"

#include "ads/AdsAccess.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace VTAds
{

void BannerBackgroundScaler::UpdateHeight()
{
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    auto* ads = VTCore::Zirodadu::Ads();
    const float height = ads ? ads->GetBannersHeight() : 0.f;
    rect->SetSizeDelta(engine::Vector2(rect->sizeDelta().x, height));
}

void MediationBannerBackgroundCtrl::TryDisableBackground()
{
    gameObject()->SetActive(false);
}

} // namespace VTAds
