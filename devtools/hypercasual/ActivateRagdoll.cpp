/*
 * Turns a character into a ragdoll and back by flipping the kinematic, trigger and animator
 * switches of the parts gathered below it. Awake gathers those parts and remembers the parent,
 * which Activate detaches from and Deactivate returns to. Throwing is separate from switching:
 * ApplyForceToRagdoll pushes at once along this transform's axes, WaitAndApplyForce after short
 * waits. While the ragdoll is active, FixedUpdate caps the speed of the thrown body.
 */
#include "devtools/hypercasual/ActivateRagdoll.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tundrabit
{

void ActivateRagdoll::Collect()
{
    // Both lists are rebuilt from empty, so collecting again in Awake after an editor call adds no
    // duplicates.
    rigidbodies.clear();
    colls.clear();
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true))
        rigidbodies.emplace_back(body);
    for (engine::Collider* collider : gameObject()->GetComponentsInChildren<engine::Collider>(true))
        colls.emplace_back(collider);
}

void ActivateRagdoll::Awake()
{
    Collect();
    anim = GetComponent<engine::Animator>();
    originalParent = transform()->parent();
    // With no object of this tag the reference keeps its earlier value; if that is empty,
    // WaitAndApply falls back to ApplyForceToRagdoll.
    if (engine::GameObject* ending = engine::GameObject::FindWithTag(ENDING_TAG))
        makeForceRelativeToThisTransform = ending->transform();
}

void ActivateRagdoll::Activate()
{
    // Detached so that the parent's later movement no longer carries the ragdoll along.
    transform()->SetParent(nullptr);
    if (engine::Animator* a = anim.Get()) a->SetEnabled(false);
    engine::Log::Info("Activate Ragdoll");
    for (auto& ref : rigidbodies)
        if (engine::Rigidbody* body = ref.Get())
        {
            body->SetIsKinematic(false);
            body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
        }
    for (auto& ref : colls)
        if (engine::Collider* collider = ref.Get()) collider->SetIsTrigger(false);
    activated = true;
}

void ActivateRagdoll::Deactivate()
{
    transform()->SetParent(originalParent.Get());
    // The local pose is reset after the reparenting, so the character snaps to its parent's
    // origin; done earlier, it would be relative to no parent.
    transform()->SetLocalPosition(engine::Vector3::zero());
    transform()->SetLocalRotation(engine::Quaternion::identity());
    engine::Log::Info("Deactivate");
    if (engine::Animator* a = anim.Get()) a->SetEnabled(true);
    engine::Log::Info("Deactivate Ragdoll");
    for (auto& ref : rigidbodies)
        if (engine::Rigidbody* body = ref.Get()) body->SetIsKinematic(true);
    for (auto& ref : colls)
        if (engine::Collider* collider = ref.Get()) collider->SetIsTrigger(true);
    activated = false;
}

void ActivateRagdoll::SetRagdollEditor()
{
    Collect();
    for (auto& ref : rigidbodies)
        if (engine::Rigidbody* body = ref.Get()) body->SetMass(rbMass);
}

void ActivateRagdoll::SetPhysicsMaterialEditor()
{
    for (auto& ref : colls)
        if (engine::Collider* collider = ref.Get()) collider->SetSharedMaterial(physicsMat);
}

void ActivateRagdoll::ApplyForceToRagdoll()
{
    engine::Rigidbody* body = rbToAddForce.Get();
    if (!body) return;
    // Without a shared multiplier the force goes in unscaled; with a multiplier of 2 and a z of 5
    // the forward impulse is 10.
    const float m = throwPowerMultiplier ? throwPowerMultiplier->Value() : 1.f;
    body->AddForce(transform()->forward() * (m * forceToGive.z), engine::ForceMode::Impulse);
    body->AddForce(transform()->up() * (m * forceToGive.y), engine::ForceMode::Impulse);
}

void ActivateRagdoll::WaitAndApplyForce()
{
    StartCoroutine(WaitAndApply());
}

engine::Routine ActivateRagdoll::WaitAndApply()
{
    // Clears leftover motion so that the impulse starts from rest.
    for (auto& ref : rigidbodies)
        if (engine::Rigidbody* body = ref.Get()) body->SetVelocity(engine::Vector3::zero());
    co_yield engine::WaitForSeconds{FORCE_DELAY};
    engine::Transform* reference = makeForceRelativeToThisTransform.Get();
    if (!reference)
    {
        ApplyForceToRagdoll();
        co_return;
    }
    transform()->SetRotation(reference->rotation());
    co_yield engine::WaitForSeconds{FORCE_DELAY};
    // Resolved again because the object may have been destroyed during the wait.
    if ((reference = makeForceRelativeToThisTransform.Get()) == nullptr) co_return;
    if (engine::Rigidbody* body = rbToAddForce.Get())
    {
        body->AddForce(reference->right() * forceToGive.x, engine::ForceMode::Impulse);
        body->AddForce(reference->forward() * forceToGive.z, engine::ForceMode::Impulse);
        body->AddForce(reference->up() * forceToGive.y, engine::ForceMode::Impulse);
    }
}

void ActivateRagdoll::FixedUpdate()
{
    if (!activated) return;
    engine::Rigidbody* body = rbToAddForce.Get();
    // Cuts the speed and keeps the direction: (6, 0, 8) has speed 10 and becomes (3, 0, 4) under a
    // limit of 5.
    if (body && body->velocity().magnitude() > maxVelocity)
        body->SetVelocity(body->velocity().normalized() * maxVelocity);
}

} // namespace Tundrabit
