/*
 * Samples the spline at evenly spaced percents, sets a ring of tube vertices or a pair of ribbon
 * edge vertices around each sample, and maps them from world to local space. Setters only mark the
 * mesh dirty; LateUpdate does the work once, also when the spline's revision has moved on. Rebuild
 * keeps one Mesh for its whole life and swaps just vertices and normals while the layout is
 * unchanged, otherwise it refills everything.
 */
#include "engine/packages/splines/SplineMesh.h"

#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine
{

namespace
{
// The object's world-to-local mapping, gathered once per build: every vertex goes through it,
// and walking the parent chain per vertex cost more than the rest of the build. It takes the
// same steps as Transform's InverseTransformPoint (from the root down: undo the position, the
// rotation, then the scale, a zero scale flattening its axis), folded into one matrix.
class WorldToLocal
{
public:
    explicit WorldToLocal(const Transform& own) : m_inverseRotation(Quaternion::Inverse(own.rotation()))
    {
        // The walk goes from the object up to its root and appends each parent on the right, so
        // the root's inverse is the first one applied to a point. Swapping the factors or the walk
        // would undo the transforms in the wrong order.
        for (const Transform* t = &own; t; t = t->parent())
        {
            const Vector3& scale = t->localScale();
            m_points = m_points *
                       Matrix4x4::Scale({SafeInverse(scale.x), SafeInverse(scale.y), SafeInverse(scale.z)}) *
                       Matrix4x4::Rotate(Quaternion::Inverse(t->localRotation())) *
                       Matrix4x4::Translate(-t->localPosition());
        }
    }

    Vector3 Point(const Vector3& world) const { return m_points.MultiplyPoint3x4(world); }
    // Only the rotation is undone, so a unit normal keeps its length whatever the position and
    // scale.
    Vector3 Direction(const Vector3& world) const { return m_inverseRotation * world; }

private:
    static float SafeInverse(float s) { return s == 0.f ? 0.f : 1.f / s; }

    Matrix4x4 m_points = Matrix4x4::identity();
    Quaternion m_inverseRotation;
};
} // namespace

void SplineMesh::SetSpline(Spline* spline)
{
    m_spline = spline;
    m_dirty = true;
}

void SplineMesh::SetClipFrom(double percent)
{
    m_clipFrom = std::clamp(percent, 0.0, 1.0);
    m_dirty = true;
}

void SplineMesh::SetClipTo(double percent)
{
    m_clipTo = std::clamp(percent, 0.0, 1.0);
    m_dirty = true;
}

// Each end is clamped on its own and `from` may exceed `to`; ClipSpan decides in Rebuild what such
// a range means.
void SplineMesh::SetClipRange(double from, double to)
{
    SetClipFrom(from);
    SetClipTo(to);
}

void SplineMesh::SetShape(Shape shape)
{
    m_shape = shape;
    m_dirty = true;
}

void SplineMesh::SetSize(float size)
{
    m_size = size;
    m_dirty = true;
}

void SplineMesh::SetSides(int sides)
{
    // Fewer than three sides would enclose no volume.
    m_sides = std::max(3, sides);
    m_dirty = true;
}

void SplineMesh::SetSegments(int segments)
{
    m_segments = std::max(2, segments);
    m_dirty = true;
}

void SplineMesh::Awake()
{
    // Rebuild looks the filter up but never adds one, so it has to exist beforehand.
    if (!GetComponent<MeshFilter>()) gameObject()->AddComponent<MeshFilter>();
}

void SplineMesh::LateUpdate()
{
    const Spline* spline = m_spline.Get();
    if (m_dirty || (spline && spline->revision() != m_builtRevision)) Rebuild();
}

void SplineMesh::Rebuild()
{
    m_dirty = false;
    if (!m_mesh) m_mesh = std::make_shared<Mesh>("SplineMesh");
    std::vector<Vector3> vertices, normals;
    const Spline* spline = m_spline.Get();
    // Without a spline or with an empty range the layout keeps its 0 rings, which leads to the
    // full branch below and leaves the mesh cleared.
    const double span = spline ? detail::ClipSpan(*spline, m_clipFrom, m_clipTo) : 0.0;
    Layout layout;
    if (spline && span > 0.0)
    {
        m_builtRevision = spline->revision();
        const WorldToLocal toLocal(*transform());
        const int rings = m_segments + 1;
        const int around = m_shape == Shape::Tube ? m_sides + 1 : 2; // the seam repeats for its uv
        // The last build's mesh revision is copied in so that the comparison below comes down to
        // rings, ring size and shape. A default tube has 33 rings of 9 vertices, 297 in all.
        layout = {rings, around, m_shape, m_layout.meshRevision};
        const size_t count = static_cast<size_t>(rings) * static_cast<size_t>(around);
        vertices.reserve(count);
        normals.reserve(count);
        std::vector<double> percents;
        percents.reserve(static_cast<size_t>(rings));
        // k / m_segments runs from 0 to 1 inclusive, putting the first ring on the clip start and
        // the last on the clip end.
        for (int k = 0; k < rings; ++k)
            percents.push_back(
                detail::ClipPercent(*spline, m_clipFrom, span, static_cast<double>(k) / m_segments));
        std::vector<SplineSample> samples;
        spline->Evaluate(percents, samples);
        // The tube's directions around a ring, the same for every ring.
        std::vector<float> cosines, sines;
        if (m_shape == Shape::Tube)
        {
            cosines.reserve(static_cast<size_t>(around));
            sines.reserve(static_cast<size_t>(around));
            for (int j = 0; j < around; ++j)
            {
                // j = m_sides completes the turn and lands on the first direction again. With 8
                // sides, j = 0 points right and j = 2 points up.
                const float angle = 6.2831853f * static_cast<float>(j) / static_cast<float>(m_sides);
                cosines.push_back(std::cos(angle));
                sines.push_back(std::sin(angle));
            }
        }
        // Vertices go in ring after ring, so vertex j of ring k has index k * around + j; the
        // triangle loop relies on this order.
        for (const SplineSample& sample : samples)
        {
            const Vector3 right = sample.right();
            for (int j = 0; j < around; ++j)
            {
                Vector3 direction;
                Vector3 normal;
                if (m_shape == Shape::Tube)
                {
                    direction =
                        right * cosines[static_cast<size_t>(j)] + sample.up * sines[static_cast<size_t>(j)];
                    normal = direction;
                }
                else
                {
                    direction = right * (j == 0 ? -1.f : 1.f);
                    normal = sample.up;
                }
                const Vector3 world = sample.position + direction * m_size;
                vertices.push_back(toLocal.Point(world));
                normals.push_back(toLocal.Direction(normal));
            }
        }
    }
    // An empty layout never takes the short way, as its mesh must be cleared. A mesh revision
    // other than the one noted after the last build means that something else edited the mesh, so
    // its triangles and coordinates can't be relied on.
    if (layout.rings > 0 && layout == m_layout && m_mesh->revision() == m_layout.meshRevision)
    {
        // Same vertex count: the triangles and texture coordinates stay.
        m_mesh->SetVertices(std::move(vertices));
        m_mesh->SetNormals(std::move(normals));
        m_mesh->RecalculateBounds();
    }
    else
    {
        std::vector<Vector2> uvs;
        std::vector<int> triangles;
        const int rings = layout.rings, around = layout.around;
        uvs.reserve(vertices.size());
        // Each cell between two rings takes two triangles, hence 6 indices; the clamps make an
        // empty layout reserve nothing.
        triangles.reserve(static_cast<size_t>(std::max(rings - 1, 0)) *
                          static_cast<size_t>(std::max(around - 1, 0)) * 6);
        // The second coordinate is the share of the clipped range, not the spline percent, so a
        // texture stretches over whatever part is built.
        for (int k = 0; k < rings; ++k)
            for (int j = 0; j < around; ++j)
                uvs.emplace_back(static_cast<float>(j) / static_cast<float>(around - 1),
                                 static_cast<float>(static_cast<double>(k) / m_segments));
        for (int k = 0; k + 1 < rings; ++k)
            for (int j = 0; j + 1 < around; ++j)
            {
                // Front faces wind clockwise seen from outside: the tube's sides turn from
                // right to up, the ribbon's from left to right, so the order differs.
                const int a = k * around + j, b = a + 1, c = a + around, d = c + 1;
                // With 9 vertices per ring the first cell has a = 0, b = 1, c = 9, d = 10, and a
                // tube gets (0, 1, 9) and (1, 10, 9).
                if (m_shape == Shape::Tube)
                    triangles.insert(triangles.end(), {a, b, c, b, d, c});
                else
                    triangles.insert(triangles.end(), {a, c, b, b, c, d});
            }
        // Clearing first keeps triangles of the old layout from pointing past a smaller set of new
        // vertices.
        m_mesh->Clear();
        m_mesh->SetVertices(std::move(vertices));
        m_mesh->SetNormals(std::move(normals));
        m_mesh->SetUV(std::move(uvs));
        m_mesh->SetTriangles(std::move(triangles)); // and the bounds with them
    }
    // Read after the last edit, or the build's own changes would look like foreign ones next time
    // and force a full refill.
    layout.meshRevision = m_mesh->revision();
    m_layout = layout;
    if (MeshFilter* filter = GetComponent<MeshFilter>(); filter && filter->sharedMesh() != m_mesh)
        filter->SetSharedMesh(m_mesh);
}

} // namespace engine
