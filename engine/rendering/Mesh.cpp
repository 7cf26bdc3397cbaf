/*
 * Stores vertex data and triangle lists and keeps them consistent with each other. Setters take a
 * new revision first, then check their input, and store it only if it fits; a refusal logs a
 * warning. Since triangle indices are checked on the way in and again when the vertices change,
 * the calculations can index the vertices without checks. The revision is what readers compare to
 * learn that derived data, such as kept bounds, is out of date.
 */
#include "engine/rendering/Mesh.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine
{
namespace
{
// GetTriangles returns a reference, so its answer for a bad index has to be an object that
// outlives the call.
const std::vector<int> kNoTriangles;
}

// Empty data passes for any vertex count, which is how a caller removes normals, tangents, colours
// or a texture channel. With 4 vertices, lengths 0 and 4 pass and 3 is refused.
template <typename T> bool Mesh::CheckLength(const std::vector<T>& data, const char* what) const
{
    if (data.empty() || data.size() == m_vertices.size()) return true;
    Log::Warning("Mesh '", m_name, "': ", data.size(), " ", what, " for ", m_vertices.size(),
                 " vertices; ignored");
    return false;
}

bool Mesh::CheckChannel(int channel) const
{
    if (channel >= 0 && channel < kUvChannels) return true;
    Log::Warning("Mesh '", m_name, "': there is no texture coordinate channel ", channel);
    return false;
}

void Mesh::SetVertices(std::vector<Vector3> vertices)
{
    Changed();
    m_vertices = std::move(vertices);
    // Only the length is compared: data of the same length stays, even if the new positions make
    // it out of date. Going from 4 to 6 vertices drops four normals; replacing 4 by 4 keeps them.
    auto fit = [this](auto& data)
    {
        if (data.size() != m_vertices.size()) data.clear();
    };
    fit(m_normals);
    fit(m_tangents);
    fit(m_colors);
    for (auto& uv : m_uvs)
        fit(uv);
    // One index past the end empties the whole sub-mesh, but the sub-mesh itself stays, so the
    // numbers of the others do not shift. Negative indices need no test here, as ValidTriangles
    // has refused them.
    for (auto& sub : m_subMeshes)
        if (std::any_of(sub.begin(), sub.end(), [this](int i) { return i >= vertexCount(); })) sub.clear();
}

void Mesh::SetNormals(std::vector<Vector3> normals)
{
    Changed();
    if (CheckLength(normals, "normals")) m_normals = std::move(normals);
}

void Mesh::SetTangents(std::vector<Vector4> tangents)
{
    Changed();
    if (CheckLength(tangents, "tangents")) m_tangents = std::move(tangents);
}

void Mesh::SetColors(std::vector<Color> colors)
{
    Changed();
    if (CheckLength(colors, "colours")) m_colors = std::move(colors);
}

// Widens to four components with zeros, so (0.5, 1) is kept as (0.5, 1, 0, 0); the four-component
// overload does the checks and takes the revision.
void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs)
{
    std::vector<Vector4> wide;
    wide.reserve(uvs.size());
    for (const auto& v : uvs)
        wide.emplace_back(v.x, v.y, 0.0f, 0.0f);
    SetUVs(channel, wide);
}

void Mesh::SetUVs(int channel, const std::vector<Vector3>& uvs)
{
    std::vector<Vector4> wide;
    wide.reserve(uvs.size());
    for (const auto& v : uvs)
        wide.emplace_back(v.x, v.y, v.z, 0.0f);
    SetUVs(channel, wide);
}

void Mesh::SetUVs(int channel, const std::vector<Vector4>& uvs)
{
    Changed();
    if (CheckChannel(channel) && CheckLength(uvs, "texture coordinates"))
        m_uvs[static_cast<size_t>(channel)] = uvs;
}

std::vector<Vector2> Mesh::UVs2(int channel) const
{
    std::vector<Vector2> out;
    if (!CheckChannel(channel)) return out;
    for (const auto& v : m_uvs[static_cast<size_t>(channel)])
        out.emplace_back(v.x, v.y);
    return out;
}

void Mesh::GetUVs(int channel, std::vector<Vector3>& out) const
{
    out.clear();
    if (!CheckChannel(channel)) return;
    for (const auto& v : m_uvs[static_cast<size_t>(channel)])
        out.emplace_back(v.x, v.y, v.z);
}

void Mesh::GetUVs(int channel, std::vector<Vector4>& out) const
{
    out.clear();
    if (CheckChannel(channel)) out = m_uvs[static_cast<size_t>(channel)];
}

void Mesh::SetSubMeshCount(int count)
{
    Changed();
    // A negative count is treated as 0, which leaves no sub-meshes at all.
    m_subMeshes.resize(static_cast<size_t>(std::max(count, 0)));
}

// Joins the lists without marking where one ends: {0,1,2} and {2,1,3} give 0,1,2,2,1,3.
std::vector<int> Mesh::triangles() const
{
    std::vector<int> out;
    for (const auto& sub : m_subMeshes)
        out.insert(out.end(), sub.begin(), sub.end());
    return out;
}

void Mesh::SetTriangles(std::vector<int> triangles)
{
    Changed();
    if (!ValidTriangles(triangles)) return;
    m_subMeshes.assign(1, std::move(triangles));
    RecalculateBounds();
}

// An empty list is valid, so it can be used to empty a sub-mesh.
bool Mesh::ValidTriangles(const std::vector<int>& triangles) const
{
    if (triangles.size() % 3 != 0)
    {
        Log::Warning("Mesh '", m_name, "': ", triangles.size(),
                     " indices do not make whole triangles; ignored");
        return false;
    }
    if (std::any_of(triangles.begin(), triangles.end(),
                    [this](int i) { return i < 0 || i >= vertexCount(); }))
    {
        Log::Warning("Mesh '", m_name, "': triangles name vertices out of range; ignored");
        return false;
    }
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const
{
    if (subMesh < 0 || subMesh >= subMeshCount())
    {
        Log::Warning("Mesh '", m_name, "': there is no sub-mesh ", subMesh);
        return kNoTriangles;
    }
    return m_subMeshes[static_cast<size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds)
{
    Changed();
    if (subMesh < 0 || subMesh >= subMeshCount())
    {
        Log::Warning("Mesh '", m_name, "': there is no sub-mesh ", subMesh);
        return;
    }
    if (!ValidTriangles(triangles)) return;
    m_subMeshes[static_cast<size_t>(subMesh)] = std::move(triangles);
    if (calculateBounds) RecalculateBounds();
}

void Mesh::RecalculateNormals()
{
    Changed();
    std::vector<Vector3> normals(m_vertices.size());
    for (const auto& sub : m_subMeshes)
        for (size_t i = 0; i + 2 < sub.size(); i += 3)
        {
            const Vector3& a = m_vertices[static_cast<size_t>(sub[i])];
            const Vector3& b = m_vertices[static_cast<size_t>(sub[i + 1])];
            const Vector3& c = m_vertices[static_cast<size_t>(sub[i + 2])];
            // Left unnormalized so that large faces weigh more: a right triangle with legs of 2
            // adds a vector of length 4, one with legs of 1 adds length 1.
            const Vector3 face = Vector3::Cross(b - a, c - a); // length is twice the area
            for (size_t k = 0; k < 3; ++k)
                normals[static_cast<size_t>(sub[i + k])] += face;
        }
    for (auto& n : normals)
        n = n.normalized();
    m_normals = std::move(normals);
}

void Mesh::RecalculateBounds()
{
    Changed();
    if (m_vertices.empty())
    {
        m_bounds = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when no vertex is near it.
    Vector3 lo = m_vertices.front();
    Vector3 hi = lo;
    for (const auto& v : m_vertices)
    {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    m_bounds.SetMinMax(lo, hi);
}

void Mesh::Clear()
{
    Changed();
    m_vertices.clear();
    m_normals.clear();
    m_tangents.clear();
    m_colors.clear();
    for (auto& uv : m_uvs)
        uv.clear();
    // The lists are emptied but not removed, so the sub-mesh count survives.
    for (auto& sub : m_subMeshes)
        sub.clear();
}

} // namespace engine
