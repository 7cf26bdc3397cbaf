/*
 * Holds the part lists, the throw settings and the saved parent that the ragdoll switch works
 * from, with one flag recording which state applies.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine
{
class Animator;
class Collider;
class Rigidbody;
class Transform;
} // namespace engine

namespace Tundrabit
{

// Switches a character between its animated pose and a ragdoll of the bodies below it, and
// throws the ragdoll.
class ActivateRagdoll : public engine::Behaviour
{
    ENGINE_COMPONENT(ActivateRagdoll, "Tundrabit.ActivateRagdoll")
public:
    static constexpr const char* ENDING_TAG = "Ending";
    static constexpr float FORCE_DELAY = 0.05f;

    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
    std::vector<engine::Ref<engine::Collider>> colls;
    engine::Ref<engine::Animator> anim;
    // Gates the speed cap in FixedUpdate; the force methods do not check it.
    bool activated = false;
    // Impulse sizes along the right (x), up (y) and forward (z) axes of a transform, not a
    // world-space vector.
    engine::Vector3 forceToGive;
    engine::Ref<engine::Rigidbody> rbToAddForce;
    float maxVelocity = 0.f;
    float rbMass = 0.f;
    engine::Ref<engine::Transform> makeForceRelativeToThisTransform;
    engine::Ref<engine::Transform> originalParent;
    std::shared_ptr<engine::PhysicMaterial> physicsMat;
    // Optional, with null counting as 1; it scales ApplyForceToRagdoll but not the throw relative
    // to the reference transform.
    std::shared_ptr<engine::SharedValue<float>> throwPowerMultiplier;

    void Activate();
    void Deactivate();
    void SetRagdollEditor();
    // Works on colls as it stands, so the list must have been filled first, for instance by
    // SetRagdollEditor.
    void SetPhysicsMaterialEditor();
    void ApplyForceToRagdoll();
    void WaitAndApplyForce();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Collect();
    engine::Routine WaitAndApply();
};

} // namespace Tundrabit
