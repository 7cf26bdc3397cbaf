#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/physics/Bounds.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

// Vertex data and triangles by sub-mesh, as a renderer would upload them. Per-vertex
// arrays must match the vertex count and triangles must name existing vertices; data that
// does not is refused with a warning and leaves the mesh as it was.
class Mesh
{
public:
    static constexpr int kUvChannels = 8;

    Mesh() = default;
    explicit Mesh(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    bool isReadable() const { return m_readable; }
    void SetReadable(bool readable) { m_readable = readable; }

    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    const std::vector<Vector3>& vertices() const { return m_vertices; }
    // New vertices drop per-vertex data of another length.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return m_normals; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& tangents() const { return m_tangents; }
    void SetTangents(std::vector<Vector4> tangents);
    const std::vector<Color>& colors() const { return m_colors; }
    void SetColors(std::vector<Color> colors);

    // Texture coordinates of channel 0..7 (uv is channel 0); kept with four components.
    std::vector<Vector2> uv() const { return UVs2(0); }
    void SetUV(std::vector<Vector2> uv) { SetUVs(0, std::move(uv)); }
    void SetUVs(int channel, const std::vector<Vector2>& uvs);
    void SetUVs(int channel, const std::vector<Vector3>& uvs);
    void SetUVs(int channel, const std::vector<Vector4>& uvs);
    void GetUVs(int channel, std::vector<Vector2>& out) const { out = UVs2(channel); }
    void GetUVs(int channel, std::vector<Vector3>& out) const;
    void GetUVs(int channel, std::vector<Vector4>& out) const;

    int subMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    // Fewer sub-meshes drop the last ones; more add empty ones.
    void SetSubMeshCount(int count);
    // All sub-meshes' triangles in order.
    std::vector<int> triangles() const;
    // Replaces everything with one sub-mesh.
    void SetTriangles(std::vector<int> triangles);
    const std::vector<int>& GetTriangles(int subMesh) const;
    void SetTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds = true);

    const Bounds& bounds() const { return m_bounds; }
    void SetBounds(const Bounds& bounds)
    {
        m_bounds = bounds;
        Changed();
    }

    // Per-vertex normals from the area-weighted faces around each vertex; front faces wind
    // clockwise as seen from the front.
    void RecalculateNormals();
    void RecalculateBounds();
    void Clear();

    // Changes with every change of the vertex data, triangles or bounds (even one that leaves
    // them as they were), so that whoever built or read them can tell whether they still hold.
    // Numbers are never handed out twice, so a mesh made where a dead one lay has another.
    std::uint64_t revision() const { return m_revision; }

private:
    static std::uint64_t NextRevision()
    {
        static std::atomic<std::uint64_t> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    void Changed() { m_revision = NextRevision(); }
    std::vector<Vector2> UVs2(int channel) const;
    bool CheckChannel(int channel) const;
    bool ValidTriangles(const std::vector<int>& triangles) const;
    template <typename T> bool CheckLength(const std::vector<T>& data, const char* what) const;

    std::string m_name;
    bool m_readable = true;
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector4> m_tangents;
    std::vector<Color> m_colors;
    std::array<std::vector<Vector4>, kUvChannels> m_uvs;
    std::vector<std::vector<int>> m_subMeshes{1};
    Bounds m_bounds;
    std::uint64_t m_revision = NextRevision();
};

} // namespace engine
