/*
 * Computes how far back a perspective camera must stand for a box, and tells tall screens from
 * usual ones. Both PositionCamera overloads only build the box, one from object positions and one
 * from whole bounds, and leave the move to MoveToPositionToRenderBounds.
 */
#include "toolkit/cameras/CameraUtils.h"

#include "engine/core/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace DEZarudiza
{

namespace
{
constexpr float kDegToRad = 0.017453292f;
} // namespace

bool CameraUtils::PlayingOnLargeDevice()
{
    const int width = engine::Screen::width();
    // Avoids a division by zero; a screen without width counts as not large. Otherwise 1080 x 2400
    // gives 2.22 and is large, while 1080 x 1920 gives 1.78 and is not.
    if (width <= 0) return false;
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(width) > STANDARD_ASPECT;
}

void CameraUtils::PositionCamera(engine::Camera* camera, const std::vector<engine::GameObject*>& objects,
                                 engine::Vector3 origin, float paddingValue)
{
    engine::Bounds box(origin, engine::Vector3::zero());
    // Null entries are skipped. Only an object's position counts, not its extent, so large objects
    // need padding to cover their size.
    for (const engine::GameObject* object : objects)
        if (object) box.Encapsulate(object->transform()->position());
    MoveToPositionToRenderBounds(camera, paddingValue, box);
}

void CameraUtils::PositionCamera(engine::Camera* camera, const std::vector<engine::Bounds>& bounds,
                                 engine::Vector3 origin, float paddingValue)
{
    engine::Bounds box(origin, engine::Vector3::zero());
    for (const engine::Bounds& bound : bounds)
        box.Encapsulate(bound);
    MoveToPositionToRenderBounds(camera, paddingValue, box);
}

void CameraUtils::MoveToPositionToRenderBounds(engine::Camera* camera, float paddingValue,
                                               engine::Bounds bound)
{
    if (!camera) return;
    const engine::Vector3 size = bound.size();
    const float fov = camera->fieldOfView();
    // Half the padded height over the tangent of half the view angle. A height of 10, padding of 1
    // and 60 degrees give 6 / 0.577, about 10.4 units.
    const float vertical = (2.f * paddingValue + size.y) * 0.5f / std::tan(fov * 0.5f * kDegToRad);
    const float horizontal =
        (2.f * paddingValue + size.x) * 0.5f / std::tan(fov * camera->aspect() * 0.5f * kDegToRad);
    // The larger distance wins, so the more demanding of the two directions sets the position.
    const float distance = std::max(vertical, horizontal);
    engine::Transform* transform = camera->transform();
    // Measured from the centre of the box; its depth along z does not enter the distance.
    transform->SetPosition(bound.center - distance * transform->forward());
}

} // namespace DEZarudiza
