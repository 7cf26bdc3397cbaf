/*
 * Packs a mesh and its drawing settings into an ImmediateDraw and hands it to the recorder, which
 * culls it per camera at the next Record and then empties the queue. A mesh meant to stay visible
 * must therefore be submitted every frame.
 */
#include "engine/rendering/Graphics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/rendering/DrawCallRecorder.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/RenderingSystem.h"

namespace engine
{

void Graphics::DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix,
                        std::shared_ptr<Material> material, int layer, Camera* camera, int subMeshIndex,
                        const MaterialPropertyBlock* properties)
{
    // Record reads the mesh's bounds and name unchecked, so a null one must stop here. A null
    // material may pass: it sorts in the geometry queue.
    if (!mesh)
    {
        Log::Warning("Graphics.DrawMesh without a mesh");
        return;
    }
    ImmediateDraw draw;
    draw.mesh = std::move(mesh);
    draw.matrix = matrix;
    draw.material = std::move(material);
    draw.layer = layer;
    draw.camera = camera;
    draw.subMesh = subMeshIndex;
    // Copied, so the caller may reuse its block right after the call.
    if (properties) draw.properties = *properties;
    Engine::Instance().System<RenderingSystem>().recorder().Queue(std::move(draw));
}

void Graphics::DrawMesh(std::shared_ptr<Mesh> mesh, const Vector3& position, const Quaternion& rotation,
                        std::shared_ptr<Material> material, int layer, Camera* camera, int subMeshIndex,
                        const MaterialPropertyBlock* properties)
{
    DrawMesh(std::move(mesh), Matrix4x4::TRS(position, rotation, Vector3::one()), std::move(material), layer,
             camera, subMeshIndex, properties);
}

} // namespace engine
