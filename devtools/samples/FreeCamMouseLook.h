#pragma once

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace Tundrabit
{

// A free camera turned by the pointer: each enabled axis averages this frame's and the last
// frame's input, wraps its angle into [-360, 360] once and clamps it to its limits.
class FreeCamMouseLook : public engine::Behaviour
{
    ENGINE_COMPONENT(FreeCamMouseLook, "Tundrabit.FreeCamMouseLook")
public:
    enum class RotationAxes
    {
        MouseXAndY = 0,
        MouseX = 1,
        MouseY = 2,
    };

    static constexpr const char* AXIS_X = "Mouse X";
    static constexpr const char* AXIS_Y = "Mouse Y";

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 5.f;
    float sensitivityY = 5.f;
    float minimumX = -360.f;
    float maximumX = 360.f;
    float minimumY = -60.f;
    float maximumY = 60.f;
    float xInput = 0.f;
    float yInput = 0.f;
    float xInputOld = 0.f;
    float yInputOld = 0.f;
    float averageXInput = 0.f;
    float averageYInput = 0.f;
    float rotationX = 0.f;
    float rotationY = 0.f;
    engine::Quaternion originalRotation = engine::Quaternion::identity();

    // Into [-360, 360] by one turn at most, then clamped.
    static float ClampAngle(float angle, float min, float max);

protected:
    void Start() override;
    void Update() override;
};

} // namespace Tundrabit
