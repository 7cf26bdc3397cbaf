/*
 * Declares a component that keeps its outline settings, baked vectors, target renderers and two
 * materials as public fields. The getters hand back the fields as they are, while the setters are
 * separate functions, so code that writes a field directly bypasses them. SmoothNormals and
 * IsMeshRegistered are static and work without a component instance.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine
{
class Material;
class Mesh;
class Renderer;
} // namespace engine

namespace DEZarudiza
{

// Obsolete, kept for scenes that still carry it: use MeshOutline, which leaves the objects'
// materials alone. This one appends its own mask and fill materials to the renderers' materials
// while enabled.
class Outline : public engine::Behaviour
{
    ENGINE_COMPONENT(Outline, "DEZarudiza.Outline")
public:
    enum class Mode
    {
        OutlineAll = 0,
        OutlineVisible = 1,
        OutlineHidden = 2,
        OutlineAndSilhouette = 3,
        SilhouetteOnly = 4,
    };

    // Wraps one list so that bakeValues is a list of lists, each entry holding its own vectors.
    struct ListVector3
    {
        std::vector<engine::Vector3> data;
    };

    static constexpr const char* MASK_MATERIAL_PATH = "Materials/OutlineMask";
    static constexpr const char* FILL_MATERIAL_PATH = "Materials/OutlineFill";
    static constexpr const char* MASK_INSTANCE_NAME = "OutlineMask (Instance)";
    static constexpr const char* FILL_INSTANCE_NAME = "OutlineFill (Instance)";

    Mode outlineMode = Mode::OutlineAll;
    engine::Color outlineColor = engine::Color::white();
    float outlineWidth = 2.f;
    bool precomputeOutline = false;
    // Ownership is shared: a mesh listed here stays alive for as long as its entry does.
    std::vector<std::shared_ptr<engine::Mesh>> bakeKeys;
    std::vector<ListVector3> bakeValues;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    // Both materials are null until something assigns them.
    std::shared_ptr<engine::Material> outlineMaskMaterial;
    std::shared_ptr<engine::Material> outlineFillMaterial;
    bool needsUpdate = false;

    // Declaring the copy constructor suppresses the implicit default one, so it is requested here.
    Outline() = default;
    // With this declared there is no implicit move constructor either, so moving an Outline copies
    // it.
    Outline(const Outline& other);

    Mode OutlineMode() const { return outlineMode; }
    void SetOutlineMode(Mode mode);
    const engine::Color& OutlineColor() const { return outlineColor; }
    void SetOutlineColor(const engine::Color& color);
    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(float width);

    void Bake();
    void LoadSmoothNormals();
    static std::vector<engine::Vector3> SmoothNormals(const engine::Mesh& mesh);
    void UpdateMaterialProperties();
    // The validation hook.
    void OnValidate();
    static bool IsMeshRegistered(const engine::Mesh* mesh);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace DEZarudiza
