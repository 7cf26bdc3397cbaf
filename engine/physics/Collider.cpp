/*
 * Keeps each collider's world shape, its box and its body, and answers queries from them.
 * WorldShape, WorldBounds and World pass through KeepShape, which calls the subclass's ShapeAt
 * only when something it depends on has moved. ClosestPoint and Raycast build on WorldShape.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine
{

void Collider::OnAttached()
{
    Engine::Instance().System<PhysicsSystem>().Add(this);
}

void Collider::OnDisable()
{
    // The lookup may give null, so a collider can be disabled while there is no physics system.
    if (auto* physics = Engine::Instance().TryGetSystem<PhysicsSystem>()) physics->ColliderDisabled(this);
}

void Collider::KeepShape() const
{
    const Transform* t = transform();
    if (!t)
    {
        m_shape = detail::Shape{};
        m_shapeBounds = detail::ShapeBounds(m_shape);
        m_shapeKept = false; // a collider on no object is not kept
        return;
    }
    const std::uint64_t world = t->worldRevision();
    const std::uint64_t source = ShapeSourceRevision();
    // All three must hold: ShapeChanged clears the flag for the collider's own values, while the
    // revisions cover the transform and an outside source such as a mesh.
    if (m_shapeKept && world == m_shapeWorldRevision && source == m_shapeSourceRevision) return;
    m_shape = ShapeAt(t->position(), t->rotation());
    m_shapeBounds = detail::ShapeBounds(m_shape);
    m_shapeWorldRevision = world;
    m_shapeSourceRevision = source;
    m_shapeKept = true;
}

const detail::Shape& Collider::WorldShape() const
{
    KeepShape();
    return m_shape;
}

const Bounds& Collider::WorldBounds() const
{
    KeepShape();
    return m_shapeBounds;
}

// The result refers to the kept members, so a later rebuild changes what it shows.
Collider::WorldVolume Collider::World() const
{
    KeepShape();
    return {m_shape, m_shapeBounds};
}

Vector3 Collider::ClosestPoint(const Vector3& position) const
{
    return detail::ShapeClosestPoint(WorldShape(), position);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    float distance = 0.0f;
    Vector3 normal;
    if (!isActiveAndEnabled() || !detail::ShapeRaycast(WorldShape(), ray, maxDistance, distance, normal))
        return false;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = const_cast<Collider*>(this);
    return true;
}

Rigidbody* Collider::attachedRigidbody() const
{
    if (m_bodyRevision != detail::hierarchyRevision)
    {
        // A null result is kept too, so a collider without a body does not search its parents
        // again until the hierarchy changes.
        m_body = gameObject() ? gameObject()->GetComponentInParent<Rigidbody>(true) : nullptr;
        m_bodyRevision = detail::hierarchyRevision;
    }
    return m_body;
}

Rigidbody* RaycastHit::rigidbody() const
{
    return collider ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const
{
    return collider ? collider->transform() : nullptr;
}

} // namespace engine
