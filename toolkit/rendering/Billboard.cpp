/*
 * Each LateUpdate turns the object with LookAt and then, if asked, sets its scale from the size
 * GetHandleSize gives for its position. The turn needs a main camera; the scaling runs without
 * one, on the fallback size. The handle matrix is static, so one value serves every billboard
 * until the reset hook restores identity.
 */
#include "toolkit/rendering/Billboard.h"

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <limits>

namespace DEZarudiza
{

engine::Matrix4x4 Billboard::s_handlesMatrix = engine::Matrix4x4::identity();

namespace
{
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { Billboard::s_handlesMatrix = engine::Matrix4x4::identity(); }), true);
} // namespace

float Billboard::GetHandleSize(const engine::Vector3& worldPosition)
{
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return NO_CAMERA_SIZE;
    const engine::Vector3 position = s_handlesMatrix.MultiplyPoint(worldPosition);
    const engine::Transform* view = camera->transform();
    const engine::Vector3 eye = view->position();
    // Depth is measured along the view direction, not as distance, so objects on one plane
    // parallel to the screen get equal sizes.
    const float z = engine::Vector3::Dot(position - eye, view->forward());
    const engine::Vector3 a =
        camera->WorldToScreenPoint(eye + view->TransformDirection(engine::Vector3(0.f, 0.f, z)));
    const engine::Vector3 b =
        camera->WorldToScreenPoint(eye + view->TransformDirection(engine::Vector3(1.f, 0.f, z)));
    // If one world unit spans 40 pixels at this depth, the size is 80 / 40 = 2. The lower bound
    // keeps the division finite when both points fall on one pixel position.
    return HANDLE_PIXELS / std::max((a - b).magnitude(), 1e-4f);
}

void Billboard::LateUpdate()
{
    engine::Camera* camera = engine::Camera::main();
    engine::Transform* self = transform();
    if (camera)
    {
        const engine::Vector3 eye = camera->transform()->position();
        engine::Vector3 target = eye;
        if (m_faceToCameraPlane)
        {
            const engine::Vector3 forward = camera->transform()->forward();
            const float squared = engine::Vector3::Dot(forward, forward);
            engine::Vector3 offset = self->position() - eye;
            // The offset's part along the camera's forward axis is dropped: every such billboard then
            // faces the camera's plane and stays parallel to the others.
            if (squared >= std::numeric_limits<float>::epsilon())
                offset = offset - forward * (engine::Vector3::Dot(offset, forward) / squared);
            // With the eye at the origin, forward (0, 0, 1) and the object at (3, 2, 10), the
            // target is (3, 2, 0), straight back along the view axis.
            target = eye + offset;
        }
        self->LookAt(target);
        if (m_flipForward)
            self->SetRotation(
                engine::Quaternion::LookRotation(-self->forward(), self->rotation() * engine::Vector3::up()));
    }
    if (m_useHandleSize)
        self->SetLocalScale(engine::Vector3::one() * (GetHandleSize(self->position()) * m_handleSizeScale));
}

} // namespace DEZarudiza
