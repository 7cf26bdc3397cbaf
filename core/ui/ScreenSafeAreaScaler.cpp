/*
 * Fits its rect to the screen's safe area and, if set to, lifts the bottom edge above the ad
 * banners. The first fit happens in Start; with dynamic adjustment, each change of banner status
 * repeats it from the current screen values, so banner heights do not add up.
 */
#include "core/ui/ScreenSafeAreaScaler.h"

#include "ads/AdEvents.h"
#include "ads/AdsAccess.h"
#include "core/ui/SafeAreaFit.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace VTCore
{
namespace
{
// Rejects areas that are not finite, are empty or reach past a screen edge; the caller then uses
// the whole screen.
bool InsideScreen(const engine::Rect& r, float width, float height)
{
    const bool finite =
        std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
    return finite && r.width > 0.f && r.height > 0.f && r.xMin() >= 0.f && r.yMin() >= 0.f &&
           r.xMax() <= width && r.yMax() <= height;
}
} // namespace

// The subscription token is left out, so a copy does not hold, and later remove, the subscription
// of its source.
ScreenSafeAreaScaler::ScreenSafeAreaScaler(const ScreenSafeAreaScaler& other)
    : engine::Behaviour(other), m_adjustBottomToBanners(other.m_adjustBottomToBanners),
      m_adjustToBannersDynamically(other.m_adjustToBannersDynamically)
{
}

void ScreenSafeAreaScaler::Awake()
{
    // The banner event matters just when the bottom follows the banners dynamically; otherwise the
    // fit from Start stands.
    if (!m_adjustBottomToBanners || !m_adjustToBannersDynamically) return;
    engine::Ref<ScreenSafeAreaScaler> self(this);
    m_bannersToken = VTAds::AdEvents::OnBannersStatusChangedEvent.Add(
        [self]
        {
            if (ScreenSafeAreaScaler* scaler = self.Get()) scaler->UpdateSafeArea();
        });
}

void ScreenSafeAreaScaler::OnDestroy()
{
    if (m_bannersToken) VTAds::AdEvents::OnBannersStatusChangedEvent.Remove(m_bannersToken);
    m_bannersToken = {};
}

void ScreenSafeAreaScaler::Start()
{
    UpdateSafeArea();
}

bool ScreenSafeAreaScaler::ShouldAdjustToBanners() const
{
    if (!m_adjustBottomToBanners) return false;
    // Without dynamic adjustment the banner height is reserved even while banner ads are disabled.
    if (!m_adjustToBannersDynamically) return true;
    Zirodadu::AdsAccess* ads = Zirodadu::Ads();
    return ads && ads->GetBannerAdsEnabled();
}

void ScreenSafeAreaScaler::UpdateSafeArea()
{
    engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The sizes are divisors when the anchors are worked out, so zero must not get through.
    if (!rect || width <= 0.f || height <= 0.f) return;
    engine::Rect r = engine::Screen::safeArea();
    if (!InsideScreen(r, width, height)) r = engine::Rect(0.f, 0.f, width, height);
    if (ShouldAdjustToBanners())
    {
        Zirodadu::AdsAccess* ads = Zirodadu::Ads();
        const float banner = ads ? ads->GetBannersHeight() : 0.f;
        // Raising the bottom and cutting the height by the same amount keeps the top edge in
        // place. On a screen 1000 high with a full safe area, a banner of 100 gives y 100 and
        // height 900, so the vertical anchors run from 0.1 to 1.
        r.y += banner;
        r.height -= banner;
    }
    SafeAreaFit::Apply(*rect, r, width, height);
}

} // namespace VTCore
