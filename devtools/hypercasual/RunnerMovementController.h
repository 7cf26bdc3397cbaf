#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine
{
class SplineFollower;
class SplinePositioner;
class Transform;
} // namespace engine

namespace Tundrabit
{

// A runner on a spline: the follower leads, the finger steers its lateral offset, the player's
// positioner and body trail it, and the art leans into the steering.
class RunnerMovementController : public engine::Behaviour
{
    ENGINE_COMPONENT(RunnerMovementController, "Tundrabit.RunnerMovementController")
public:
    static constexpr float READY_DELAY = 0.1f;
    static constexpr float PERCENT_LERP_RATE = 5.f;

    engine::Ref<engine::SplineFollower> splineFollower;
    engine::Ref<engine::SplinePositioner> playerSplinePositioner;
    float splineFollowerOffsetLerpSpeed = 0.f;
    float furthestLeftOffset = 0.f;
    float furthestRightOffset = 0.f;
    float horizontalInputSensitivity = 0.f;
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::Transform> playerArtTransform;
    float playerTargetLerpSpeed = 0.f;
    float playerTransformLerpSpeed = 0.f;
    bool rotatePlayerTowardsDirection = false;
    float rotationDeltaXDeadZone = 0.f;
    float rotationSpeed = 0.f;
    float rotationSnapBackSpeed = 0.f;
    float minRotationY = 0.f;
    float maxRotationY = 0.f;
    engine::Vector3 initialMousePos;
    engine::Vector3 lastMousePos;
    bool mouseDown = false;
    bool readyToFollow = false;

    void SetPlayerToRun();
    // Steers by deltaX as the pointer does.
    void ControlMovement(float deltaX);
    // Into [0, 360), then at most maxRotationY when 180 or below, at least 360 + minRotationY above.
    float ClampAngle(float angle) const;

protected:
    void Update() override;

private:
    engine::Routine ReadyLater();
    void FollowPositioner(float dt);
    void Steer(float deltaX, bool pressed, float dt);
    void Lean(float deltaX);
};

} // namespace Tundrabit
