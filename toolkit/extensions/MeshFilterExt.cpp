/*
 * Prepares a mesh for rebuilding and derives its tangents. The tangent pass first sums texture
 * directions from each triangle onto its corners, then turns the sums into one tangent per vertex.
 * Vertices, texture coordinates and triangles must therefore be in place before it runs.
 */
#include "toolkit/extensions/MeshFilterExt.h"

#include "engine/math/Vector4.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"

#include <vector>

namespace DEZarudiza
{

std::shared_ptr<engine::Mesh> MeshFilterExt::PrepareNewShared(engine::MeshFilter* m, const std::string& name)
{
    if (!m) return nullptr;
    if (!m->sharedMesh())
    {
        // The engine's meshes have no upload hint, so there is nothing to mark as often changed.
        m->SetSharedMesh(std::make_shared<engine::Mesh>(name));
        return m->sharedMesh();
    }
    const std::shared_ptr<engine::Mesh>& mesh = m->sharedMesh();
    // The existing mesh object is emptied and reused, so whoever else holds it sees the change
    // too.
    mesh->Clear();
    mesh->SetName(name);
    mesh->SetSubMeshCount(0);
    return mesh;
}

void MeshFilterExt::CalculateTangents(engine::MeshFilter* m)
{
    using engine::Vector2;
    using engine::Vector3;
    if (!m || !m->sharedMesh()) return;
    engine::Mesh& mesh = *m->sharedMesh();
    const std::vector<Vector2> uv = mesh.uv();
    if (uv.empty()) return;
    const std::vector<Vector3>& vertices = mesh.vertices();
    const std::vector<Vector3>& normals = mesh.normals();
    const std::vector<int> triangles = mesh.triangles();
    std::vector<Vector3> tan1(vertices.size()), tan2(vertices.size());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    {
        const auto i1 = static_cast<size_t>(triangles[i]), i2 = static_cast<size_t>(triangles[i + 1]),
                   i3 = static_cast<size_t>(triangles[i + 2]);
        const Vector3 e1 = vertices[i2] - vertices[i1], e2 = vertices[i3] - vertices[i1];
        const float s1 = uv[i2].x - uv[i1].x, s2 = uv[i3].x - uv[i1].x;
        const float t1 = uv[i2].y - uv[i1].y, t2 = uv[i3].y - uv[i1].y;
        const float d = s1 * t2 - s2 * t1;
        // A triangle with no area in texture space has d = 0; a factor of 0 makes it add nothing
        // and avoids the division by zero.
        const float r = d == 0.f ? 0.f : 1.f / d;
        // Solves for the directions in which u and v grow. With e1 = (1,0,0), e2 = (0,1,0), s1 =
        // t2 = 0.5 and t1 = s2 = 0, r is 4 and sdir is (2,0,0): two units of space for one unit of
        // u.
        const Vector3 sdir = (e1 * t2 - e2 * t1) * r;
        const Vector3 tdir = (e2 * s1 - e1 * s2) * r;
        for (size_t corner : {i1, i2, i3})
        {
            // Vertices shared by several triangles collect the sum of their directions, which
            // smooths the tangent across them.
            tan1[corner] += sdir;
            tan2[corner] += tdir;
        }
    }
    std::vector<engine::Vector4> tangents(vertices.size());
    for (size_t v = 0; v < vertices.size(); ++v)
    {
        const Vector3 n = (v < normals.size() ? normals[v] : Vector3::zero()).normalized();
        // Taking out the part along the normal leaves a tangent perpendicular to it.
        const Vector3 t = (tan1[v] - n * Vector3::Dot(n, tan1[v])).normalized();
        // The sign tells on which side the v direction lies; mirrored texture coordinates give -1.
        const float w = Vector3::Dot(Vector3::Cross(n, t), tan2[v]) < 0.f ? -1.f : 1.f;
        tangents[v] = engine::Vector4(t.x, t.y, t.z, w);
    }
    mesh.SetTangents(std::move(tangents));
}

} // namespace DEZarudiza
