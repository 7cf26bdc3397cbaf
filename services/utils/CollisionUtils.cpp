/*
 * Picks random points inside collider shapes and tests whether an object overlaps others already
 * placed. The overlap test filters the list by cheap checks and distance first, and asks the
 * physics engine only about the pairs that remain. It stops at the first overlap.
 */
#include "services/utils/CollisionUtils.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace VTGameCore
{

engine::Vector3 ColliderExtension::RandomPointInSphere(const engine::SphereCollider& sphere)
{
    const engine::Transform* t = sphere.transform();
    // With radius 0.5 and local x scale 4 the point lies at most 2 units from the object's
    // position.
    return t->position() + engine::Random::insideUnitSphere() * sphere.radius() * t->localScale().x;
}

engine::Vector3 ColliderExtension::RandomPointInBounds(const engine::Bounds& bounds)
{
    const engine::Vector3 min = bounds.min();
    const engine::Vector3 max = bounds.max();
    const float x = engine::Random::Range(min.x, max.x);
    const float y = engine::Random::Range(min.y, max.y);
    const float z = engine::Random::Range(min.z, max.z);
    return engine::Vector3(x, y, z);
}

bool CollisionHelper::DoesIntersectWithOtherSpawnedObjects(
    const engine::GameObject* target, const std::vector<engine::GameObject*>* objectsToCheck, float distance)
{
    const engine::Collider* targetCollider = target ? target->GetComponent<engine::Collider>() : nullptr;
    // Tested before the list, so a target without a collider gives true even when there is no
    // list. A null target also ends here, which is why the code below can use it unchecked.
    if (!targetCollider) return true;
    if (!objectsToCheck) return false;
    const engine::Transform* tt = target->transform();
    for (const engine::GameObject* other : *objectsToCheck)
    {
        if (!other || !other->IsAlive() || other == target) continue;
        const engine::Transform* ot = other->transform();
        // Measures between object positions, not surfaces, so the distance has to cover the
        // objects' extents: with 2, boxes 3 wide standing 2.5 apart are skipped although they
        // overlap. A distance of zero or less skips every entry.
        if (!((ot->position() - tt->position()).magnitude() < distance)) continue;
        const engine::Collider* collider = other->GetComponent<engine::Collider>();
        if (!collider) continue;
        if (const auto* mesh = dynamic_cast<const engine::MeshCollider*>(collider); mesh && !mesh->convex())
        {
            engine::Log::Info("Overlapping will happen. ", other->name(), " needs a convex mesh collider");
            continue;
        }
        engine::Vector3 direction;
        float depth = 0.f;
        // Only the yes or no answer is used; direction and depth are there because the call needs
        // somewhere to write them.
        if (engine::Physics::ComputePenetration(targetCollider, tt->position(), tt->rotation(), collider,
                                                ot->position(), ot->rotation(), direction, depth))
            return true;
    }
    return false;
}

} // namespace VTGameCore
