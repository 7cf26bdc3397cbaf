/*
 * Small, independent scene behaviours that adjust materials, facing or animation on their own
 * object. Those that work through a camera or animator reference skip that work while it is empty.
 */
#include "devtools/character/CharacterHelpers.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <vector>

namespace Tundrabit
{

namespace
{
constexpr float MIN_FACING_LENGTH = 1e-6f;
}

void AutomaticallyChangeMaterials::ChangeMaterial()
{
    // The new list is as long as the old one, so a renderer with three slots keeps three.
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>>(
            renderer->sharedMaterials().size(), desiredMaterial));
}

void FaceCamera::Awake()
{
    // Without a main camera, a reference assigned beforehand stays in use.
    if (engine::Camera* main = engine::Camera::main()) cam = main->transform();
}

void FaceCamera::LateUpdate()
{
    const engine::Transform* camera = cam.Get();
    if (!camera) return;
    engine::Vector3 facing = camera->forward();
    if (constrainToY) facing = engine::Vector3(0.f, 0.f, facing.z);
    // A camera looking straight down leaves no z to face along: keep the last facing.
    if (facing.magnitude() <= MIN_FACING_LENGTH) return;
    transform()->SetRotation(engine::Quaternion::LookRotation(facing));
}

void GetVelocity::Start()
{
    // Without this the first Update would measure a jump from the field's default value.
    previous = transform()->position();
}

void GetVelocity::Update()
{
    const float dt = engine::Time::deltaTime();
    // A frame of no length has no speed to measure.
    if (dt <= 0.f) return;
    const engine::Vector3 position = transform()->position();
    const engine::Vector3 velocity = (position - previous) / dt;
    previous = position;
    const engine::Vector3 local = transform()->InverseTransformDirection(velocity);
    if (engine::Animator* a = anim.Get())
    {
        const float x = a->GetFloat(X_VELOCITY);
        // Moves part of the way each frame: with dt 0.02 and smoothSpeed 5 the factor is 0.1, so 0
        // heading for 2 becomes 0.2. The clamp prevents overshooting on long frames.
        a->SetFloat(X_VELOCITY, x + (local.x - x) * std::clamp(dt * smoothSpeed, 0.f, 1.f));
    }
}

void RandomizeAnimation::Start()
{
    if (engine::Animator* a = anim.Get()) a->Update(engine::Random::Range(0.f, 1.f));
}

} // namespace Tundrabit
