#pragma once

#include "engine/math/Matrix4x4.h"

#include <memory>

namespace engine
{

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;

// Draws without a renderer: the draw is queued for this frame and recorded with the
// renderers' (see DrawCallRecorder). It reaches every camera, or only `camera`, whose
// culling mask has `layer`.
class Graphics
{
public:
    static void DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix,
                         std::shared_ptr<Material> material, int layer, Camera* camera = nullptr,
                         int subMeshIndex = 0, const MaterialPropertyBlock* properties = nullptr);
    static void DrawMesh(std::shared_ptr<Mesh> mesh, const Vector3& position, const Quaternion& rotation,
                         std::shared_ptr<Material> material, int layer, Camera* camera = nullptr,
                         int subMeshIndex = 0, const MaterialPropertyBlock* properties = nullptr);
};

} // namespace engine
