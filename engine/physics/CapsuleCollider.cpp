/*
 * Turns the capsule into a world-space segment and radius, using absolute scales so that mirroring
 * cannot make either length negative.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace engine
{

detail::Shape CapsuleCollider::ShapeAt(const Vector3& position, const Quaternion& rotation) const
{
    const Vector3 scale = transform() ? transform()->lossyScale() : Vector3::one();
    const float s[3] = {Mathf::Abs(scale.x), Mathf::Abs(scale.y), Mathf::Abs(scale.z)};
    const Vector3 localAxis =
        m_direction == 0 ? Vector3::right() : (m_direction == 2 ? Vector3::forward() : Vector3::up());
    const float along = s[m_direction];
    const float across = Mathf::Max(s[(m_direction + 1) % 3], s[(m_direction + 2) % 3]);
    const float radius = m_radius * across;
    // The height includes both round ends, so height 2 and radius 0.5 leave a half segment of 0.5;
    // clamping at 0 collapses short capsules to a sphere.
    const float halfSegment = Mathf::Max(0.0f, m_height * along * 0.5f - radius);
    const Vector3 centre = position + rotation * Vector3::Scale(m_center, scale);
    const Vector3 axis = rotation * localAxis;
    return detail::Shape::Capsule(centre - axis * halfSegment, centre + axis * halfSegment, radius);
}

} // namespace engine
