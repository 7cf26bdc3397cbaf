/*
 * Breaks an object once, whether by trigger, collision or direct call. Each entry point checks
 * CanSmash and any filter of its own, works out a contact point and passes it to Smash, which
 * swaps the models and spawns the effect. Nothing here clears smashedAlready, so reusing the
 * object means resetting it and both models from outside.
 */
#include "devtools/hypercasual/Smash_On_Hit.h"

#include "engine/core/Log.h"
#include "engine/packages/pool/ObjectPool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tundrabit
{

void Smash_On_Hit::OnTriggerEnter(engine::Collider* other)
{
    if (!other || !CanSmash()) return;
    // A trigger callback brings no contact point, so the other collider's point nearest to this
    // object takes its place.
    const engine::Vector3 contact = other->ClosestPoint(transform()->position());
    const engine::GameObject* go = other->gameObject();
    const bool smashes = go->CompareTag(PLAYER_TAG) ||
                         (enemyCanHit && go->layer() == engine::LayerMask::NameToLayer(VICTIM_LAYER)) ||
                         go->layer() == engine::LayerMask::NameToLayer(SMASH_OBJECT_LAYER);
    if (smashes) Smash(contact);
}

void Smash_On_Hit::OnCollisionEnter(const engine::Collision& collision)
{
    // An enemy's hit obeys the same already-smashed and enabled tests as every other.
    if (!CanSmash() || !collision.gameObject) return;
    if (collision.gameObject->layer() != engine::LayerMask::NameToLayer(ENEMY_LAYER)) return;
    // A collision that reports no contacts falls back to this object's own position.
    Smash(collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position());
}

void Smash_On_Hit::SmashNow()
{
    if (!CanSmash()) return;
    engine::Log::Info("Smash");
    // With the offset already added, the effect appears at the same place whichever way
    // spawnParticleAtCollisionSpot is set.
    Smash(transform()->position() + particleOffset);
}

void Smash_On_Hit::Smash(const engine::Vector3& contact)
{
    // Set before the models are swapped, so a hit caused by activating the broken version cannot
    // smash again.
    smashedAlready = true;
    if (engine::GameObject* broken = brokenVersion.Get()) broken->SetActive(true);
    if (engine::GameObject* whole = combinedVersion.Get()) whole->SetActive(false);
    if (const engine::GameObject* effect = particles.Get())
    {
        const engine::Vector3 at =
            spawnParticleAtCollisionSpot ? contact : transform()->position() + particleOffset;
        engine::ObjectPool::Spawn(effect, at, engine::Quaternion::identity());
    }
}

} // namespace Tundrabit
