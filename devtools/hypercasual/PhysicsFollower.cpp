/*
 * Chases a target by writing velocities instead of poses. Each physics step turns the remaining
 * gap in position and rotation into the velocities that would close it within that step, then
 * scales them by the strengths.
 */
#include "devtools/hypercasual/PhysicsFollower.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tundrabit
{

namespace
{
// The rotation as an angle in degrees (0..360) about a unit axis.
void ToAngleAxis(engine::Quaternion q, float& angle, engine::Vector3& axis)
{
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length > 0.f)
    {
        q.x /= length;
        q.y /= length;
        q.z /= length;
        q.w /= length;
    }
    // Rounding can leave w just beyond 1, where acos and the square root below would give NaN.
    const float w = std::clamp(q.w, -1.f, 1.f);
    angle = 2.f * std::acos(w) * engine::Mathf::Rad2Deg;
    const float s = std::sqrt(1.f - w * w);
    // With almost no rotation the axis is undefined and the division would blow up, so the x axis
    // is used instead.
    axis = s < 1e-6f ? engine::Vector3(1, 0, 0) : engine::Vector3(q.x / s, q.y / s, q.z / s);
}
} // namespace

void PhysicsFollower::Awake()
{
    if (!rb.Get()) rb = GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = rb.Get())
    {
        // Gravity would otherwise pull the body away from the velocity set in each step.
        body->SetUseGravity(false);
        body->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
    }
}

void PhysicsFollower::FixedUpdate()
{
    engine::Transform* goal = target.Get();
    engine::Rigidbody* body = rb.Get();
    const float dt = engine::Time::fixedDeltaTime();
    if (!goal || !body || dt <= 0.f) return;
    // At a step of 1/90 second the exponent is 1, so a strength of 0.5 closes half the gap; a
    // strength of 1 closes all of it at any step length.
    body->SetVelocity((goal->position() - transform()->position()) / dt *
                      std::pow(positionStrength, dt * 90.f));
    const engine::Quaternion difference =
        goal->rotation() * engine::Quaternion::Inverse(transform()->rotation());
    float angle = 0.f;
    engine::Vector3 axis;
    ToAngleAxis(difference, angle, axis);
    // Takes the short way round: 350 degrees becomes -10 about the same axis.
    if (angle > 180.f) angle -= 360.f;
    if (angle != 0.f)
        body->SetAngularVelocity(axis * (angle * std::numbers::pi_v<float> / 180.f) / dt *
                                 std::pow(rotationStrength, dt * 90.f));
}

} // namespace Tundrabit
