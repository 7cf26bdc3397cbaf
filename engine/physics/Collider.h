#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine
{

class Rigidbody;

// The base of the 3-D colliders: a volume on an object, solid or a trigger. A collider
// takes part in the physics step while it is enabled and its object active.
class Collider : public Behaviour
{
public:
    Collider() = default;
    Collider(const Collider& other)
        : Behaviour(other), m_isTrigger(other.m_isTrigger), m_sharedMaterial(other.m_sharedMaterial)
    {
    }

    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger) { m_isTrigger = trigger; }

    // The surface material; none means the physics defaults.
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return m_sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material)
    {
        m_sharedMaterial = std::move(material);
    }

    // The axis-aligned box around the collider in world space.
    Bounds bounds() const { return detail::ShapeBounds(WorldShape()); }
    // The point of the collider nearest to `position`; the position itself when inside.
    Vector3 ClosestPoint(const Vector3& position) const;
    Vector3 ClosestPointOnBounds(const Vector3& position) const { return bounds().ClosestPoint(position); }
    // This collider alone; rays that start inside do not hit it.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // The body on this object or the nearest parent, if any.
    Rigidbody* attachedRigidbody() const;

    // The volume in world space at the transform's placement, or at another position and
    // rotation (scale stays the transform's).
    detail::Shape WorldShape() const;
    virtual detail::Shape ShapeAt(const Vector3& position, const Quaternion& rotation) const = 0;

protected:
    void OnAttached() override;
    void OnDisable() override;

private:
    bool m_isTrigger = false;
    std::shared_ptr<PhysicMaterial> m_sharedMaterial;
    // The body found by the last lookup, good while the hierarchy revision it was found at
    // holds (a body that dies moves the revision on, so the pointer is never stale).
    mutable Rigidbody* m_body = nullptr;
    mutable std::uint64_t m_bodyRevision = 0;
};

} // namespace engine
