/*
 * Walks an object's hierarchy and submits each enabled renderer's mesh again, one draw per
 * material, under a matrix that replaces the root's own placement. The static and skinned walks
 * share DrawParts and its one static material list, so draws must not run at the same time on
 * several threads. The rest copies a render target into a texture and creates two highlight
 * materials on first use, which the reset hook releases along with the list.
 */
#include "toolkit/rendering/GraphicsUtils.h"

#include "engine/core/Engine.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "toolkit/rendering/ColliderRenderUtility.h"

namespace DEZarudiza
{

std::vector<std::shared_ptr<engine::Material>> GraphicsUtils::s_materialsLookup;
std::shared_ptr<engine::Material> GraphicsUtils::DefaultMaterials::s_highlightOverlay;
std::shared_ptr<engine::Material> GraphicsUtils::DefaultMaterials::s_highlightColored;

namespace
{
const bool s_resetRegistered = (engine::Engine::AddResetHook(
                                    []
                                    {
                                        GraphicsUtils::s_materialsLookup.clear();
                                        GraphicsUtils::DefaultMaterials::s_highlightOverlay.reset();
                                        GraphicsUtils::DefaultMaterials::s_highlightColored.reset();
                                    }),
                                true);

void DrawParts(const std::shared_ptr<engine::Mesh>& mesh, const engine::Matrix4x4& matrix,
               const engine::Renderer& renderer, const std::shared_ptr<engine::Material>& overriddenMaterial,
               int layer, engine::Camera* camera)
{
    if (!mesh) return;
    auto& materials = GraphicsUtils::s_materialsLookup;
    // The list is overwritten for each mesh but not emptied afterwards, so it keeps the last
    // renderer's materials alive until the next draw or reset.
    materials.assign(renderer.sharedMaterials().begin(), renderer.sharedMaterials().end());
    // The material index doubles as the sub-mesh index. A renderer with two materials draws
    // sub-meshes 0 and 1, and one with none draws nothing, even when an override is given.
    for (std::size_t m = 0; m < materials.size(); ++m)
        engine::Graphics::DrawMesh(mesh, matrix, overriddenMaterial ? overriddenMaterial : materials[m],
                                   layer, camera, static_cast<int>(m));
}
} // namespace

void GraphicsUtils::DrawMeshRecursive(engine::GameObject* go, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, const engine::Vector3& scale,
                                      const std::shared_ptr<engine::Material>& overriddenMaterial)
{
    DrawMeshRecursive(go, engine::Matrix4x4::TRS(position, rotation, scale), overriddenMaterial, nullptr);
}

void GraphicsUtils::DrawMeshRecursive(engine::GameObject* go, const engine::Matrix4x4& matrix,
                                      const std::shared_ptr<engine::Material>& overriddenMaterial,
                                      engine::Camera* camera)
{
    if (!go) return;
    // Cancels the root's world placement before applying the new one. With the root at x = 5, a
    // child at x = 7 and a matrix that moves to x = 100, the child is drawn at 100 - 5 + 7 = 102.
    const engine::Matrix4x4 toGo = matrix * go->transform()->worldToLocalMatrix();
    for (auto* filter : go->GetComponentsInChildren<engine::MeshFilter>())
    {
        const auto* renderer = filter->gameObject()->GetComponent<engine::MeshRenderer>();
        // A filter whose object has no enabled MeshRenderer is passed over, so hidden parts stay
        // hidden in the redraw.
        if (!renderer || !renderer->enabled()) continue;
        DrawParts(filter->sharedMesh(), toGo * filter->transform()->localToWorldMatrix(), *renderer,
                  overriddenMaterial, filter->gameObject()->layer(), camera);
    }
}

void GraphicsUtils::DrawSkinnedMeshRecursive(engine::GameObject* go, const engine::Matrix4x4& matrix,
                                             const std::shared_ptr<engine::Material>& overriddenMaterial,
                                             engine::Camera* camera)
{
    if (!go) return;
    const engine::Matrix4x4 toGo = matrix * go->transform()->worldToLocalMatrix();
    for (auto* renderer : go->GetComponentsInChildren<engine::SkinnedMeshRenderer>())
    {
        if (!renderer->enabled()) continue;
        // The shared mesh is placed by the renderer's own transform; bones play no part in the
        // matrix.
        DrawParts(renderer->sharedMesh(), toGo * renderer->transform()->localToWorldMatrix(), *renderer,
                  overriddenMaterial, renderer->gameObject()->layer(), camera);
    }
}

void GraphicsUtils::GetRTPixels(engine::RenderTexture& rt, engine::Texture2D& source)
{
    engine::RenderTexture* previous = engine::RenderTexture::active();
    // ReadPixels takes its pixels from the active target, so `rt` has to be active during the
    // read.
    engine::RenderTexture::SetActive(&rt);
    engine::RenderTexture::ReadPixels(
        source,
        engine::Rect(0.f, 0.f, static_cast<float>(source.width()), static_cast<float>(source.height())), 0,
        0);
    // The active target is global state; putting the earlier one back keeps later rendering from
    // landing in `rt`.
    engine::RenderTexture::SetActive(previous);
}

// Callers share one instance, so a property set on it shows wherever it is used. The result refers
// to the static pointer itself, which becomes null on reset; copy it to hold the material longer.
const std::shared_ptr<engine::Material>& GraphicsUtils::DefaultMaterials::HighlightOverlay()
{
    if (!s_highlightOverlay) s_highlightOverlay = std::make_shared<engine::Material>(TEXT_SHADER);
    return s_highlightOverlay;
}

const std::shared_ptr<engine::Material>& GraphicsUtils::DefaultMaterials::HighlightColored()
{
    // Uses the same shader as the collider materials but is a separate instance, so recolouring
    // one leaves the other alone.
    if (!s_highlightColored)
        s_highlightColored = std::make_shared<engine::Material>(ColliderRenderUtility::UNLIT_COLOR_SHADER);
    return s_highlightColored;
}

} // namespace DEZarudiza
