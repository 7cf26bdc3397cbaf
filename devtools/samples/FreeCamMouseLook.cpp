/*
 * Turns an object from pointer movement: Start stores the local rotation, and Update rebuilds the
 * rotation from it and the accumulated angles, overwriting whatever else has turned the object.
 */
#include "devtools/samples/FreeCamMouseLook.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Tundrabit
{

// With limits of -360 and 360, an angle of 365 becomes 5, while 725 becomes 365 and is then
// clamped to 360.
float FreeCamMouseLook::ClampAngle(float angle, float min, float max)
{
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return std::clamp(angle, min, max);
}

void FreeCamMouseLook::Start()
{
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetFreezeRotation(true);
    originalRotation = transform()->localRotation();
}

void FreeCamMouseLook::Update()
{
    const bool turnX = axes != RotationAxes::MouseY;
    const bool turnY = axes != RotationAxes::MouseX;
    engine::Quaternion rotation = originalRotation;
    if (turnX)
    {
        xInputOld = xInput;
        xInput = engine::Input::GetAxis(AXIS_X) * sensitivityX;
        averageXInput = (xInput + xInputOld) * 0.5f;
        // The clamped angle is what gets stored, so movement past a limit is not saved up and
        // turning back needs no unwinding.
        rotationX = ClampAngle(rotationX + averageXInput, minimumX, maximumX);
        rotation = rotation * engine::Quaternion::AngleAxis(rotationX, engine::Vector3::up());
    }
    if (turnY)
    {
        yInputOld = yInput;
        yInput = engine::Input::GetAxis(AXIS_Y) * sensitivityY;
        averageYInput = (yInput + yInputOld) * 0.5f;
        rotationY = ClampAngle(rotationY + averageYInput, minimumY, maximumY);
        // Quaternion products depend on order: the up turn stands before the left turn.
        rotation = rotation * engine::Quaternion::AngleAxis(rotationY, engine::Vector3::left());
    }
    transform()->SetLocalRotation(rotation);
}

} // namespace Tundrabit
