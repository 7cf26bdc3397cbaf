#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine
{
class Camera;
class Material;
class Mesh;
class Renderer;
} // namespace engine

namespace VTGameCore
{

// Draws a coloured outline (and optionally a silhouette) around every mesh under its object
// without touching the objects' own materials: two extra draws per mesh part and camera each
// frame, a mask pass and a fill pass, with shared materials per mode.
class MeshOutline : public engine::Behaviour
{
    ENGINE_COMPONENT(MeshOutline, "VTGameCore.MeshOutline")
public:
    enum class Mode
    {
        OutlineAll = 0,
        OutlineVisible = 1,
        OutlineHidden = 2,
        OutlineAndSilhouette = 3,
        SilhouetteOnly = 4,
    };

    struct RenderData
    {
        engine::Ref<engine::Renderer> renderer;
        std::shared_ptr<engine::Mesh> sharedMesh;
    };

    struct MaterialModeData
    {
        std::shared_ptr<engine::Material> outlineMaskMaterial;
        std::shared_ptr<engine::Material> outlineFillMaterial;
    };

    static constexpr const char* MASK_MATERIAL_PATH = "MeshOutline/Materials/OutlineMask";
    static constexpr const char* FILL_MATERIAL_PATH = "MeshOutline/Materials/OutlineFill";
    static constexpr const char* MISSING_SHADERS_MESSAGE =
        "Shaders were not found in the resources path MeshOutline/Materials/";
    static constexpr const char* OUTLINE_COLOR = "_OutlineColor";
    static constexpr const char* OUTLINE_WIDTH = "_OutlineWidth";
    static constexpr const char* Z_TEST = "_ZTest";
    static constexpr int SMOOTH_NORMALS_CHANNEL = 3;

    // Comparison codes of the depth test for the mask and fill passes.
    static int MaskZTest(Mode mode);
    static int FillZTest(Mode mode);
    static const char* ModeName(Mode mode);

    Mode OutlineMode() const { return m_outlineMode; }
    void SetOutlineMode(Mode mode);
    const engine::Color& OutlineColor() const { return m_outlineColor; }
    void SetOutlineColor(const engine::Color& color);
    float OutlineWidth() const { return m_outlineWidth; }
    void SetOutlineWidth(float width);

    bool Initialise();
    void PopulateRendererList();
    void LoadSmoothNormals();
    // The fill pass's colour and width (none in SilhouetteOnly).
    void UpdateMaterialProperties();
    // This frame's mask and fill draws for every listed renderer and camera.
    void RenderMeshOutline(const std::vector<engine::Camera*>& cameras);
    // A pooled mesh for a posed skinned mesh; the pool starts over every frame.
    static std::shared_ptr<engine::Mesh> GetTempBakeMesh();
    void Reset();
    // Groups vertices by position and gives each group its normalised summed normal.
    static std::vector<engine::Vector3> SmoothNormals(const engine::Mesh& mesh);

    bool IsInitialised = false;
    bool m_recalculateNormals = false;
    const std::vector<RenderData>& renderDatas() const { return m_renderDatas; }
    const engine::MaterialPropertyBlock* fillBlock() const { return m_propertyBlockFill.get(); }
    static bool IsMeshRegistered(const engine::Mesh* mesh);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Mode m_outlineMode = Mode::OutlineAll;
    engine::Color m_outlineColor = engine::Color(1.f, 1.f, 1.f, 1.f);
    float m_outlineWidth = 2.f;
    std::vector<RenderData> m_renderDatas;
    std::shared_ptr<engine::Material> m_outlineMaskMaterial;
    std::shared_ptr<engine::Material> m_outlineFillMaterial;
    bool m_updateMaterialsFlag = false;
    std::unique_ptr<engine::MaterialPropertyBlock> m_propertyBlockFill;
    std::unique_ptr<engine::MaterialPropertyBlock> m_propertyBlockMask;
};

} // namespace VTGameCore

namespace DEZarudiza
{
// The toolkit carries the same component; one implementation serves both names.
using MeshOutline = VTGameCore::MeshOutline;
} // namespace DEZarudiza
