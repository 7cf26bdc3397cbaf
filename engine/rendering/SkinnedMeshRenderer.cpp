/*
 * Supplies the mesh, bounds and part count of a skinned renderer. The bones are stored and
 * returned but move no vertices; the root bone only chooses the space of the bounds.
 */
#include "engine/rendering/SkinnedMeshRenderer.h"

#include "engine/rendering/GeometryUtility.h"
#include "engine/rendering/Mesh.h"
#include "engine/scene/Transform.h"

namespace engine
{

std::vector<Transform*> SkinnedMeshRenderer::bones() const
{
    std::vector<Transform*> out;
    out.reserve(m_bones.size());
    for (const auto& b : m_bones)
        out.push_back(b.Get());
    return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones)
{
    m_bones.assign(bones.begin(), bones.end());
}

// Bounds set by hand win over the mesh's, even when there is no mesh.
Bounds SkinnedMeshRenderer::localBounds() const
{
    if (m_localBounds) return *m_localBounds;
    return m_mesh ? m_mesh->bounds() : Bounds();
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh, bool useScale) const
{
    if (!m_mesh)
    {
        mesh.Clear();
        return;
    }
    // The assignment replaces the target's name along with its geometry, so it is saved and put
    // back.
    const std::string name = mesh.name();
    mesh = *m_mesh;
    mesh.SetName(name);
    if (useScale && transform())
    {
        const Vector3 scale = transform()->lossyScale();
        std::vector<Vector3> vertices = mesh.vertices();
        for (auto& v : vertices)
            v = Vector3::Scale(v, scale);
        mesh.SetVertices(std::move(vertices));
        mesh.RecalculateBounds();
    }
}

Bounds SkinnedMeshRenderer::bounds() const
{
    // A missing root bone falls back to the object's own transform; without either, or without
    // geometry, the base class gives a zero-sized box.
    const Transform* space = m_rootBone ? m_rootBone.Get() : transform();
    if (!space || !HasGeometry()) return Renderer::bounds();
    return GeometryUtility::TransformBounds(localBounds(), space->localToWorldMatrix());
}

bool SkinnedMeshRenderer::HasGeometry() const
{
    return m_mesh && m_mesh->vertexCount() > 0;
}

int SkinnedMeshRenderer::partCount() const
{
    // A mesh without sub-meshes still counts as one part.
    return m_mesh ? std::max(1, m_mesh->subMeshCount()) : 0;
}

} // namespace engine
