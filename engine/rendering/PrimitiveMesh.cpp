/*
 * Builds the vertex and index lists of six simple shapes in code and turns them into new meshes.
 * Create picks a shape function; each one fills a local Builder with points and triangles and ends
 * with Finish, which hands the lists to a Mesh. Shape code need not care about corner order,
 * because each triangle is given an outward direction and the Builder flips it where necessary.
 * Nothing is shared between calls, so each result is independent. FromName maps text to the enum
 * value that Create takes.
 */
#include "engine/rendering/PrimitiveMesh.h"

#include "engine/math/Mathf.h"
#include "engine/rendering/Mesh.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace engine
{
namespace
{
// Steps around the Y axis, used for the sphere as well as for cylinder and capsule rings.
constexpr int kSegments = 16;
// Bands of the sphere from pole to pole; each capsule end takes half of them, so 4 per cap.
constexpr int kRings = 8;

// Collects one mesh. Triangles refer to vertices by index, so the indices stay valid when the
// vertex vector grows and reallocates.
struct Builder
{
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    // Returns the index of the new vertex. Equal positions are not merged, which lets neighbouring
    // faces keep separate corners.
    int Add(const Vector3& v)
    {
        vertices.push_back(v);
        return static_cast<int>(vertices.size()) - 1;
    }
    // Winds the triangle so that its front faces `outward`.
    void Triangle(int a, int b, int c, const Vector3& outward)
    {
        // The cross product points to the side from which a, b, c is kept as given. With a
        // (0,0,0), b (1,0,0), c (0,1,0) it is (0,0,1); for an outward of (0,0,-1) the dot product
        // is -1, so b and c are swapped. All three indices must already have been added.
        const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    // A flat face of four corners given in order around it.
    void Face(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
              const Vector3& outward)
    {
        // Four new vertices per face, split along the p0-p2 diagonal. As faces share no corners, a
        // cube has 24 vertices and 36 indices, and each corner can hold the normal of its own
        // face.
        const int a = Add(p0), b = Add(p1), c = Add(p2), d = Add(p3);
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
    // The triangles of a convex shape around `centre` face away from it.
    void OutwardTriangle(int a, int b, int c, const Vector3& centre)
    {
        // The direction from `centre` to the triangle's centroid stands in for the outward normal,
        // which holds only while `centre` lies inside the convex shape.
        Triangle(a, b, c, (vertices[a] + vertices[b] + vertices[c]) / 3.0f - centre);
    }
    // Moves both lists into the mesh, so the Builder is spent afterwards. Normals and bounds come
    // last because they are worked out from the geometry just set.
    std::shared_ptr<Mesh> Finish(const char* name)
    {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetVertices(std::move(vertices));
        mesh->SetTriangles(std::move(triangles));
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
        return mesh;
    }
};

std::shared_ptr<Mesh> Cube()
{
    Builder b;
    const float h = 0.5f;
    // One face for each axis and side. The face's own axis is fixed at side * h and the two
    // following axes, modulo 3, run through the corners: for axis 1, side -1 and i = 1 the corner
    // is (-0.5, -0.5, 0.5).
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f})
        {
            Vector3 corners[4];
            const float us[4] = {-h, h, h, -h}, vs[4] = {-h, -h, h, h};
            for (int i = 0; i < 4; ++i)
            {
                float c[3];
                c[axis] = side * h;
                c[(axis + 1) % 3] = us[i];
                c[(axis + 2) % 3] = vs[i];
                corners[i] = Vector3(c[0], c[1], c[2]);
            }
            float o[3] = {0, 0, 0};
            o[axis] = side;
            b.Face(corners[0], corners[1], corners[2], corners[3], Vector3(o[0], o[1], o[2]));
        }
    return b.Finish("Cube");
}

std::shared_ptr<Mesh> Sphere()
{
    Builder b;
    const Vector3 centre;
    std::vector<int> grid;
    // Nine rows of 16 vertices, from the top pole (r = 0, y = 0.5) through the equator (r = 4,
    // radius 0.5) to the bottom pole (r = 8). Each pole row is 16 vertices at practically one
    // point.
    for (int r = 0; r <= kRings; ++r)
    {
        const float phi = Mathf::PI * static_cast<float>(r) / kRings;
        for (int s = 0; s < kSegments; ++s)
        {
            const float theta = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
            grid.push_back(b.Add(Vector3(0.5f * std::sin(phi) * std::cos(theta), 0.5f * std::cos(phi),
                                         0.5f * std::sin(phi) * std::sin(theta))));
        }
    }
    // The modulo joins the last segment to the first: s = 16 reads column 0, so no seam column is
    // stored.
    auto at = [&](int r, int s) { return grid[r * kSegments + (s % kSegments)]; };
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s)
        {
            // Each grid cell gives two triangles except at the poles, where one edge has no
            // length. The first is left out of the top band and the second out of the bottom band,
            // which makes 16 * 14 = 224 triangles.
            if (r > 0) b.OutwardTriangle(at(r, s), at(r, s + 1), at(r + 1, s), centre);
            if (r < kRings - 1) b.OutwardTriangle(at(r, s + 1), at(r + 1, s + 1), at(r + 1, s), centre);
        }
    return b.Finish("Sphere");
}

// A cylinder, or with `capRadius` above zero a capsule whose ends are half spheres.
std::shared_ptr<Mesh> Round(const char* name, float halfHeight, float capRadius)
{
    Builder b;
    // Adds one circle of vertices at height y and returns their indices in order of angle, so that
    // equal positions in two rings lie above each other.
    auto ring = [&](float y, float radius)
    {
        std::vector<int> out;
        for (int s = 0; s < kSegments; ++s)
        {
            const float theta = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
            out.push_back(b.Add(Vector3(radius * std::cos(theta), y, radius * std::sin(theta))));
        }
        return out;
    };
    // The wall radius is fixed. A cap above zero must have the same radius, 0.5, to meet the wall
    // as a half sphere.
    const float r = 0.5f;
    const std::vector<int> bottom = ring(-halfHeight, r), top = ring(halfHeight, r);
    for (int s = 0; s < kSegments; ++s)
    {
        const int n = (s + 1) % kSegments;
        // The middle of the bottom edge with its height removed points straight out from the axis,
        // and serves both triangles of the wall panel.
        const Vector3 mid = (b.vertices[bottom[s]] + b.vertices[bottom[n]]) * 0.5f;
        const Vector3 out(mid.x, 0, mid.z);
        b.Triangle(bottom[s], bottom[n], top[n], out);
        b.Triangle(bottom[s], top[n], top[s], out);
    }
    for (float side : {-1.0f, 1.0f})
    {
        const std::vector<int>& edge = side < 0 ? bottom : top;
        const Vector3 centre(0, side * halfHeight, 0);
        // Flat end: a fan from a new centre vertex to the wall's own ring, facing straight up or
        // down.
        if (capRadius <= 0)
        {
            const int c = b.Add(centre);
            for (int s = 0; s < kSegments; ++s)
                b.Triangle(c, edge[s], edge[(s + 1) % kSegments], Vector3(0, side, 0));
            continue;
        }
        std::vector<int> previous = edge;
        // Rings between wall and pole, at 22.5, 45 and 67.5 degrees. For the capsule's top, k = 2
        // gives y = 0.5 + 0.5 * 0.707 = 0.854 and radius 0.354. k = 0 would repeat the wall's
        // edge, and k = 4 would shrink to a point, which the single pole vertex replaces.
        for (int k = 1; k < kRings / 2; ++k)
        {
            const float phi = Mathf::PI * 0.5f * static_cast<float>(k) / (kRings / 2);
            std::vector<int> next =
                ring(side * (halfHeight + capRadius * std::sin(phi)), capRadius * std::cos(phi));
            for (int s = 0; s < kSegments; ++s)
            {
                const int n = (s + 1) % kSegments;
                b.OutwardTriangle(previous[s], previous[n], next[n], centre);
                b.OutwardTriangle(previous[s], next[n], next[s], centre);
            }
            previous = std::move(next);
        }
        // Closes the cap with a fan around the tip; for the capsule it lies at 0.5 + 0.5 = 1,
        // giving a total height of 2.
        const int pole = b.Add(Vector3(0, side * (halfHeight + capRadius), 0));
        for (int s = 0; s < kSegments; ++s)
            b.OutwardTriangle(pole, previous[s], previous[(s + 1) % kSegments], centre);
    }
    return b.Finish(name);
}

std::shared_ptr<Mesh> Plane()
{
    Builder b;
    b.Face(Vector3(-5, 0, -5), Vector3(5, 0, -5), Vector3(5, 0, 5), Vector3(-5, 0, 5), Vector3::up());
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> Quad()
{
    Builder b;
    b.Face(Vector3(-0.5f, -0.5f, 0), Vector3(0.5f, -0.5f, 0), Vector3(0.5f, 0.5f, 0), Vector3(-0.5f, 0.5f, 0),
           Vector3::back());
    return b.Finish("Quad");
}
} // namespace

std::shared_ptr<Mesh> PrimitiveMesh::Create(PrimitiveType type)
{
    // There is no default case, so compilers that check switches over enums can report a shape
    // added without a branch here.
    switch (type)
    {
    case PrimitiveType::Sphere:
        return Sphere();
    case PrimitiveType::Capsule:
        return Round("Capsule", 0.5f, 0.5f);
    case PrimitiveType::Cylinder:
        return Round("Cylinder", 1.0f, 0.0f);
    case PrimitiveType::Cube:
        return Cube();
    case PrimitiveType::Plane:
        return Plane();
    case PrimitiveType::Quad:
        return Quad();
    }
    // Reached only by a value outside the named enumerators, such as one cast from an integer; it
    // yields a cube rather than null.
    return Cube();
}

std::optional<PrimitiveType> PrimitiveMesh::FromName(std::string_view name)
{
    std::string lower(name);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold. Names must otherwise match whole: " cube" with a
    // leading space finds nothing.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "box" || lower == "cube") return PrimitiveType::Cube;
    if (lower == "sphere") return PrimitiveType::Sphere;
    if (lower == "capsule") return PrimitiveType::Capsule;
    if (lower == "cylinder") return PrimitiveType::Cylinder;
    if (lower == "plane") return PrimitiveType::Plane;
    if (lower == "quad") return PrimitiveType::Quad;
    return std::nullopt;
}

} // namespace engine
