/*
 * Collects forces, torques and target poses between steps and turns them into motion in Integrate,
 * which PhysicsSystem calls before it looks for contacts. Lasting forces wait in the acceleration
 * sums and are scaled by the time step; sudden ones wait in the velocity-change sums and are not.
 * Integrate empties these sums for a moving body, so a steady push has to be added again for every
 * step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Transform.h"

namespace engine
{
namespace
{
Vector3 Frozen(Vector3 v, int constraints, int xFlag, int yFlag, int zFlag)
{
    if (constraints & xFlag) v.x = 0.0f;
    if (constraints & yFlag) v.y = 0.0f;
    if (constraints & zFlag) v.z = 0.0f;
    return v;
}
} // namespace

void Rigidbody::OnAttached()
{
    Engine::Instance().System<PhysicsSystem>().Add(this);
}

void Rigidbody::SetIsKinematic(bool kinematic)
{
    m_isKinematic = kinematic;
    if (kinematic)
    {
        // Pushes still waiting are dropped, so they do not act once the body is released; the
        // velocities are left as they are.
        m_acceleration = m_velocityChange = m_angularAcceleration = m_angularVelocityChange = Vector3::zero();
    }
}

void Rigidbody::SetFreezeRotation(bool freeze)
{
    m_constraints = freeze ? (m_constraints | FreezeRotation) : (m_constraints & ~FreezeRotation);
}

Vector3 Rigidbody::position() const
{
    return transform() ? transform()->position() : Vector3::zero();
}

Quaternion Rigidbody::rotation() const
{
    return transform() ? transform()->rotation() : Quaternion::identity();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode)
{
    if (m_isKinematic) return;
    switch (mode)
    {
    case ForceMode::Force:
        m_acceleration += force / m_mass;
        break;
    case ForceMode::Acceleration:
        m_acceleration += force;
        break;
    case ForceMode::Impulse:
        m_velocityChange += force / m_mass;
        break;
    case ForceMode::VelocityChange:
        m_velocityChange += force;
        break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode)
{
    if (m_isKinematic) return;
    // Inertia is taken as the mass: a simple body, but one that turns the right way.
    switch (mode)
    {
    case ForceMode::Force:
        m_angularAcceleration += torque / m_mass;
        break;
    case ForceMode::Acceleration:
        m_angularAcceleration += torque;
        break;
    case ForceMode::Impulse:
        m_angularVelocityChange += torque / m_mass;
        break;
    case ForceMode::VelocityChange:
        m_angularVelocityChange += torque;
        break;
    }
}

void Rigidbody::Integrate(float dt, const Vector3& gravity)
{
    Transform* t = transform();
    if (!t) return;
    // Targets come before the kinematic check, so they place both kinds of body, and each is used
    // once.
    if (m_targetPosition)
    {
        t->SetPosition(*m_targetPosition);
        m_targetPosition.reset();
    }
    if (m_targetRotation)
    {
        t->SetRotation(*m_targetRotation);
        m_targetRotation.reset();
    }
    if (m_isKinematic) return;

    Vector3 v =
        m_velocity + m_velocityChange + (m_acceleration + (m_useGravity ? gravity : Vector3::zero())) * dt;
    // Dividing lets drag slow the body without turning it round: a drag of 1 with a step of 0.25
    // gives a factor of 0.8.
    v *= 1.0f / (1.0f + m_drag * dt);
    // Freezing comes last, so neither gravity nor a push leaves speed on a frozen axis.
    v = Frozen(v, m_constraints, FreezePositionX, FreezePositionY, FreezePositionZ);
    Vector3 w = m_angularVelocity + m_angularVelocityChange + m_angularAcceleration * dt;
    w *= 1.0f / (1.0f + m_angularDrag * dt);
    w = Frozen(w, m_constraints, FreezeRotationX, FreezeRotationY, FreezeRotationZ);
    if (w.magnitude() > m_maxAngularVelocity) w = w.normalized() * m_maxAngularVelocity;
    m_velocity = v;
    m_angularVelocity = w;
    m_acceleration = m_velocityChange = m_angularAcceleration = m_angularVelocityChange = Vector3::zero();

    t->SetPosition(t->position() + v * dt);
    const float angle = w.magnitude() * dt * Mathf::Rad2Deg;
    // At zero angle w gives no axis to turn about. Multiplying from the left turns the body about
    // world axes.
    if (angle > 0.0f) t->SetRotation(Quaternion::AngleAxis(angle, w) * t->rotation());
}

} // namespace engine
