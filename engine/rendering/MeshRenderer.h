#pragma once

#include "engine/rendering/Renderer.h"

#include <cstdint>
#include <memory>

namespace engine
{

class Mesh;
class MeshFilter;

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
    const MeshFilter* Filter() const;

    // The mesh's bounds in the world, kept until the mesh, its revision or the object's world
    // placement changes: most renderers stand still, and every recorded frame culls them.
    const Bounds& WorldBounds(const Mesh& mesh) const;

    mutable const MeshFilter* m_filter = nullptr;
    mutable std::shared_ptr<const detail::Liveness> m_filterLiveness; // m_filter's
    mutable std::uint64_t m_filtersJoined = 0; // MeshFilter::joined() when none was found
    mutable bool m_filterKept = false;
    mutable const Mesh* m_boundsMesh = nullptr; // none kept
    mutable std::uint64_t m_boundsMeshRevision = 0;
    mutable std::uint64_t m_boundsWorldRevision = 0;
    mutable Bounds m_worldBounds;
};

} // namespace engine
