/*
 * Answers what there is to draw and where, through three kept results that build on each other:
 * the filter, the mesh's part count, and its world bounds. bounds() and PartsToDraw() find the
 * filter, refresh the mesh record if needed, and only then ask for world bounds.
 */
#include "engine/rendering/MeshRenderer.h"

#include "engine/rendering/GeometryUtility.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine
{

const MeshFilter* MeshRenderer::FindFilter() const
{
    m_filter = GetComponent<MeshFilter>();
    m_filterLiveness = m_filter ? m_filter->Liveness() : nullptr;
    // Noted even when a filter was found, though Filter() compares it only when there was none.
    m_filtersJoined = MeshFilter::joined();
    m_filterKept = true;
    return m_filter;
}

void MeshRenderer::KeepMesh(const Mesh& mesh) const
{
    m_keptMesh = &mesh;
    m_keptMeshRevision = mesh.revision();
    // A mesh with vertices but no sub-meshes still counts as one part; one without vertices gives
    // 0.
    m_keptParts = mesh.vertexCount() > 0 ? std::max(1, mesh.subMeshCount()) : 0;
    m_boundsWorldRevision = 0; // the world bounds go with the mesh
}

void MeshRenderer::KeepWorldBounds(const Mesh& mesh, const Transform& t, std::uint64_t world) const
{
    m_worldBounds = GeometryUtility::TransformBounds(mesh.bounds(), t.localToWorldMatrix());
    m_boundsWorldRevision = world;
}

const Bounds& MeshRenderer::WorldBounds(const Mesh& mesh) const
{
    const Transform* t = transform();
    const std::uint64_t world = t->worldRevision();
    // Compares the placement alone, so the caller must have run KeptMesh or KeepMesh for this mesh
    // first.
    if (world != m_boundsWorldRevision) KeepWorldBounds(mesh, *t, world);
    return m_worldBounds;
}

Bounds MeshRenderer::bounds() const
{
    const MeshFilter* filter = Filter();
    const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
    if (!mesh) return Renderer::bounds();
    if (!KeptMesh(*mesh)) KeepMesh(*mesh);
    return WorldBounds(*mesh);
}

int MeshRenderer::PartsToDraw(Bounds& bounds) const
{
    const MeshFilter* filter = Filter();
    const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
    if (!mesh) return 0;
    if (!KeptMesh(*mesh)) KeepMesh(*mesh);
    // With nothing to draw, the caller's bounds are left untouched.
    if (m_keptParts > 0) bounds = WorldBounds(*mesh);
    return m_keptParts;
}

bool MeshRenderer::HasGeometry() const
{
    const MeshFilter* filter = Filter();
    return filter && filter->sharedMesh() && filter->sharedMesh()->vertexCount() > 0;
}

int MeshRenderer::partCount() const
{
    const MeshFilter* filter = Filter();
    return filter && filter->sharedMesh() ? std::max(1, filter->sharedMesh()->subMeshCount()) : 0;
}

} // namespace engine
