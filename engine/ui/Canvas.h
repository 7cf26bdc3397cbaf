#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine
{

class Camera;
class RectTransform;

enum class RenderMode
{
    ScreenSpaceOverlay,
    ScreenSpaceCamera,
    WorldSpace,
};

// The root of a UI tree. A root canvas in a screen-space mode covers the screen: its
// rectangle is the screen size divided by the scale factor of its CanvasScaler, scaled
// back up and centred on the screen, so its elements' world coordinates are screen pixels.
// Overlay canvases lie above camera canvases; within each, a higher sorting order lies
// above a lower one. A nested canvas takes its parent's order unless it overrides sorting.
// World-space canvases need a camera projection and take no pointer input here.
class Canvas final : public Behaviour
{
    ENGINE_COMPONENT(Canvas, "Canvas")
public:
    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode);

    // The camera of a camera-mode canvas (not owned; reads null once destroyed). Templates
    // so that only callers that use a camera need its definition.
    template <typename C = Camera> C* worldCamera() const { return static_cast<C*>(m_worldCamera.Get()); }
    template <typename C = Camera> void SetWorldCamera(C* camera) { m_worldCamera = Ref<Object>(camera); }

    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool value) { m_overrideSorting = value; }
    bool pixelPerfect() const { return m_pixelPerfect; }
    void SetPixelPerfect(bool value) { m_pixelPerfect = value; }

    bool isRootCanvas() const;
    // The outermost canvas above (or this one).
    Canvas* rootCanvas() const;
    // The canvas whose sorting order applies to this one's contents: the nearest one,
    // going up, that is a root or overrides sorting.
    const Canvas* sortingCanvas() const;
    // The root canvas's CanvasScaler factor (1 without a scaler).
    float scaleFactor() const;

    RectTransform* rectTransform() const;
    // Fits a screen-space root's rectangle to the screen; called whenever the rectangle is
    // read, so screen changes show at once.
    void UpdateRootRect();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Counts the canvases that came (woke), went or were switched on or off, so that answers kept
    // for the graphics below them can tell they still hold. While a graphic is active so is every
    // object above it, so each such change there passes through one of these callbacks.
    static std::uint64_t raycastRevision() { return s_raycastRevision; }

private:
    static inline std::uint64_t s_raycastRevision = 1;
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Object> m_worldCamera;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    bool m_pixelPerfect = false;
    bool m_updating = false;
};

} // namespace engine
