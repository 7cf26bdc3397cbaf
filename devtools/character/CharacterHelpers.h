#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine
{
class Animator;
class Material;
class Transform;
} // namespace engine

namespace Tundrabit
{

// Puts one material into every slot of every renderer below it.
class AutomaticallyChangeMaterials : public engine::Behaviour
{
    ENGINE_COMPONENT(AutomaticallyChangeMaterials, "Tundrabit.AutomaticallyChangeMaterials")
public:
    std::shared_ptr<engine::Material> desiredMaterial;

    void ChangeMaterial();
};

// A billboard: faces where the main camera looks, or only along z with `constrainToY`.
class FaceCamera : public engine::Behaviour
{
    ENGINE_COMPONENT(FaceCamera, "Tundrabit.FaceCamera")
public:
    engine::Ref<engine::Transform> cam;
    bool constrainToY = false;

protected:
    void Awake() override;
    void LateUpdate() override;
};

// Feeds the object's sideways speed, smoothed, to the animator's "Xvel".
class GetVelocity : public engine::Behaviour
{
    ENGINE_COMPONENT(GetVelocity, "Tundrabit.GetVelocity")
public:
    static constexpr const char* X_VELOCITY = "Xvel";

    engine::Vector3 previous;
    engine::Ref<engine::Animator> anim;
    float smoothSpeed = 1.f;

protected:
    void Start() override;
    void Update() override;
};

// Starts its animator at a random phase so that copies do not move in step.
class RandomizeAnimation : public engine::Behaviour
{
    ENGINE_COMPONENT(RandomizeAnimation, "Tundrabit.RandomizeAnimation")
public:
    engine::Ref<engine::Animator> anim;

protected:
    void Start() override;
};

} // namespace Tundrabit
