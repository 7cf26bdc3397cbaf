#pragma once

#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"

#include <cstdint>
#include <memory>

namespace engine
{

// Draws the mesh of the MeshFilter on its object, one part per sub-mesh.
class MeshRenderer : public Renderer
{
    ENGINE_COMPONENT(MeshRenderer, "MeshRenderer")
public:
    MeshRenderer() = default;
    // A copy finds the filter of its own object.
    MeshRenderer(const MeshRenderer& other) : Renderer(other) {}

    Bounds bounds() const override;
    bool HasGeometry() const override;
    int partCount() const override;
    int PartsToDraw(Bounds& bounds) const override;

private:
    // The first live MeshFilter of the object. Every recorded frame asks for it, so the answer is
    // kept: a kept filter stays the first live one for as long as it lives, since components join
    // an object at the end and keep their order; the absence of one holds until a filter joins
    // some object.
    // Inline, as every recorded frame asks for it; the lookup itself stays out of line.
    const MeshFilter* Filter() const
    {
        if (m_filterKept && (m_filter ? m_filterLiveness->alive : m_filtersJoined == MeshFilter::joined()))
            return m_filter;
        return FindFilter();
    }
    const MeshFilter* FindFilter() const;

    // What the mesh gives to draw, its parts and its bounds in the world, is kept until the mesh
    // or its revision changes, the bounds also until the object's world placement does: most
    // renderers stand still, and every recorded frame culls them.
    bool KeptMesh(const Mesh& mesh) const
    {
        return &mesh == m_keptMesh && mesh.revision() == m_keptMeshRevision;
    }
    void KeepMesh(const Mesh& mesh) const;
    // For the kept mesh.
    const Bounds& WorldBounds(const Mesh& mesh) const;
    void KeepWorldBounds(const Mesh& mesh, const Transform& t, std::uint64_t world) const;

    mutable const MeshFilter* m_filter = nullptr;
    mutable std::shared_ptr<const detail::Liveness> m_filterLiveness; // m_filter's
    mutable std::uint64_t m_filtersJoined = 0; // MeshFilter::joined() when none was found
    mutable bool m_filterKept = false;
    mutable const Mesh* m_keptMesh = nullptr; // none kept
    mutable std::uint64_t m_keptMeshRevision = 0;
    mutable int m_keptParts = 0;
    mutable std::uint64_t m_boundsWorldRevision = 0; // none kept
    mutable Bounds m_worldBounds;
};

} // namespace engine
