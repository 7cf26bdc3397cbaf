/*
 * Builds the world sphere for the pose passed in, with the scale read from the transform (one if
 * there is none); scale (1, -3, 2) turns a radius of 0.5 into 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace engine
{

detail::Shape SphereCollider::ShapeAt(const Vector3& position, const Quaternion& rotation) const
{
    const Vector3 scale = transform() ? transform()->lossyScale() : Vector3::one();
    const float grow = Mathf::Max({Mathf::Abs(scale.x), Mathf::Abs(scale.y), Mathf::Abs(scale.z)});
    return detail::Shape::Sphere(position + rotation * Vector3::Scale(m_center, scale), m_radius * grow);
}

} // namespace engine
