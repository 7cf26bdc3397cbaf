#pragma once

#include "engine/physics/Collider.h"

#include <memory>

namespace engine
{

class Mesh;

// A collider shaped by a mesh, which this physics treats as the mesh's bounding box.
// Without a mesh it collides with nothing.
class MeshCollider : public Collider
{
    ENGINE_COMPONENT(MeshCollider, "MeshCollider")
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh)
    {
        if (mesh == m_mesh) return;
        m_mesh = std::move(mesh);
        ShapeChanged();
    }
    bool convex() const { return m_convex; }
    void SetConvex(bool convex) { m_convex = convex; }

    detail::Shape ShapeAt(const Vector3& position, const Quaternion& rotation) const override;

protected:
    // The mesh's bounds shape the box.
    std::uint64_t ShapeSourceRevision() const override;

private:
    std::shared_ptr<Mesh> m_mesh;
    bool m_convex = false;
};

} // namespace engine
