#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

#include <vector>

namespace engine
{
class Camera;
class GameObject;
} // namespace engine

namespace DEZarudiza
{

// Framing with a camera and the test for tall screens.
class CameraUtils
{
public:
    // Height over width of the usual phone screen.
    static constexpr float STANDARD_ASPECT = 1.8f;

    // Taller than the usual phone screen, strictly.
    static bool PlayingOnLargeDevice();
    // Frames a box that grows from a point at `origin` to take in every object's position (or
    // every box), so the origin is always in view.
    static void PositionCamera(engine::Camera* camera, const std::vector<engine::GameObject*>& objects,
                               engine::Vector3 origin, float paddingValue);
    static void PositionCamera(engine::Camera* camera, const std::vector<engine::Bounds>& bounds,
                               engine::Vector3 origin, float paddingValue);
    // Moves the camera back along its forward direction until the box, with a margin of
    // `paddingValue` on each side, fills the view; the orientation stays.
    static void MoveToPositionToRenderBounds(engine::Camera* camera, float paddingValue,
                                             engine::Bounds bound);
};

} // namespace DEZarudiza
