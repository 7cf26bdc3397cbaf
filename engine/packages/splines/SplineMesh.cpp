#include "engine/packages/splines/SplineMesh.h"

#include "engine/core/Engine.h"
#include "engine/packages/splines/SplineFollower.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
double ClipPercent(const Spline& spline, double from, double span, double fraction)
{
    return detail::WrapPercent(spline, from + span * fraction);
}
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
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    const Spline* spline = m_spline.Get();
    const double span = spline ? detail::ClipSpan(*spline, m_clipFrom, m_clipTo) : 0.0;
    if (spline && span > 0.0)
    {
        m_builtRevision = spline->revision();
        const Transform* own = transform();
        const int rings = m_segments + 1;
        const int around = m_shape == Shape::Tube ? m_sides + 1 : 2; // the seam repeats for its uv
        for (int k = 0; k < rings; ++k)
        {
            const double fraction = static_cast<double>(k) / m_segments;
            const SplineSample sample = spline->Evaluate(ClipPercent(*spline, m_clipFrom, span, fraction));
            const Vector3 right = sample.right();
            for (int j = 0; j < around; ++j)
            {
                Vector3 direction;
                Vector3 normal;
                if (m_shape == Shape::Tube)
                {
                    const float angle = 6.2831853f * static_cast<float>(j) / static_cast<float>(m_sides);
                    direction = right * std::cos(angle) + sample.up * std::sin(angle);
                    normal = direction;
                }
                else
                {
                    direction = right * (j == 0 ? -1.f : 1.f);
                    normal = sample.up;
                }
                const Vector3 world = sample.position + direction * m_size;
                vertices.push_back(own->InverseTransformPoint(world));
                normals.push_back(own->InverseTransformDirection(normal));
                uvs.emplace_back(static_cast<float>(j) / static_cast<float>(around - 1),
                                 static_cast<float>(fraction));
            }
        }
        for (int k = 0; k + 1 < rings; ++k)
            for (int j = 0; j + 1 < around; ++j)
            {
                const int a = k * around + j, b = a + 1, c = a + around, d = c + 1;
                triangles.insert(triangles.end(), {a, c, b, b, c, d});
            }
    }
    m_mesh->Clear();
    m_mesh->SetVertices(std::move(vertices));
    m_mesh->SetNormals(std::move(normals));
    m_mesh->SetUV(std::move(uvs));
    m_mesh->SetTriangles(std::move(triangles));
    m_mesh->RecalculateBounds();
    if (MeshFilter* filter = GetComponent<MeshFilter>(); filter && filter->sharedMesh() != m_mesh)
        filter->SetSharedMesh(m_mesh);
}

void SplineObjectPlacer::SetSpline(Spline* spline)
{
    m_spline = spline;
}

void SplineObjectPlacer::SetClipFrom(double percent)
{
    m_clipFrom = std::clamp(percent, 0.0, 1.0);
}

void SplineObjectPlacer::SetClipTo(double percent)
{
    m_clipTo = std::clamp(percent, 0.0, 1.0);
}

void SplineObjectPlacer::SetClipRange(double from, double to)
{
    SetClipFrom(from);
    SetClipTo(to);
}

void SplineObjectPlacer::SetTemplate(GameObject* prefab)
{
    m_template = prefab;
    m_rebuildObjects = true;
}

void SplineObjectPlacer::SetCount(int count)
{
    m_count = std::max(0, count);
    m_rebuildObjects = true;
}

void SplineObjectPlacer::SetOffset(const Vector3& offset)
{
    m_offset = offset;
}

void SplineObjectPlacer::SetApplyRotation(bool apply)
{
    m_applyRotation = apply;
}

double SplineObjectPlacer::PercentOf(int index) const
{
    const Spline* spline = m_spline.Get();
    if (!spline || m_count <= 1) return m_clipFrom;
    const double span = detail::ClipSpan(*spline, m_clipFrom, m_clipTo);
    // A whole loop would put the last copy on the first; otherwise both ends are taken.
    const bool wholeLoop = spline->isClosed() && span >= 1.0 - 1e-9;
    const double fraction = static_cast<double>(index) / (wholeLoop ? m_count : m_count - 1);
    return ClipPercent(*spline, m_clipFrom, span, fraction);
}

void SplineObjectPlacer::MakeObjects()
{
    m_rebuildObjects = false;
    for (const Ref<GameObject>& object : m_objects)
        if (GameObject* go = object.Get()) Engine::Instance().Destroy(go);
    m_objects.clear();
    GameObject* prefab = m_template.Get();
    if (!prefab) return;
    for (int i = 0; i < m_count; ++i)
        m_objects.emplace_back(Engine::Instance().Instantiate(prefab, transform(), false));
}

void SplineObjectPlacer::Place()
{
    if (m_rebuildObjects) MakeObjects();
    const Spline* spline = m_spline.Get();
    if (!spline) return;
    for (int i = 0; i < static_cast<int>(m_objects.size()); ++i)
    {
        GameObject* object = m_objects[static_cast<size_t>(i)].Get();
        if (!object) continue;
        const SplineSample sample = spline->Evaluate(PercentOf(i));
        object->transform()->SetPosition(detail::OffsetAlong(sample, m_offset));
        if (m_applyRotation) object->transform()->SetRotation(sample.rotation());
    }
}

void SplineObjectPlacer::LateUpdate()
{
    Place();
}

void SplineObjectPlacer::OnDestroy()
{
    m_objects.clear();
}

} // namespace engine
