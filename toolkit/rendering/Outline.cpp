/*
 * Outlines an object by appending two materials of its own, a mask and a fill, to every renderer
 * found below it. Awake collects the renderers, copies the materials and writes smoothed normals
 * into the meshes; OnEnable and OnDisable then add and remove the materials. Setters only raise
 * needsUpdate, and the next Update writes mode, colour and width to the materials. Meshes are
 * shared between objects, so a registry common to all outlines ensures each live mesh is written
 * once. Bake and OnValidate maintain stored normals that spare Awake the calculation.
 */
#include "toolkit/rendering/Outline.h"

#include "core/outline/MeshOutline.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <map>

namespace DEZarudiza
{
namespace
{
using Modes = VTGameCore::MeshOutline::Mode;

// Meshes whose fourth texture-coordinate set this class has written; a gone mesh no longer counts.
std::map<const engine::Mesh*, std::weak_ptr<engine::Mesh>> s_registeredMeshes;
const bool s_resetRegistered = (engine::Engine::AddResetHook([] { s_registeredMeshes.clear(); }), true);

// Returns true when the caller should write the mesh. The expiry check matters because a new mesh
// can get the address of a destroyed one; its stale entry is then replaced rather than taken as
// already written.
bool Register(const std::shared_ptr<engine::Mesh>& mesh)
{
    const auto found = s_registeredMeshes.find(mesh.get());
    if (found != s_registeredMeshes.end() && !found->second.expired()) return false;
    s_registeredMeshes[mesh.get()] = mesh;
    return true;
}

std::shared_ptr<engine::Material> Instance(const char* path, const char* name)
{
    const auto base = engine::Resources::Load<engine::Material>(path);
    if (!base)
    {
        engine::Log::Error("No outline material at ", path);
        return nullptr;
    }
    // Each outline changes its own copy, so its colour and width reach neither the loaded asset
    // nor other outlines.
    auto copy = std::make_shared<engine::Material>(*base);
    copy->SetName(name);
    return copy;
}
} // namespace

// Copies the settings and baked normals only. Renderers and material instances are left for the
// copy's own Awake, so the two objects never share them.
Outline::Outline(const Outline& other)
    : Behaviour(other), outlineMode(other.outlineMode), outlineColor(other.outlineColor),
      outlineWidth(other.outlineWidth), precomputeOutline(other.precomputeOutline), bakeKeys(other.bakeKeys),
      bakeValues(other.bakeValues)
{
}

bool Outline::IsMeshRegistered(const engine::Mesh* mesh)
{
    const auto found = s_registeredMeshes.find(mesh);
    return found != s_registeredMeshes.end() && !found->second.expired();
}

void Outline::SetOutlineMode(Mode mode)
{
    outlineMode = mode;
    needsUpdate = true;
}

void Outline::SetOutlineColor(const engine::Color& color)
{
    outlineColor = color;
    needsUpdate = true;
}

void Outline::SetOutlineWidth(float width)
{
    outlineWidth = width;
    needsUpdate = true;
}

void Outline::Awake()
{
    // Renderers are collected once, here; one added below the object later gets no outline.
    renderers.clear();
    for (auto* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>())
        renderers.emplace_back(renderer);
    outlineMaskMaterial = Instance(MASK_MATERIAL_PATH, MASK_INSTANCE_NAME);
    outlineFillMaterial = Instance(FILL_MATERIAL_PATH, FILL_INSTANCE_NAME);
    LoadSmoothNormals();
    needsUpdate = true;
}

void Outline::OnEnable()
{
    for (const auto& renderer : renderers)
    {
        if (!renderer) continue;
        auto materials = renderer->sharedMaterials();
        // The mask goes in before the fill. A material that failed to load is null and is skipped,
        // so no empty slot is appended.
        for (const auto& added : {outlineMaskMaterial, outlineFillMaterial})
            if (added) materials.push_back(added);
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void Outline::OnDisable()
{
    for (const auto& renderer : renderers)
    {
        if (!renderer) continue;
        auto materials = renderer->sharedMaterials();
        for (const auto& added : {outlineMaskMaterial, outlineFillMaterial})
            if (auto first = std::find(materials.begin(), materials.end(), added);
                added && first != materials.end())
                materials.erase(first);
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void Outline::Update()
{
    if (!needsUpdate) return;
    needsUpdate = false;
    UpdateMaterialProperties();
}

void Outline::OnDestroy()
{
    outlineMaskMaterial.reset();
    outlineFillMaterial.reset();
}

void Outline::UpdateMaterialProperties()
{
    // The cast carries the numeric value across, so both enums must keep the same values for the
    // same modes.
    const auto mode = static_cast<Modes>(outlineMode);
    if (outlineFillMaterial)
    {
        outlineFillMaterial->SetColor(VTGameCore::MeshOutline::OUTLINE_COLOR, outlineColor);
        outlineFillMaterial->SetFloat(VTGameCore::MeshOutline::Z_TEST,
                                      static_cast<float>(VTGameCore::MeshOutline::FillZTest(mode)));
        // Silhouette mode sends width 0 but leaves outlineWidth untouched, so switching to another
        // mode brings the chosen width back.
        outlineFillMaterial->SetFloat(VTGameCore::MeshOutline::OUTLINE_WIDTH,
                                      outlineMode == Mode::SilhouetteOnly ? 0.f : outlineWidth);
    }
    if (outlineMaskMaterial)
        outlineMaskMaterial->SetFloat(VTGameCore::MeshOutline::Z_TEST,
                                      static_cast<float>(VTGameCore::MeshOutline::MaskZTest(mode)));
}

std::vector<engine::Vector3> Outline::SmoothNormals(const engine::Mesh& mesh)
{
    return VTGameCore::MeshOutline::SmoothNormals(mesh);
}

void Outline::LoadSmoothNormals()
{
    for (auto* filter : gameObject()->GetComponentsInChildren<engine::MeshFilter>())
    {
        const auto& mesh = filter->sharedMesh();
        if (!mesh || !Register(mesh)) continue;
        const auto stored = std::find(bakeKeys.begin(), bakeKeys.end(), mesh);
        // With no match this equals bakeKeys.size(). The bound on bakeValues below covers a key
        // without a value; both cases fall back to computing the normals.
        const std::size_t index = static_cast<std::size_t>(stored - bakeKeys.begin());
        mesh->SetUVs(VTGameCore::MeshOutline::SMOOTH_NORMALS_CHANNEL,
                     stored != bakeKeys.end() && index < bakeValues.size() ? bakeValues[index].data
                                                                           : SmoothNormals(*mesh));
    }
    for (auto* skinned : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>())
    {
        const auto& mesh = skinned->sharedMesh();
        // Filters are handled first, so a mesh used by both kinds of renderer is already
        // registered here and keeps its smoothed normals.
        if (!mesh || !Register(mesh)) continue;
        // Skinned meshes get one zero vector per vertex in this channel instead of smoothed
        // normals.
        mesh->SetUVs(VTGameCore::MeshOutline::SMOOTH_NORMALS_CHANNEL,
                     std::vector<engine::Vector3>(static_cast<std::size_t>(mesh->vertexCount())));
    }
}

void Outline::Bake()
{
    for (auto* filter : gameObject()->GetComponentsInChildren<engine::MeshFilter>())
    {
        const auto& mesh = filter->sharedMesh();
        // Several filters sharing one mesh give a single entry. Key and value are appended
        // together, because the lookup pairs them by index.
        if (!mesh || std::find(bakeKeys.begin(), bakeKeys.end(), mesh) != bakeKeys.end()) continue;
        bakeKeys.push_back(mesh);
        bakeValues.push_back({SmoothNormals(*mesh)});
    }
}

void Outline::OnValidate()
{
    needsUpdate = true;
    // Lists of unequal length can no longer be paired, so both are dropped: 3 keys with 2 values
    // are cleared and, with precomputing on, baked again below. Turning precomputing off also
    // discards the stored normals.
    if ((!precomputeOutline && !bakeKeys.empty()) || bakeKeys.size() != bakeValues.size())
    {
        bakeKeys.clear();
        bakeValues.clear();
    }
    // Baking runs only from an empty list, so a mesh added later is not stored here;
    // LoadSmoothNormals computes its normals instead.
    if (precomputeOutline && bakeKeys.empty()) Bake();
}

} // namespace DEZarudiza
