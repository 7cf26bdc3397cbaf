#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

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
    Bounds bounds() const { return WorldBounds(); }
    // The point of the collider nearest to `position`; the position itself when inside.
    Vector3 ClosestPoint(const Vector3& position) const;
    Vector3 ClosestPointOnBounds(const Vector3& position) const { return bounds().ClosestPoint(position); }
    // This collider alone; rays that start inside do not hit it.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // The body on this object or the nearest parent, if any.
    Rigidbody* attachedRigidbody() const;

    // The volume in world space at the transform's placement, or at another position and
    // rotation (scale stays the transform's).
    const detail::Shape& WorldShape() const;
    virtual detail::Shape ShapeAt(const Vector3& position, const Quaternion& rotation) const = 0;
    // The box around WorldShape().
    const Bounds& WorldBounds() const;
    // Both at once, with one look at whether they are still good, as each physics step reads both.
    struct WorldVolume
    {
        const detail::Shape& shape;
        const Bounds& bounds;
    };
    WorldVolume World() const;

protected:
    void OnAttached() override;
    void OnDisable() override;
    // Setters of a value that ShapeAt reads call this when the value really changes.
    void ShapeChanged() { m_shapeKept = false; }
    // Sets a plain value that ShapeAt reads; a change is one of the bits (so 0 and -0 differ).
    template <typename T> void SetShapeValue(T& field, const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        ShapeChanged();
    }
    // A revision of what ShapeAt reads besides the collider's own values and its transform (a
    // mesh), moving with every change of it; 0 when there is nothing else.
    virtual std::uint64_t ShapeSourceRevision() const { return 0; }

private:
    bool m_isTrigger = false;
    std::shared_ptr<PhysicMaterial> m_sharedMaterial;
    // The body found by the last lookup, good while the hierarchy revision it was found at
    // holds (a body that dies moves the revision on, so the pointer is never stale).
    mutable Rigidbody* m_body = nullptr;
    mutable std::uint64_t m_bodyRevision = 0;
    // Colliders mostly keep still while every physics step reads their world volume, so the
    // shape and its box are kept, worked out by ShapeAt as before, until the transform's world
    // revision, the source revision or one of the collider's own values moves.
    void KeepShape() const;
    mutable bool m_shapeKept = false;
    mutable std::uint64_t m_shapeWorldRevision = 0;
    mutable std::uint64_t m_shapeSourceRevision = 0;
    mutable detail::Shape m_shape;
    mutable Bounds m_shapeBounds;
};

} // namespace engine
