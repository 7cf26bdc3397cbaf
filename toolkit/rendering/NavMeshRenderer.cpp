/*
 * Turns the navigation triangulation into a mesh with one sub-mesh per area and submits each
 * sub-mesh every Update in its area's colour. OnEnable subscribes GenerateNavMesh to the
 * navigation system's pre-update event and then runs Initialise, which prepares the property id,
 * property block, mesh and material that Update needs. m_subMeshIndexAreaMap links the two halves:
 * its position k holds the area number of sub-mesh k. OnDisable ends the subscription and
 * OnDestroy lets go of the mesh.
 */
#include "toolkit/rendering/NavMeshRenderer.h"

#include "engine/ai/NavMesh.h"
#include "engine/core/Engine.h"
#include "engine/math/Matrix4x4.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Shader.h"
#include "engine/scene/GameObject.h"
#include "toolkit/rendering/ColliderRenderUtility.h"

#include <algorithm>

namespace DEZarudiza
{

int NavMeshRenderer::Color1 = 0;
std::shared_ptr<engine::Material> NavMeshRenderer::s_defaultMaterial;

namespace
{
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { NavMeshRenderer::s_defaultMaterial.reset(); }), true);
} // namespace

// Only the settings are copied. The mesh, property block, area map and subscription start empty,
// so a copy builds its own instead of rebuilding a mesh shared with the source.
NavMeshRenderer::NavMeshRenderer(const NavMeshRenderer& other)
    : Behaviour(other), m_material(other.m_material), m_colors(other.m_colors)
{
}

// An index outside the table gives the clear colour instead of failing; SetAreaColor ignores such
// an index and never grows the table.
engine::Color NavMeshRenderer::operator[](int index) const
{
    return index >= 0 && index < static_cast<int>(m_colors.size()) ? m_colors[static_cast<std::size_t>(index)]
                                                                   : engine::Color::clear();
}

void NavMeshRenderer::SetAreaColor(int index, const engine::Color& color)
{
    if (index >= 0 && index < static_cast<int>(m_colors.size()))
        m_colors[static_cast<std::size_t>(index)] = color;
}

void NavMeshRenderer::Reset()
{
    ResetColors();
}

void NavMeshRenderer::OnValidate()
{
    Initialise();
}

void NavMeshRenderer::ResetColors()
{
    m_colors.assign(AREA_COUNT, engine::Color::clear());
    for (int i = 0; i < AREA_COUNT; ++i)
        m_colors[static_cast<std::size_t>(i)] = GetAreaColor(i);
}

int NavMeshRenderer::Bit(int a, int b)
{
    return (a >> b) & 1;
}

// Each channel joins two bits of the area number into one of four levels: 63, 126, 189 or 252 out
// of 255. Area 1 has only bit 0 set, so blue is (0 + 2 + 1) * 63 / 255, about 0.74, while red and
// green stay at 63 / 255, about 0.25. Area 0 has a fixed colour of its own.
engine::Color NavMeshRenderer::GetAreaColor(int i)
{
    if (i == 0) return engine::Color(0.f, 0.75f, 1.f, 0.5f);
    const auto channel = [](int high, int low)
    { return static_cast<float>((high + 2 * low + 1) * 63) / 255.f; };
    return engine::Color(channel(Bit(i, 4), Bit(i, 1)), channel(Bit(i, 3), Bit(i, 2)),
                         channel(Bit(i, 5), Bit(i, 0)), 0.5f);
}

void NavMeshRenderer::Initialise()
{
    Color1 = engine::Shader::PropertyToID(COLOR);
    m_materialPropertyBlock = std::make_unique<engine::MaterialPropertyBlock>();
    GenerateNavMesh();
    // An assigned material is kept. Otherwise renderers share one default, which works because the
    // area colours travel in the property block and not in the material.
    if (m_material) return;
    if (!s_defaultMaterial)
    {
        s_defaultMaterial = std::make_shared<engine::Material>(ColliderRenderUtility::UNLIT_COLOR_SHADER);
        s_defaultMaterial->SetName(DEFAULT_MATERIAL_NAME);
    }
    m_material = s_defaultMaterial;
}

void NavMeshRenderer::GenerateNavMesh()
{
    const engine::NavMeshTriangulation triangulation = engine::NavMesh::CalculateTriangulation();
    m_subMeshIndexAreaMap.clear();
    std::vector<std::vector<int>> indices;
    // Stops at the shorter of the two lists: 10 indices and 2 areas give min(3, 2) = 2 triangles,
    // so neither list is read past its end.
    const std::size_t triangles = std::min(triangulation.indices.size() / 3, triangulation.areas.size());
    for (std::size_t t = 0; t < triangles; ++t)
    {
        const int area = triangulation.areas[t];
        auto found = std::find(m_subMeshIndexAreaMap.begin(), m_subMeshIndexAreaMap.end(), area);
        // When the area is new, this equals the map's old size, which is the slot the two appends
        // below create. Areas 0, 3, 0 give the map {0, 3}, with the first and third triangles in
        // sub-mesh 0.
        std::size_t k = static_cast<std::size_t>(found - m_subMeshIndexAreaMap.begin());
        if (found == m_subMeshIndexAreaMap.end())
        {
            m_subMeshIndexAreaMap.push_back(area);
            indices.emplace_back();
        }
        for (std::size_t corner = 0; corner < 3; ++corner)
            indices[k].push_back(triangulation.indices[t * 3 + corner]);
    }
    // The mesh is created once and refilled later, so the filter's reference stays valid through
    // each rebuild.
    if (!m_navMesh)
    {
        m_navMesh = std::make_shared<engine::Mesh>(MESH_NAME);
        if (auto* filter = GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(m_navMesh);
    }
    // Old triangles go first, since they could index past a shorter vertex list; the sub-mesh
    // count must be set before triangles are assigned to each slot.
    m_navMesh->Clear();
    m_navMesh->SetVertices(triangulation.vertices);
    m_navMesh->SetSubMeshCount(static_cast<int>(m_subMeshIndexAreaMap.size()));
    for (std::size_t k = 0; k < indices.size(); ++k)
        m_navMesh->SetTriangles(indices[k], static_cast<int>(k));
}

void NavMeshRenderer::OnEnable()
{
    // The callback captures this object, so the token must be kept for OnDisable to remove it
    // before the object goes away.
    m_preUpdate = engine::NavMesh::onPreUpdate.Add([this] { GenerateNavMesh(); });
    Initialise();
}

void NavMeshRenderer::OnDisable()
{
    engine::NavMesh::onPreUpdate.Remove(m_preUpdate);
}

void NavMeshRenderer::OnDestroy()
{
    // The filter is cleared only if it still holds this mesh; one assigned by other code is left
    // in place.
    if (auto* filter = GetComponent<engine::MeshFilter>(); filter && filter->sharedMesh() == m_navMesh)
        filter->SetSharedMesh(nullptr);
    m_navMesh.reset();
}

void NavMeshRenderer::Update()
{
    if (!m_material || !m_navMesh || !m_materialPropertyBlock) return;
    for (std::size_t k = 0; k < m_subMeshIndexAreaMap.size(); ++k)
    {
        const int area = m_subMeshIndexAreaMap[k];
        // The colour table comes from the scene or the reset hook; without an entry nothing shows.
        if (area < 0 || area >= static_cast<int>(m_colors.size())) continue;
        m_materialPropertyBlock->SetColor(Color1, m_colors[static_cast<std::size_t>(area)]);
        // The identity matrix draws the vertices where the triangulation put them, so moving this
        // object does not move the drawing.
        engine::Graphics::DrawMesh(m_navMesh, engine::Matrix4x4::identity(), m_material,
                                   gameObject()->layer(), nullptr, static_cast<int>(k),
                                   m_materialPropertyBlock.get());
    }
}

} // namespace DEZarudiza
