#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine
{

enum class ForceMode
{
    Force,          // mass-scaled, over the step
    Acceleration,   // over the step
    Impulse,        // mass-scaled, at once
    VelocityChange, // at once
};

enum class RigidbodyInterpolation
{
    None,
    Interpolate,
    Extrapolate,
};

// Bit flags, combinable with |.
enum RigidbodyConstraints : int
{
    RigidbodyConstraintsNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

// A body that the physics step moves. A kinematic body moves only where code puts it (and
// by MovePosition / MoveRotation); any other body falls with gravity, is pushed by forces
// and is pushed out of the solid colliders it runs into. Colliders on the object and its
// children belong to it.
class Rigidbody : public Component
{
    ENGINE_COMPONENT(Rigidbody, "Rigidbody")
public:
    float mass() const { return m_mass; }
    void SetMass(float mass) { m_mass = mass < 1e-7f ? 1e-7f : mass; }
    float drag() const { return m_drag; }
    void SetDrag(float drag) { m_drag = drag < 0.0f ? 0.0f : drag; }
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag) { m_angularDrag = drag < 0.0f ? 0.0f : drag; }
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool use) { m_useGravity = use; }
    bool isKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool detectCollisions() const { return m_detectCollisions; }
    void SetDetectCollisions(bool detect) { m_detectCollisions = detect; }

    const Vector3& velocity() const { return m_velocity; }
    void SetVelocity(const Vector3& v) { m_velocity = v; }
    // Radians per second about each world axis.
    const Vector3& angularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(const Vector3& w) { m_angularVelocity = w; }
    float maxAngularVelocity() const { return m_maxAngularVelocity; }
    void SetMaxAngularVelocity(float w) { m_maxAngularVelocity = w < 0.0f ? 0.0f : w; }

    int constraints() const { return m_constraints; }
    void SetConstraints(int constraints) { m_constraints = constraints & FreezeAll; }
    bool freezeRotation() const { return (m_constraints & FreezeRotation) == FreezeRotation; }
    void SetFreezeRotation(bool freeze);
    RigidbodyInterpolation interpolation() const { return m_interpolation; }
    void SetInterpolation(RigidbodyInterpolation mode) { m_interpolation = mode; }

    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the body at the next physics step.
    void MovePosition(const Vector3& position) { m_targetPosition = position; }
    void MoveRotation(const Quaternion& rotation) { m_targetRotation = rotation; }

    // Ignored by kinematic bodies.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // One physics step of `dt` seconds under `gravity`.
    void Integrate(float dt, const Vector3& gravity);

protected:
    void OnAttached() override;

private:
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    bool m_detectCollisions = true;
    Vector3 m_velocity;
    Vector3 m_angularVelocity;
    float m_maxAngularVelocity = 7.0f;
    int m_constraints = RigidbodyConstraintsNone;
    RigidbodyInterpolation m_interpolation = RigidbodyInterpolation::None;
    Vector3 m_acceleration;   // from forces, for the next step
    Vector3 m_velocityChange; // from impulses, for the next step
    Vector3 m_angularAcceleration;
    Vector3 m_angularVelocityChange;
    std::optional<Vector3> m_targetPosition;
    std::optional<Quaternion> m_targetRotation;
};

} // namespace engine
