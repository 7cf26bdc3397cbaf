#include "engine/rendering/MeshRenderer.h"

#include "engine/rendering/GeometryUtility.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace engine
{

const MeshFilter* MeshRenderer::Filter() const
{
    if (const MeshFilter* kept = m_filter.Get(); kept && kept->gameObject() == gameObject()) return kept;
    MeshFilter* found = GetComponent<MeshFilter>();
    m_filter = found;
    return found;
}

Bounds MeshRenderer::bounds() const
{
    const MeshFilter* filter = Filter();
    if (!filter || !filter->sharedMesh()) return Renderer::bounds();
    return GeometryUtility::TransformBounds(filter->sharedMesh()->bounds(),
                                            transform()->localToWorldMatrix());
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
