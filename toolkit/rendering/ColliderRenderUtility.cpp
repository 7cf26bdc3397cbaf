/*
 * Chooses a mesh by the collider's type, places it through the collider's transform and submits it
 * with one of two shared materials. Every drawing method first calls Initialise, which builds the
 * materials and primitive meshes once and returns early afterwards. RenderCollider also recolours
 * both materials before it dispatches, while the typed methods draw with the colours set last.
 */
#include "toolkit/rendering/ColliderRenderUtility.h"

#include "engine/core/Engine.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/PrimitiveMesh.h"
#include "engine/rendering/Shader.h"
#include "engine/scene/Transform.h"

namespace DEZarudiza
{

std::shared_ptr<engine::Material> ColliderRenderUtility::s_material;
std::shared_ptr<engine::Material> ColliderRenderUtility::s_triggerMaterial;
std::shared_ptr<engine::Mesh> ColliderRenderUtility::s_cube;
std::shared_ptr<engine::Mesh> ColliderRenderUtility::s_sphere;
int ColliderRenderUtility::ZBias = 0;

namespace
{
const bool s_resetRegistered = (engine::Engine::AddResetHook(
                                    []
                                    {
                                        // Initialise takes this pointer as the sign that
                                        // everything is built, so clearing it makes the next draw
                                        // build all four again.
                                        ColliderRenderUtility::s_material.reset();
                                        ColliderRenderUtility::s_triggerMaterial.reset();
                                        ColliderRenderUtility::s_cube.reset();
                                        ColliderRenderUtility::s_sphere.reset();
                                    }),
                                true);

// The collider's object draws on layer 0 to every camera.
void Draw(const std::shared_ptr<engine::Mesh>& mesh, const engine::Matrix4x4& matrix,
          const engine::Collider& collider)
{
    // A mesh collider can come without a mesh; there is then nothing to submit.
    if (!mesh) return;
    engine::Graphics::DrawMesh(mesh, matrix,
                               collider.isTrigger() ? ColliderRenderUtility::s_triggerMaterial
                                                    : ColliderRenderUtility::s_material,
                               0);
}

// The centre and scale apply in the collider's local space, before its transform. With centre (0,
// 1, 0) and scale (2, 2, 2), the mesh point (0.5, 0, 0) becomes (1, 1, 0) locally and only then
// goes to world space.
engine::Matrix4x4 Around(const engine::Collider& collider, const engine::Vector3& centre,
                         const engine::Vector3& scale)
{
    return collider.transform()->localToWorldMatrix() *
           engine::Matrix4x4::TRS(centre, engine::Quaternion::identity(), scale);
}
} // namespace

void ColliderRenderUtility::Initialise()
{
    if (s_material) return;
    // The id must be looked up before the SetFloat below uses it.
    ZBias = engine::Shader::PropertyToID(Z_BIAS);
    s_material = std::make_shared<engine::Material>(UNLIT_COLOR_SHADER);
    s_material->SetName("Collider");
    // Pulled towards the viewer and drawn a step later, so that it shows over the collider's mesh.
    s_material->SetFloat(ZBias, -1.f);
    s_material->SetRenderQueue(s_material->renderQueue() + 1);
    // Copied after the bias and queue are set, so the trigger material inherits both; only its
    // name and, later, its colour differ.
    s_triggerMaterial = std::make_shared<engine::Material>(*s_material);
    s_triggerMaterial->SetName("Trigger Collider");
    s_cube = engine::PrimitiveMesh::Create(engine::PrimitiveType::Cube);
    s_sphere = engine::PrimitiveMesh::Create(engine::PrimitiveType::Sphere);
}

void ColliderRenderUtility::RenderCollider(engine::Collider* collider, const engine::Color& color,
                                           const engine::Color& triggerColor)
{
    Initialise();
    // Both colours are written before the null check, so even a call without a collider recolours
    // the shared materials.
    s_material->SetColor(color);
    s_triggerMaterial->SetColor(triggerColor);
    if (!collider) return;
    if (auto* mesh = dynamic_cast<engine::MeshCollider*>(collider))
        RenderMeshCollider(*mesh);
    else if (auto* box = dynamic_cast<engine::BoxCollider*>(collider))
        RenderBoxCollider(*box);
    else if (auto* sphere = dynamic_cast<engine::SphereCollider*>(collider))
        RenderSphereCollider(*sphere);
}

void ColliderRenderUtility::RenderMeshCollider(engine::MeshCollider& collider)
{
    Initialise();
    Draw(collider.sharedMesh(), collider.transform()->localToWorldMatrix(), collider);
}

void ColliderRenderUtility::RenderBoxCollider(engine::BoxCollider& collider)
{
    Initialise();
    Draw(s_cube, Around(collider, collider.center(), collider.size()), collider);
}

void ColliderRenderUtility::RenderSphereCollider(engine::SphereCollider& collider)
{
    Initialise();
    // The sphere mesh is treated as one unit across: a radius of 0.5 gives scale 1, a radius of 2
    // gives scale 4.
    const float diameter = 2.f * collider.radius();
    Draw(s_sphere, Around(collider, collider.center(), engine::Vector3(diameter, diameter, diameter)),
         collider);
}

} // namespace DEZarudiza
