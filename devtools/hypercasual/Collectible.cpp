/*
 * Handles pickups and timed returns to the object pool. A player's touch changes the shared
 * counter by one, spawns the optional effect and switches the pickup off; the other component
 * waits out its delay on each enable and then despawns its object.
 */
#include "devtools/hypercasual/Collectible.h"

#include "engine/packages/pool/ObjectPool.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tundrabit
{

void Collectible::OnTriggerEnter(engine::Collider* other)
{
    if (!other || !other->gameObject()->CompareTag(PLAYER_TAG)) return;
    if (itemCollected) itemCollected->ApplyChange(plusOrMinus ? 1 : -1);
    if (const engine::GameObject* effect = particlesOnCollect.Get())
        engine::ObjectPool::Spawn(effect, transform()->position(), engine::Quaternion::identity());
    // Switched off rather than destroyed, so the pickup can be enabled again later.
    gameObject()->SetActive(false);
}

void DeactivatePooledObject::OnEnable()
{
    StartCoroutine(DespawnLater());
}

engine::Routine DeactivatePooledObject::DespawnLater()
{
    co_yield engine::WaitForSeconds{timeToDeactivate};
    engine::ObjectPool::Despawn(gameObject());
}

} // namespace Tundrabit
