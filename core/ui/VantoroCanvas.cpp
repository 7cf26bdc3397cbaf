#include "core/ui/VantoroCanvas.h"

#include "ads/AdEvents.h"
#include "ads/AdsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/ui/SafeAreaFit.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace VTCore
{

VantoroCanvas::VantoroCanvas(const VantoroCanvas& other)
    : engine::Behaviour(other), m_canvas(other.m_canvas), m_backgroundImage(other.m_backgroundImage),
      m_bgSprite(other.m_bgSprite), m_useTopSafeArea(other.m_useTopSafeArea),
      m_useBottomSafeArea(other.m_useBottomSafeArea), m_adjustBottomToBanners(other.m_adjustBottomToBanners),
      m_adjustToBannersDynamically(other.m_adjustToBannersDynamically),
      m_overrideCanvas(other.m_overrideCanvas), m_rect(other.m_rect)
{
}

void VantoroCanvas::Awake()
{
    if (!m_adjustBottomToBanners || !m_adjustToBannersDynamically) return;
    engine::Ref<VantoroCanvas> self(this);
    m_bannersToken = VTAds::AdEvents::OnBannersStatusChangedEvent.Add(
        [self]
        {
            if (VantoroCanvas* canvas = self.Get()) canvas->UpdateSafeArea();
        });
}

void VantoroCanvas::OnDestroy()
{
    if (m_bannersToken) VTAds::AdEvents::OnBannersStatusChangedEvent.Remove(m_bannersToken);
    m_bannersToken = {};
}

void VantoroCanvas::Start()
{
    if (engine::Canvas* canvas = m_canvas.Get()) m_rect = canvas->rectTransform();
    if (m_overrideCanvas)
        if (Zirodadu::CoreAccess* core = Zirodadu::Core()) core->SetCanvas(m_canvas.Get());
    if (engine::Image* image = m_backgroundImage.Get())
    {
        if (m_bgSprite)
            image->SetSprite(m_bgSprite);
        else
            image->gameObject()->SetActive(false);
    }
    UpdateSafeArea();
}

bool VantoroCanvas::ShouldAdjustToBanners() const
{
    if (!m_adjustBottomToBanners || !m_useBottomSafeArea) return false;
    if (!m_adjustToBannersDynamically) return true;
    Zirodadu::AdsAccess* ads = Zirodadu::Ads();
    return ads && ads->GetBannerAdsEnabled();
}

void VantoroCanvas::UpdateSafeArea()
{
    engine::RectTransform* rect = m_rect.Get();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    engine::Rect r = engine::Screen::safeArea();
    // A zero-sized screen has no fractions to anchor to.
    if (!rect || height == 0.f || width == 0.f || std::isnan(r.yMin())) return;
    if (!m_useTopSafeArea) r.height += height - r.yMax();
    if (!m_useBottomSafeArea)
    {
        const float bottom = r.y;
        r.x = 0.f;
        r.y = 0.f;
        r.height += bottom;
    }
    if (ShouldAdjustToBanners())
    {
        Zirodadu::AdsAccess* ads = Zirodadu::Ads();
        const float banner = ads ? ads->GetBannersHeight() : 0.f;
        r.y += banner;
        r.height -= banner;
    }
    SafeAreaFit::Apply(*rect, r, width, height);
}

} // namespace VTCore
