#pragma once

#include "engine/math/Color.h"

#include <memory>

namespace engine
{
class BoxCollider;
class Collider;
class Material;
class Mesh;
class MeshCollider;
class SphereCollider;
} // namespace engine

namespace DEZarudiza
{

// Draws colliders as translucent solids. Every draw of a frame shares two materials (solid and
// trigger), so the colours of the frame's last call apply to all of them.
class ColliderRenderUtility
{
public:
    static constexpr const char* UNLIT_COLOR_SHADER = "Unlit/Color";
    static constexpr const char* Z_BIAS = "_ZBias";

    static std::shared_ptr<engine::Material> s_material;
    static std::shared_ptr<engine::Material> s_triggerMaterial;
    static std::shared_ptr<engine::Mesh> s_cube;
    static std::shared_ptr<engine::Mesh> s_sphere;
    static int ZBias;

    static void Initialise();
    // A missing collider or one of another kind draws nothing.
    static void RenderCollider(engine::Collider* collider, const engine::Color& color,
                               const engine::Color& triggerColor);
    static void RenderMeshCollider(engine::MeshCollider& collider);
    static void RenderBoxCollider(engine::BoxCollider& collider);
    static void RenderSphereCollider(engine::SphereCollider& collider);
};

} // namespace DEZarudiza
