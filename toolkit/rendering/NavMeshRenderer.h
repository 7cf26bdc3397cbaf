#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine
{
class Material;
class Mesh;
} // namespace engine

namespace DEZarudiza
{

// Builds the scene's navigation mesh before every update of the navigation system and draws it,
// one sub-mesh per area in the area's colour.
class NavMeshRenderer : public engine::Behaviour
{
    ENGINE_COMPONENT(NavMeshRenderer, "DEZarudiza.NavMeshRenderer")
public:
    static constexpr int AREA_COUNT = 32;
    static constexpr const char* MESH_NAME = "NavMesh";
    static constexpr const char* DEFAULT_MATERIAL_NAME = "NavMeshRenderer Default";
    static constexpr const char* COLOR = "_Color";

    static int Color1;
    static std::shared_ptr<engine::Material> s_defaultMaterial;

    std::shared_ptr<engine::Material> m_material;
    // Set in the scene or by Reset; construction leaves it empty.
    std::vector<engine::Color> m_colors;
    std::shared_ptr<engine::Mesh> m_navMesh;
    std::unique_ptr<engine::MaterialPropertyBlock> m_materialPropertyBlock;
    std::vector<int> m_subMeshIndexAreaMap;

    NavMeshRenderer() = default;
    NavMeshRenderer(const NavMeshRenderer& other);

    engine::Color operator[](int index) const;
    void SetAreaColor(int index, const engine::Color& color);
    const std::shared_ptr<engine::Material>& SharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<engine::Material> material) { m_material = std::move(material); }

    // The editor's reset hook.
    virtual void Reset();
    // The validation hook.
    virtual void OnValidate();
    void ResetColors();
    void Initialise();
    void GenerateNavMesh();
    static engine::Color GetAreaColor(int i);
    static int Bit(int a, int b);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::EventToken m_preUpdate;
};

} // namespace DEZarudiza
