#include "engine/rendering/MeshRenderer.h"

#include "engine/rendering/GeometryUtility.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine
{

const MeshFilter* MeshRenderer::Filter() const
{
    if (m_filterKept && (m_filter ? m_filterLiveness->alive : m_filtersJoined == MeshFilter::joined()))
        return m_filter;
    m_filter = GetComponent<MeshFilter>();
    m_filterLiveness = m_filter ? m_filter->Liveness() : nullptr;
    m_filtersJoined = MeshFilter::joined();
    m_filterKept = true;
    return m_filter;
}

const Bounds& MeshRenderer::WorldBounds(const Mesh& mesh) const
{
    const Transform* t = transform();
    const std::uint64_t world = t->worldRevision();
    if (&mesh != m_boundsMesh || mesh.revision() != m_boundsMeshRevision || world != m_boundsWorldRevision)
    {
        m_worldBounds = GeometryUtility::TransformBounds(mesh.bounds(), t->localToWorldMatrix());
        m_boundsMesh = &mesh;
        m_boundsMeshRevision = mesh.revision();
        m_boundsWorldRevision = world;
    }
    return m_worldBounds;
}

Bounds MeshRenderer::bounds() const
{
    const MeshFilter* filter = Filter();
    if (!filter || !filter->sharedMesh()) return Renderer::bounds();
    return WorldBounds(*filter->sharedMesh());
}

int MeshRenderer::PartsToDraw(Bounds& bounds) const
{
    const MeshFilter* filter = Filter();
    const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
    if (!mesh || mesh->vertexCount() <= 0) return 0;
    bounds = WorldBounds(*mesh);
    return std::max(1, mesh->subMeshCount());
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
