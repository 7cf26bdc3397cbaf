/*
 * Places the box in the world: centre and size are scaled in local space first, then turned and
 * moved, so the scale follows the box's own axes.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

namespace engine
{

detail::Shape BoxCollider::ShapeAt(const Vector3& position, const Quaternion& rotation) const
{
    const Vector3 scale = transform() ? transform()->lossyScale() : Vector3::one();
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(),
                             rotation * Vector3::forward()};
    return detail::Shape::Box(position + rotation * Vector3::Scale(m_center, scale), axes,
                              Vector3::Scale(m_size, scale) * 0.5f);
}

} // namespace engine
