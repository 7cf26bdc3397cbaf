#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

// A capsule of total `height` (ends included) along local axis `direction` (0 X, 1 Y,
// 2 Z); a height below twice the radius makes it a sphere.
class CapsuleCollider : public Collider
{
    ENGINE_COMPONENT(CapsuleCollider, "CapsuleCollider")
public:
    const Vector3& center() const { return m_center; }
    void SetCenter(const Vector3& center) { SetShapeValue(m_center, center); }
    float radius() const { return m_radius; }
    void SetRadius(float radius) { SetShapeValue(m_radius, radius < 0.0f ? 0.0f : radius); }
    float height() const { return m_height; }
    void SetHeight(float height) { SetShapeValue(m_height, height < 0.0f ? 0.0f : height); }
    int direction() const { return m_direction; }
    void SetDirection(int direction)
    {
        SetShapeValue(m_direction, direction < 0 || direction > 2 ? 1 : direction);
    }

    detail::Shape ShapeAt(const Vector3& position, const Quaternion& rotation) const override;

private:
    Vector3 m_center;
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

} // namespace engine
