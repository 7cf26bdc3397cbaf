#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine
{
class Camera;
class Canvas;
} // namespace engine

namespace VTGameCore
{

// Conversions between world, viewport, screen and canvas positions; canvas positions are
// measured from the canvas centre in canvas units (the canvas rectangle's size delta).
class CanvasPositioningExtensions
{
public:
    // Without a camera the main camera is used; none at all answers the canvas centre.
    static engine::Vector3 WorldToCanvasPosition(const engine::Canvas* canvas, engine::Vector3 worldPosition,
                                                 const engine::Camera* camera = nullptr);
    static engine::Vector3 ViewportToCanvasPosition(const engine::Canvas* canvas, engine::Vector3 viewport);
    static engine::Vector3 ScreenToCanvasPosition(const engine::Canvas* canvas, engine::Vector3 screen);
    static engine::Vector3 CanvasToViewportPosition(const engine::Canvas* canvas,
                                                    engine::Vector2 canvasPosition, float z);
    static engine::Vector3 CanvasToWorldPosition(const engine::Canvas* canvas, engine::Vector2 canvasPosition,
                                                 float z, const engine::Camera* camera);
    static engine::Vector3 GetRandomVisableWorldPoint(float zPos);
};

} // namespace VTGameCore
