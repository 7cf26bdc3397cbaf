#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine
{
class Canvas;
class Image;
class RectTransform;
class Sprite;
} // namespace engine

namespace VTCore
{

// On a scene's main UI canvas: can make it the core canvas at start, and fits its content
// into the screen's safe area, optionally above the bottom banner.
class VantoroCanvas : public engine::Behaviour
{
    ENGINE_COMPONENT(VantoroCanvas, "VTCore.VantoroCanvas")
public:
    // Editor values.
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::Image> m_backgroundImage;
    std::shared_ptr<const engine::Sprite> m_bgSprite;
    bool m_useTopSafeArea = true;
    bool m_useBottomSafeArea = true;
    bool m_adjustBottomToBanners = false;
    bool m_adjustToBannersDynamically = false;
    bool m_overrideCanvas = false;
    // Replaced at start by the canvas's rectangle when there is a canvas.
    engine::Ref<engine::RectTransform> m_rect;

    VantoroCanvas() = default;
    VantoroCanvas(const VantoroCanvas& other);

    void UpdateSafeArea();
    bool ShouldAdjustToBanners() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken m_bannersToken;
};

} // namespace VTCore
