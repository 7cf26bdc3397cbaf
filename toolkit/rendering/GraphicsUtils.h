#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace engine
{
class Camera;
class GameObject;
class Material;
class RenderTexture;
class Texture2D;
} // namespace engine

namespace DEZarudiza
{

// Draws an object's meshes again with a chosen placement and material, reads a render target back
// and makes the two highlight materials.
class GraphicsUtils
{
public:
    static constexpr const char* TEXT_SHADER = "GUI/Text Shader";

    // Reused for every redraw, so that none allocates.
    static std::vector<std::shared_ptr<engine::Material>> s_materialsLookup;

    // Each mesh keeps its place relative to `go`; without `overriddenMaterial` each part keeps its own.
    static void DrawMeshRecursive(engine::GameObject* go, const engine::Vector3& position,
                                  const engine::Quaternion& rotation, const engine::Vector3& scale,
                                  const std::shared_ptr<engine::Material>& overriddenMaterial);
    static void DrawMeshRecursive(engine::GameObject* go, const engine::Matrix4x4& matrix,
                                  const std::shared_ptr<engine::Material>& overriddenMaterial,
                                  engine::Camera* camera);
    // The same for skinned meshes, drawn unposed.
    static void DrawSkinnedMeshRecursive(engine::GameObject* go, const engine::Matrix4x4& matrix,
                                         const std::shared_ptr<engine::Material>& overriddenMaterial,
                                         engine::Camera* camera);
    // Reads `source`'s own size of `rt` into `source`; the pixels are not uploaded.
    static void GetRTPixels(engine::RenderTexture& rt, engine::Texture2D& source);

    class DefaultMaterials
    {
    public:
        static std::shared_ptr<engine::Material> s_highlightOverlay;
        static std::shared_ptr<engine::Material> s_highlightColored;
        static const std::shared_ptr<engine::Material>& HighlightOverlay();
        static const std::shared_ptr<engine::Material>& HighlightColored();
    };
};

} // namespace DEZarudiza
