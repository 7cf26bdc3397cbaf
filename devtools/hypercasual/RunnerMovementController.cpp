/*
 * Steers a runner along a spline through a chain of trailing parts. Each Update first draws the
 * player's positioner and body towards the follower, then turns pointer movement into the
 * follower's sideways offset, and last leans the art if that is switched on. The trailing parts
 * therefore see a frame's steering one Update later. SetPlayerToRun starts the trailing after a
 * short delay, while steering already works before it.
 */
#include "devtools/hypercasual/RunnerMovementController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/packages/splines/SplineFollower.h"
#include "engine/packages/splines/SplinePositioner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/TimeManager.h"

#include <algorithm>
#include <cmath>

namespace Tundrabit
{

namespace
{
// The café's frame time, or the engine's where no café runs.
float CafeDeltaTime()
{
    if (const Tazzaroll::TimeManager* time = Tazzaroll::TimeManager::instance.Get()) return time->deltaTime;
    return engine::Time::deltaTime();
}
} // namespace

void RunnerMovementController::SetPlayerToRun()
{
    engine::SplineFollower* follower = splineFollower.Get();
    engine::SplinePositioner* positioner = playerSplinePositioner.Get();
    if (!follower || !positioner) return;
    // Puts the positioner level with the follower along the spline; whatever the follower gains
    // during the delay is caught up gradually in FollowPositioner.
    positioner->SetPercent(follower->percent());
    positioner->transform()->SetRotation(follower->transform()->rotation());
    StartCoroutine(ReadyLater());
}

engine::Routine RunnerMovementController::ReadyLater()
{
    co_yield engine::WaitForSeconds{READY_DELAY};
    readyToFollow = true;
}

// With limits of -30 and 30, an angle of 50 gives 30, while -50 wraps to 310 and gives 330, the
// same direction as -30. The upper branch relies on minRotationY being zero or negative.
float RunnerMovementController::ClampAngle(float angle) const
{
    angle = engine::Mathf::Repeat(angle, 360.f);
    if (angle <= 180.f) return std::min(angle, maxRotationY);
    return std::max(angle, 360.f + minRotationY);
}

void RunnerMovementController::Update()
{
    const float dt = engine::Time::deltaTime();
    if (readyToFollow) FollowPositioner(dt);

    const bool pressed = engine::Input::GetMouseButton(0);
    const engine::Vector3 pointer = engine::Input::mousePosition();
    float deltaX = 0.f;
    // Here mouseDown still tells of the previous frame, so the first frame of a press yields 0
    // instead of a jump from the old pointer position. It and lastMousePos must be updated after
    // this.
    if (pressed && mouseDown) deltaX = pointer.x - lastMousePos.x;
    if (engine::Input::GetMouseButtonDown(0)) initialMousePos = pointer;
    mouseDown = pressed;
    lastMousePos = pointer;
    Steer(deltaX, pressed, dt);
    if (rotatePlayerTowardsDirection) Lean(deltaX);
}

void RunnerMovementController::FollowPositioner(float dt)
{
    engine::SplineFollower* follower = splineFollower.Get();
    engine::SplinePositioner* positioner = playerSplinePositioner.Get();
    if (!follower || !positioner) return;
    // A frame of 0.1 seconds covers half the gap; the cap at 1 keeps frames longer than 0.2
    // seconds from overshooting the follower.
    const double t = std::min(1.f, dt * PERCENT_LERP_RATE);
    positioner->SetPercent(positioner->percent() + (follower->percent() - positioner->percent()) * t);
    positioner->transform()->SetRotation(follower->transform()->rotation());
    // The offset moves at a constant speed, unlike the percent, which closes a share of what
    // remains.
    positioner->SetOffset(engine::Vector3::MoveTowards(positioner->offset(), follower->motionOffset(),
                                                       dt * playerTargetLerpSpeed));
    if (engine::Transform* player = playerTransform.Get())
    {
        const float k = std::min(1.f, dt * playerTransformLerpSpeed);
        player->SetPositionAndRotation(
            engine::Vector3::Lerp(player->position(), positioner->transform()->position(), k),
            engine::Quaternion::Slerp(player->rotation(), positioner->transform()->rotation(), k));
    }
}

// Steers only while the button is held, otherwise taking the release branch. It runs in addition
// to the Steer call in Update, so a frame with both can move the offset by two steps.
void RunnerMovementController::ControlMovement(float deltaX)
{
    Steer(deltaX, engine::Input::GetMouseButton(0), engine::Time::deltaTime());
}

void RunnerMovementController::Steer(float deltaX, bool pressed, float dt)
{
    engine::SplineFollower* follower = splineFollower.Get();
    if (!follower) return;
    const engine::Vector3 offset = follower->motionOffset();
    const float step = dt * splineFollowerOffsetLerpSpeed;
    // On release the follower's offset heads back to where the positioner has got to, so the
    // runner stops drifting instead of finishing the swipe. Only x is stepped; y takes the
    // positioner's value at once.
    if (!pressed || engine::Input::GetMouseButtonUp(0))
    {
        const engine::SplinePositioner* positioner = playerSplinePositioner.Get();
        const engine::Vector3 back = positioner ? positioner->offset() : engine::Vector3::zero();
        follower->SetMotionOffset(
            engine::Vector3(engine::Mathf::MoveTowards(offset.x, back.x, step), back.y, offset.z));
        return;
    }
    // From offset 1, a sensitivity of 0.01 and a deltaX of 50 aim at 1.5; a step of 0.2 then
    // reaches 1.2, and the remaining 0.3 is not carried over. The left limit must not exceed the
    // right one, as clamp requires.
    const float target =
        std::clamp(offset.x + horizontalInputSensitivity * deltaX, furthestLeftOffset, furthestRightOffset);
    const engine::Vector2 moved =
        engine::Vector2::MoveTowards(engine::Vector2(offset.x, offset.y), engine::Vector2(target, 0.f), step);
    follower->SetMotionOffset(engine::Vector3(moved.x, moved.y, offset.z));
}

void RunnerMovementController::Lean(float deltaX)
{
    engine::Transform* art = playerArtTransform.Get();
    if (!art) return;
    // Yaw grows with pointer distance, not with time. A dead zone of 0 lets even a still pointer
    // in here, so the snap-back below needs a value above 0.
    if (std::abs(deltaX) >= rotationDeltaXDeadZone)
    {
        engine::Vector3 euler = art->localRotation().eulerAngles();
        euler.y = ClampAngle(euler.y + rotationSpeed * deltaX);
        art->SetLocalRotation(engine::Quaternion::Euler(euler));
        return;
    }
    // The snap-back runs on the café's clock where there is one, unlike the steering, which uses
    // the engine's.
    art->SetLocalRotation(engine::Quaternion::RotateTowards(
        art->localRotation(), engine::Quaternion::identity(), rotationSnapBackSpeed * CafeDeltaTime()));
}

} // namespace Tundrabit
