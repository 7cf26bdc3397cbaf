#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class Rigidbody;
class Transform;
} // namespace engine

namespace Tundrabit
{

// Drives a body's velocities so that it reaches its target's pose in one physics step, damped
// by the strengths.
class PhysicsFollower : public engine::Behaviour
{
    ENGINE_COMPONENT(PhysicsFollower, "Tundrabit.PhysicsFollower")
public:
    static constexpr float MAX_ANGULAR_VELOCITY = 30.f;

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Rigidbody> rb;
    float positionStrength = 1.f;
    float rotationStrength = 1.f;

protected:
    void Awake() override;
    void FixedUpdate() override;
};

} // namespace Tundrabit
