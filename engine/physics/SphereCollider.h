#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

// A sphere around a local centre; the radius grows with the largest axis of the scale.
class SphereCollider : public Collider
{
    ENGINE_COMPONENT(SphereCollider, "SphereCollider")
public:
    const Vector3& center() const { return m_center; }
    void SetCenter(const Vector3& center) { SetShapeValue(m_center, center); }
    float radius() const { return m_radius; }
    void SetRadius(float radius) { SetShapeValue(m_radius, radius < 0.0f ? 0.0f : radius); }

    detail::Shape ShapeAt(const Vector3& position, const Quaternion& rotation) const override;

private:
    Vector3 m_center;
    float m_radius = 0.5f;
};

} // namespace engine
