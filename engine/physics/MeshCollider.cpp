/*
 * Stands a mesh in as its local bounding box, scaled, turned and moved like a box collider.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/rendering/Mesh.h"
#include "engine/scene/Transform.h"

namespace engine
{

std::uint64_t MeshCollider::ShapeSourceRevision() const
{
    // KeepShape compares this number, so an edit to the same mesh rebuilds the kept shape.
    return m_mesh ? m_mesh->revision() : 0;
}

detail::Shape MeshCollider::ShapeAt(const Vector3& position, const Quaternion& rotation) const
{
    if (!m_mesh) return {};
    const Vector3 scale = transform() ? transform()->lossyScale() : Vector3::one();
    const Bounds local = m_mesh->bounds();
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(),
                             rotation * Vector3::forward()};
    // Bounds extents are already half sizes, so they are not halved again.
    return detail::Shape::Box(position + rotation * Vector3::Scale(local.center, scale), axes,
                              Vector3::Scale(local.extents, scale));
}

} // namespace engine
