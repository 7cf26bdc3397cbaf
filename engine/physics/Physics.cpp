/*
 * Answers ray, overlap and penetration queries and holds the global physics settings. Ray and
 * overlap queries walk the physics system's active colliders, let Accepts filter them by layer and
 * trigger rule, then test each one's shape. The single-hit Raycast forms all end in RaycastAll.
 * The settings live in one process-wide object that the engine's reset hook puts back to defaults.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine
{
namespace
{
struct Settings
{
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    std::array<uint32_t, 32> ignored{}; // bit j of row i: layers i and j ignore each other
};

Settings& State()
{
    static Settings settings;
    return settings;
}

const bool g_resetRegistered = []
{
    Engine::AddResetHook([] { Physics::ResetSettings(); });
    return true;
}();

bool Accepts(const Collider* c, int layerMask, QueryTriggerInteraction triggers)
{
    // Layer n passes when bit n is set, so a mask of 5 lets through layers 0 and 2. This applies
    // to solid colliders and triggers alike.
    if (!(layerMask & (1 << c->gameObject()->layer()))) return false;
    if (!c->isTrigger()) return true;
    switch (triggers)
    {
    case QueryTriggerInteraction::Ignore:
        return false;
    case QueryTriggerInteraction::Collide:
        return true;
    case QueryTriggerInteraction::UseGlobal:
        // Only UseGlobal falls through to the shared setting; the other two choices override it
        // for this query.
        break;
    }
    return State().queriesHitTriggers;
}

std::vector<Collider*> QueryColliders()
{
    return Engine::Instance().System<PhysicsSystem>().ActiveColliders();
}
} // namespace

void Physics::ResetSettings()
{
    // Replacing the whole object also clears the ignored layer pairs, along with gravity and the
    // trigger setting.
    State() = Settings{};
}

Vector3 Physics::gravity()
{
    return State().gravity;
}
void Physics::SetGravity(const Vector3& gravity)
{
    State().gravity = gravity;
}
bool Physics::queriesHitTriggers()
{
    return State().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit)
{
    State().queriesHitTriggers = hit;
}
float Physics::defaultContactOffset()
{
    return 0.01f;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers)
{
    std::vector<RaycastHit> hits;
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    // An infinite distance passes, and a zero direction gives no hits because it points nowhere.
    if (!(maxDistance >= 0.0f) || ray.direction.sqrMagnitude() == 0.0f) return hits;
    for (Collider* c : QueryColliders())
    {
        RaycastHit hit;
        if (Accepts(c, layerMask, triggers) && c->Raycast(ray, hit, maxDistance)) hits.push_back(hit);
    }
    // Nearest first, which Raycast relies on when it takes the front element. The stable sort
    // leaves hits at equal distance in the order the colliders were listed.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers)
{
    // Every accepted collider is tested even though one hit is wanted, so this costs as much as
    // RaycastAll. On a miss the caller's hit is left as it was.
    auto hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers)
{
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers)
{
    std::vector<Collider*> out;
    if (!(radius >= 0.0f)) return out;
    // ClosestPoint gives the position itself when it lies inside a collider, so the distance is 0
    // and even a radius of 0 finds it. A collider exactly at the radius counts as well.
    for (Collider* c : QueryColliders())
        if (Accepts(c, layerMask, triggers) && (c->ClosestPoint(position) - position).magnitude() <= radius)
            out.push_back(c);
    return out;
}

bool Physics::ComputePenetration(const Collider* colliderA, const Vector3& positionA,
                                 const Quaternion& rotationA, const Collider* colliderB,
                                 const Vector3& positionB, const Quaternion& rotationB, Vector3& direction,
                                 float& distance)
{
    // Both outputs are cleared first, so a missing collider leaves zeros and not the caller's old
    // values.
    direction = Vector3::zero();
    distance = 0.0f;
    if (!colliderA || !colliderB || !colliderA->IsAlive() || !colliderB->IsAlive())
    {
        Log::Warning("Physics.ComputePenetration: a collider is missing");
        return false;
    }
    // Shapes are built afresh for the given placements, leaving the kept world shapes alone; scale
    // still comes from each transform. Layers, trigger flags and enabled state play no part here.
    return detail::ShapePenetration(colliderA->ShapeAt(positionA, rotationA),
                                    colliderB->ShapeAt(positionB, rotationB), direction, distance);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32)
    {
        Log::Warning("Physics.IgnoreLayerCollision: layers must be 0 to 31, not ", layer1, " and ", layer2);
        return;
    }
    auto& rows = State().ignored;
    const uint32_t bit1 = 1u << layer1;
    const uint32_t bit2 = 1u << layer2;
    if (ignore)
    {
        // Both rows are written to keep the table symmetric: ignoring layers 2 and 5 sets bit 5 of
        // row 2 and bit 2 of row 5. A layer paired with itself uses one bit on the diagonal.
        rows[static_cast<size_t>(layer1)] |= bit2;
        rows[static_cast<size_t>(layer2)] |= bit1;
    }
    else
    {
        rows[static_cast<size_t>(layer1)] &= ~bit2;
        rows[static_cast<size_t>(layer2)] &= ~bit1;
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2)
{
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
    // Because the two rows always mirror each other, reading one of them is enough and the order
    // of the arguments does not matter.
    return (State().ignored[static_cast<size_t>(layer1)] >> layer2) & 1u;
}

} // namespace engine
