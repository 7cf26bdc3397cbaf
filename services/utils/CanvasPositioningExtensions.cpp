/*
 * Converts positions by way of the viewport, where 0 to 1 spans the screen and 0.5 is the middle.
 * World and screen positions are first turned into viewport ones and then scaled by the canvas
 * size; the way back divides by that size and hands the result to the camera. A missing canvas or
 * rectangle counts as size zero, which the helpers turn into defined results instead of a division
 * by zero.
 */
#include "services/utils/CanvasPositioningExtensions.h"

#include "engine/core/Screen.h"
#include "engine/math/Random.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace VTGameCore
{

namespace
{
engine::Vector2 CanvasSize(const engine::Canvas* canvas)
{
    if (!canvas) return engine::Vector2{};
    const auto* rect = canvas->gameObject()->GetComponent<engine::RectTransform>();
    return rect ? rect->sizeDelta() : engine::Vector2{};
}

// Gives 0 for a zero size, so no infinity or NaN reaches the positions built from it.
float Ratio(float value, float size)
{
    return size != 0.f ? value / size : 0.f;
}
} // namespace

engine::Vector3 CanvasPositioningExtensions::WorldToCanvasPosition(const engine::Canvas* canvas,
                                                                   engine::Vector3 worldPosition,
                                                                   const engine::Camera* camera)
{
    // The main camera stands in only in this direction; CanvasToWorldPosition answers the world
    // origin when it gets no camera.
    if (!camera) camera = engine::Camera::main();
    if (!camera) return engine::Vector3::zero();
    return ViewportToCanvasPosition(canvas, camera->WorldToViewportPoint(worldPosition));
}

engine::Vector3 CanvasPositioningExtensions::ViewportToCanvasPosition(const engine::Canvas* canvas,
                                                                      engine::Vector3 viewport)
{
    const engine::Vector2 size = CanvasSize(canvas);
    // Subtracting 0.5 moves the origin to the centre. On a 1000 by 500 canvas, viewport (0.75,
    // 0.5) becomes (250, 0). The incoming z is dropped.
    return engine::Vector3((viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y, 0.f);
}

engine::Vector3 CanvasPositioningExtensions::ScreenToCanvasPosition(const engine::Canvas* canvas,
                                                                    engine::Vector3 screen)
{
    return ViewportToCanvasPosition(
        canvas, engine::Vector3(Ratio(screen.x, static_cast<float>(engine::Screen::width())),
                                Ratio(screen.y, static_cast<float>(engine::Screen::height())), 0.f));
}

engine::Vector3 CanvasPositioningExtensions::CanvasToViewportPosition(const engine::Canvas* canvas,
                                                                      engine::Vector2 canvasPosition, float z)
{
    const engine::Vector2 size = CanvasSize(canvas);
    // Inverse of ViewportToCanvasPosition: on a 1000 by 500 canvas, (250, -125) gives (0.75,
    // 0.25). With a zero canvas size both axes fall back to 0.5, the middle of the view. The z is
    // passed through untouched.
    return engine::Vector3(0.5f + Ratio(canvasPosition.x, size.x), 0.5f + Ratio(canvasPosition.y, size.y), z);
}

engine::Vector3 CanvasPositioningExtensions::CanvasToWorldPosition(const engine::Canvas* canvas,
                                                                   engine::Vector2 canvasPosition, float z,
                                                                   const engine::Camera* camera)
{
    if (!camera) return engine::Vector3::zero();
    return camera->ViewportToWorldPoint(CanvasToViewportPosition(canvas, canvasPosition, z));
}

engine::Vector3 CanvasPositioningExtensions::GetRandomVisableWorldPoint(float zPos)
{
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Vector3(0.f, 0.f, zPos);
    const float x = engine::Random::value();
    const float y = engine::Random::value();
    engine::Vector3 point = camera->ViewportToWorldPoint(engine::Vector3(x, y, 0.f));
    // The camera only decides x and y; its z is replaced, so the result lies exactly on the plane
    // the caller asked for.
    point.z = zPos;
    return point;
}

} // namespace VTGameCore
