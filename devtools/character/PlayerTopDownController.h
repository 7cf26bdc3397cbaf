#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class OnScreenJoystick;
class Rigidbody;
} // namespace engine

namespace Tundrabit
{

// Walks a body in the stick's direction at up to `speed`, turning smoothly towards it.
class PlayerTopDownController : public engine::Behaviour
{
    ENGINE_COMPONENT(PlayerTopDownController, "Tundrabit.PlayerTopDownController")
public:
    static inline const int Velocity = engine::Animator::StringToHash("Velocity");

    engine::Ref<engine::OnScreenJoystick> joystick;
    float speed = 0.f;
    float smoothRotationSpeed = 0.1f;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Animator> animator;
    bool canWalk = true;

    void SetCanWalk() { canWalk = true; }
    // Stops the body's horizontal motion; its fall goes on.
    void SetCantWalk();
    void SetFloatAnim(int id, float value);

protected:
    void Start() override;
    void FixedUpdate() override;
};

} // namespace Tundrabit
