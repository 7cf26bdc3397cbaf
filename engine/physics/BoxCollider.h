#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider
{
    ENGINE_COMPONENT(BoxCollider, "BoxCollider")
public:
    const Vector3& center() const { return m_center; }
    void SetCenter(const Vector3& center) { SetShapeValue(m_center, center); }
    const Vector3& size() const { return m_size; }
    void SetSize(const Vector3& size) { SetShapeValue(m_size, size); }

    detail::Shape ShapeAt(const Vector3& position, const Quaternion& rotation) const override;

private:
    Vector3 m_center;
    Vector3 m_size = Vector3::one();
};

} // namespace engine
