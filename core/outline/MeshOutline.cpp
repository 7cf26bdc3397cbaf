/*
 * Builds mask and fill materials per mode, smooths mesh normals into a UV channel and queues the
 * outline draws each frame. The materials, the record of processed meshes and the pool of baked
 * meshes are static and shared by all outlines, while the renderer list, property blocks and
 * settings belong to one component. Awake goes through Reset to Initialise and
 * PopulateRendererList, after which LateUpdate passes the cameras to RenderMeshOutline. Setters
 * store their value and raise m_updateMaterialsFlag; the next render applies the change.
 */
#include "core/outline/MeshOutline.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DrawCallRecorder.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderingSystem.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace VTGameCore
{
namespace
{
constexpr int ALWAYS = 8;
constexpr int LESS_EQUAL = 4;
constexpr int GREATER = 5;
constexpr MeshOutline::Mode ALL_MODES[] = {
    MeshOutline::Mode::OutlineAll, MeshOutline::Mode::OutlineVisible, MeshOutline::Mode::OutlineHidden,
    MeshOutline::Mode::OutlineAndSilhouette, MeshOutline::Mode::SilhouetteOnly};

// Empty means not loaded: Initialise fills it only once both source materials are found, so a
// failed load can be tried again.
std::map<MeshOutline::Mode, MeshOutline::MaterialModeData> s_materials;
// Meshes already given smoothed normals; an entry whose mesh is gone no longer counts.
std::map<const engine::Mesh*, std::weak_ptr<engine::Mesh>> s_registeredMeshes;
// Temporary meshes for posed skinned meshes, reused every frame.
std::vector<std::shared_ptr<engine::Mesh>> s_bakedMeshList;
std::size_t s_nextBakedMeshAvailable = 0;
int s_bakedFrame = -1;

// The bool exists only so that its initialiser adds the hook during static initialisation. A
// static added to this file needs clearing here too, or its contents outlive an engine reset.
const bool s_resetRegistered = (engine::Engine::AddResetHook(
                                    []
                                    {
                                        s_materials.clear();
                                        s_registeredMeshes.clear();
                                        s_bakedMeshList.clear();
                                        s_nextBakedMeshAvailable = 0;
                                        s_bakedFrame = -1;
                                    }),
                                true);

// True when the mesh still has to be processed. The expiry test matters because a new mesh may be
// allocated at the address of a destroyed one; the stale entry is then overwritten instead of
// hiding the new mesh.
bool Register(const std::shared_ptr<engine::Mesh>& mesh)
{
    const auto found = s_registeredMeshes.find(mesh.get());
    if (found != s_registeredMeshes.end() && !found->second.expired()) return false;
    s_registeredMeshes[mesh.get()] = mesh;
    return true;
}

struct PositionKey
{
    std::uint32_t x, y, z;
    bool operator==(const PositionKey&) const = default;
};
struct PositionHash
{
    std::size_t operator()(const PositionKey& k) const
    {
        return (std::size_t{k.x} * 73856093u) ^ (std::size_t{k.y} * 19349663u) ^
               (std::size_t{k.z} * 83492791u);
    }
};
// Copies the raw float bits, so only bit-identical positions share a key and equality agrees with
// the hash. Nearly equal positions stay apart, as do 0.0 and -0.0.
PositionKey KeyOf(const engine::Vector3& v)
{
    PositionKey key{};
    std::memcpy(&key.x, &v.x, sizeof(float));
    std::memcpy(&key.y, &v.y, sizeof(float));
    std::memcpy(&key.z, &v.z, sizeof(float));
    return key;
}
} // namespace

int MeshOutline::MaskZTest(Mode mode)
{
    return mode == Mode::OutlineAndSilhouette || mode == Mode::SilhouetteOnly ? LESS_EQUAL : ALWAYS;
}

// Chosen together with MaskZTest: OutlineHidden pairs an ALWAYS mask with a GREATER fill, while
// OutlineAndSilhouette pairs a LESS_EQUAL mask with an ALWAYS fill. A new mode needs a case in
// both, in ModeName and in ALL_MODES, otherwise it has no materials.
int MeshOutline::FillZTest(Mode mode)
{
    switch (mode)
    {
    case Mode::OutlineVisible:
        return LESS_EQUAL;
    case Mode::OutlineHidden:
    case Mode::SilhouetteOnly:
        return GREATER;
    default:
        return ALWAYS;
    }
}

const char* MeshOutline::ModeName(Mode mode)
{
    switch (mode)
    {
    case Mode::OutlineAll:
        return "OutlineAll";
    case Mode::OutlineVisible:
        return "OutlineVisible";
    case Mode::OutlineHidden:
        return "OutlineHidden";
    case Mode::OutlineAndSilhouette:
        return "OutlineAndSilhouette";
    case Mode::SilhouetteOnly:
        return "SilhouetteOnly";
    }
    return "";
}

bool MeshOutline::IsMeshRegistered(const engine::Mesh* mesh)
{
    const auto found = s_registeredMeshes.find(mesh);
    return found != s_registeredMeshes.end() && !found->second.expired();
}

void MeshOutline::SetOutlineMode(Mode mode)
{
    m_outlineMode = mode;
    m_updateMaterialsFlag = true;
}

void MeshOutline::SetOutlineColor(const engine::Color& color)
{
    m_outlineColor = color;
    m_updateMaterialsFlag = true;
}

void MeshOutline::SetOutlineWidth(float width)
{
    m_outlineWidth = width;
    m_updateMaterialsFlag = true;
}

void MeshOutline::Awake()
{
    Reset();
}

void MeshOutline::Reset()
{
    Initialise();
    PopulateRendererList();
}

// On failure it returns before the property blocks are made, which is why RenderMeshOutline must
// not go on without a true result.
bool MeshOutline::Initialise()
{
    if (s_materials.empty())
    {
        const auto mask = engine::Resources::Load<engine::Material>(MASK_MATERIAL_PATH);
        const auto fill = engine::Resources::Load<engine::Material>(FILL_MATERIAL_PATH);
        if (!mask || !fill)
        {
            engine::Log::Error(MISSING_SHADERS_MESSAGE);
            return false;
        }
        for (const Mode mode : ALL_MODES)
        {
            // Each mode gets its own copies because the depth test is stored in the material;
            // setting it on the loaded ones would make all modes share the last value.
            auto maskCopy = std::make_shared<engine::Material>(*mask);
            maskCopy->SetName(std::string("OutlineMask_") + ModeName(mode));
            maskCopy->SetInt(Z_TEST, MaskZTest(mode));
            auto fillCopy = std::make_shared<engine::Material>(*fill);
            fillCopy->SetName(std::string("OutlineFill_") + ModeName(mode));
            fillCopy->SetInt(Z_TEST, FillZTest(mode));
            s_materials[mode] = {std::move(maskCopy), std::move(fillCopy)};
        }
    }
    m_propertyBlockFill = std::make_unique<engine::MaterialPropertyBlock>();
    m_propertyBlockMask = std::make_unique<engine::MaterialPropertyBlock>();
    LoadSmoothNormals();
    // The property blocks are new and carry no colour or width yet, so the next render has to fill
    // them.
    m_updateMaterialsFlag = true;
    IsInitialised = true;
    return true;
}

// Takes a snapshot: renderers added under the object later are not drawn until this runs again.
// Visibility, enabling and activity are left to the per-frame check in RenderMeshOutline, which
// also skips a skinned renderer listed here with a null mesh.
void MeshOutline::PopulateRendererList()
{
    m_renderDatas.clear();
    for (auto* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
    {
        const auto* filter = renderer->gameObject()->GetComponent<engine::MeshFilter>();
        if (filter && filter->sharedMesh()) m_renderDatas.push_back({renderer, filter->sharedMesh()});
    }
    for (auto* renderer : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        m_renderDatas.push_back({renderer, renderer->sharedMesh()});
}

// Vertices split at a hard edge share a position but not a normal, which would tear the outline
// open there. Two such vertices with normals (1,0,0) and (0,1,0) sum to (1,1,0), and both receive
// about (0.707,0.707,0).
std::vector<engine::Vector3> MeshOutline::SmoothNormals(const engine::Mesh& mesh)
{
    const auto& vertices = mesh.vertices();
    std::vector<engine::Vector3> smoothed = mesh.normals();
    // Keeps smoothed[i] a valid index for each vertex when the mesh has fewer normals than
    // vertices.
    smoothed.resize(vertices.size());
    std::unordered_map<PositionKey, std::vector<std::size_t>, PositionHash> groups;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        groups[KeyOf(vertices[i])].push_back(i);
    for (const auto& [key, members] : groups)
    {
        // A vertex alone at its position keeps its own normal.
        if (members.size() < 2) continue;
        engine::Vector3 sum = engine::Vector3::zero();
        for (const std::size_t i : members)
            sum = sum + smoothed[i];
        const engine::Vector3 normal = sum.normalized();
        for (const std::size_t i : members)
            smoothed[i] = normal;
    }
    return smoothed;
}

void MeshOutline::LoadSmoothNormals()
{
    for (auto* filter : gameObject()->GetComponentsInChildren<engine::MeshFilter>())
    {
        const auto& mesh = filter->sharedMesh();
        // Register comes last because it records the mesh: one that is unreadable now is not
        // marked as done. A mesh shared by several outlines is processed once, so
        // m_recalculateNormals counts only for the component that gets to it first.
        if (!mesh || !mesh->isReadable() || !Register(mesh)) continue;
        if (m_recalculateNormals) mesh->RecalculateNormals();
        mesh->SetUVs(SMOOTH_NORMALS_CHANNEL, SmoothNormals(*mesh));
    }
    for (auto* skinned : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>())
    {
        const auto& mesh = skinned->sharedMesh();
        if (!mesh || !mesh->isReadable() || !Register(mesh)) continue;
        // Skinned meshes get one default vector per vertex rather than smoothed normals, so the
        // channel has the right length but holds no directions.
        mesh->SetUVs(SMOOTH_NORMALS_CHANNEL,
                     std::vector<engine::Vector3>(static_cast<std::size_t>(mesh->vertexCount())));
    }
}

// The outline's draws go to the recorder between the behaviours' late updates and the
// frame's recording, where the render pipeline's begin-frame notification would come.
void MeshOutline::LateUpdate()
{
    RenderMeshOutline(engine::Engine::Instance().System<engine::RenderingSystem>().Cameras());
}

void MeshOutline::UpdateMaterialProperties()
{
    m_propertyBlockFill->SetColor(OUTLINE_COLOR, m_outlineColor);
    m_propertyBlockFill->SetFloat(OUTLINE_WIDTH,
                                  m_outlineMode == Mode::SilhouetteOnly ? 0.f : m_outlineWidth);
}

// Each call within a frame hands out a different mesh, since the queued draws refer to it until
// they are recorded. Three skinned renderers take entries 0, 1 and 2, whichever outlines they
// belong to; the first call of the next frame begins at 0 again. The pool grows to the busiest
// frame's need and shrinks only on an engine reset.
std::shared_ptr<engine::Mesh> MeshOutline::GetTempBakeMesh()
{
    if (s_bakedFrame != engine::Time::frameCount())
    {
        s_bakedFrame = engine::Time::frameCount();
        s_nextBakedMeshAvailable = 0;
    }
    if (s_nextBakedMeshAvailable >= s_bakedMeshList.size())
        s_bakedMeshList.push_back(std::make_shared<engine::Mesh>("MeshOutline Baked Mesh " +
                                                                 std::to_string(s_bakedMeshList.size())));
    return s_bakedMeshList[s_nextBakedMeshAvailable++];
}

void MeshOutline::RenderMeshOutline(const std::vector<engine::Camera*>& cameras)
{
    // While the materials cannot be loaded, each frame tries again and draws nothing.
    if (!IsInitialised && !(IsInitialised = Initialise())) return;
    // Must follow the Initialise call above, which creates the blocks written here and raises this
    // flag.
    if (m_updateMaterialsFlag)
    {
        m_updateMaterialsFlag = false;
        UpdateMaterialProperties();
        const MaterialModeData& materials = s_materials[m_outlineMode];
        m_outlineMaskMaterial = materials.outlineMaskMaterial;
        m_outlineFillMaterial = materials.outlineFillMaterial;
    }

    auto& recorder = engine::Engine::Instance().System<engine::RenderingSystem>().recorder();
    for (const RenderData& data : m_renderDatas)
    {
        engine::Renderer* renderer = data.renderer.Get();
        // A listed renderer is gone: start over next frame, drawing only those before it.
        if (!renderer)
        {
            IsInitialised = false;
            return;
        }
        if (!renderer->isVisible() || !renderer->enabled() || !renderer->gameObject()->activeInHierarchy() ||
            !data.sharedMesh)
            continue;
        std::shared_ptr<engine::Mesh> mesh = data.sharedMesh;
        if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer))
        {
            // The shared mesh does not carry the current pose, so the pose is baked into a pooled
            // mesh and the shared one stays untouched.
            mesh = GetTempBakeMesh();
            skinned->BakeMesh(*mesh);
        }
        const engine::Matrix4x4 matrix = renderer->transform()->localToWorldMatrix();
        const int layer = renderer->gameObject()->layer();
        for (engine::Camera* camera : cameras)
        {
            // A mesh with 2 parts seen by 3 cameras queues 12 draws: 6 fill and 6 mask. For each
            // camera all the fill parts go in before the mask parts.
            for (int part = 0; part < mesh->subMeshCount(); ++part)
                recorder.Queue(
                    {mesh, matrix, m_outlineFillMaterial, layer, camera, part, *m_propertyBlockFill});
            for (int part = 0; part < mesh->subMeshCount(); ++part)
                recorder.Queue(
                    {mesh, matrix, m_outlineMaskMaterial, layer, camera, part, *m_propertyBlockMask});
        }
    }
}

} // namespace VTGameCore
