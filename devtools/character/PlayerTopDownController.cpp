/*
 * Turns joystick input into rotation, body velocity and an animator parameter on each fixed step
 * while walking is allowed. The body moves along its own heading rather than the stick's
 * direction, so it curves while it turns.
 */
#include "devtools/character/PlayerTopDownController.h"

#include "engine/packages/controls/OnScreenJoystick.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Tundrabit
{

namespace
{
// A direction too short to face keeps the current facing.
constexpr float MIN_FACING_LENGTH = 1e-6f;
} // namespace

void PlayerTopDownController::Start()
{
    animator = gameObject()->GetComponentInChildren<engine::Animator>();
}

void PlayerTopDownController::FixedUpdate()
{
    if (!canWalk) return;
    engine::Rigidbody* body = rb.Get();
    engine::Animator* anim = animator.Get();
    if (body) body->SetVelocity(engine::Vector3::zero());
    if (anim) anim->SetFloat(Velocity, 0.f);

    const engine::OnScreenJoystick* stick = joystick.Get();
    const float h = stick ? stick->Horizontal() : 0.f;
    const float v = stick ? stick->Vertical() : 0.f;
    const engine::Vector3 target(h, 0.f, v);
    const engine::Vector3 forward = transform()->forward();
    // With the default 0.1, forward (0, 0, 1) and stick (1, 0) give (0.1, 0, 0.9). A centred stick
    // only shortens the vector, so the facing holds.
    const engine::Vector3 facing = forward + (target - forward) * std::clamp(smoothRotationSpeed, 0.f, 1.f);
    if (facing.magnitude() > MIN_FACING_LENGTH)
        transform()->SetRotation(engine::Quaternion::LookRotation(facing));

    if (!body) return;
    const float k = std::sqrt(h * h + v * v) * speed;
    // Read again because the rotation above has changed it.
    const engine::Vector3 heading = transform()->forward();
    body->SetVelocity(engine::Vector3(heading.x * k, body->velocity().y, heading.z * k));
    if (anim) anim->SetFloat(Velocity, body->velocity().magnitude());
}

void PlayerTopDownController::SetCantWalk()
{
    canWalk = false;
    // FixedUpdate returns early once canWalk is false, so the walking value would otherwise stay
    // in the animator.
    if (engine::Animator* anim = animator.Get()) anim->SetFloat(Velocity, 0.f);
    if (engine::Rigidbody* body = rb.Get()) body->SetVelocity(engine::Vector3(0.f, body->velocity().y, 0.f));
}

void PlayerTopDownController::SetFloatAnim(int id, float value)
{
    if (engine::Animator* anim = animator.Get()) anim->SetFloat(id, value);
}

} // namespace Tundrabit
