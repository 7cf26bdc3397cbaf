#pragma once

#include "engine/core/Object.h"
#include "engine/rendering/Renderer.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine
{

class Mesh;
class Transform;

// Draws a mesh bent by a skeleton of bone transforms. This engine keeps the mesh in its
// bind pose: baking gives the mesh as authored.
class SkinnedMeshRenderer : public Renderer
{
    ENGINE_COMPONENT(SkinnedMeshRenderer, "SkinnedMeshRenderer")
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
    // Destroyed bones read as null.
    std::vector<Transform*> bones() const;
    void SetBones(const std::vector<Transform*>& bones);
    Transform* rootBone() const { return m_rootBone.Get(); }
    void SetRootBone(Transform* bone) { m_rootBone = bone; }
    // Bounds in the space of the root bone (or this object); the mesh's unless set.
    Bounds localBounds() const;
    void SetLocalBounds(const Bounds& bounds) { m_localBounds = bounds; }

    // The current pose into `mesh`; with useScale the object's scale is applied.
    void BakeMesh(Mesh& mesh, bool useScale = false) const;

    Bounds bounds() const override;
    bool HasGeometry() const override;
    int partCount() const override;

private:
    std::shared_ptr<Mesh> m_mesh;
    std::vector<Ref<Transform>> m_bones;
    Ref<Transform> m_rootBone;
    std::optional<Bounds> m_localBounds;
};

} // namespace engine
