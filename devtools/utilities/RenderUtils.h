#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

#include <functional>

namespace engine
{
class Camera;
class GameObject;
class MeshRenderer;
class SkinnedMeshRenderer;
} // namespace engine

namespace Tundrabit
{

// Rendered bounds of an object and its children, in place, in a given pose or in the object's
// own frame. A box that is still all zero is replaced by the next renderer's rather than grown,
// so the origin is not pulled into the result.
class RenderUtils
{
public:
    static engine::Bounds GetRenderableBounds(engine::GameObject& go, bool includeInactive = false);
    // Measured with the object moved to the pose; the pose is put back afterwards.
    static engine::Bounds GetRenderableBounds(engine::GameObject& go, const engine::Vector3& position,
                                              const engine::Quaternion& rotation,
                                              const engine::Vector3& scale, bool includeInactive = false);
    static engine::Bounds GetWorldRenderableBounds(engine::GameObject& go, bool includeInactive = false);
    // Measured at the origin without rotation; the scale stays as it is.
    static engine::Bounds GetLocalRenderableBounds(engine::GameObject& go, bool includeChildren = true,
                                                   bool includeInactive = false);
    // The flag is passed on as the include-children choice; only the scale affects the result.
    static engine::Bounds GetLocalRenderableBounds(engine::GameObject& go, const engine::Vector3& position,
                                                   const engine::Quaternion& rotation,
                                                   const engine::Vector3& scale,
                                                   bool includeInactive = false);

    static void RenderActionRecursive(engine::GameObject& go, bool includeInactive,
                                      const std::function<void(engine::MeshRenderer&)>& action);
    static void SkinnedRenderActionRecursive(engine::GameObject& go, bool includeInactive,
                                             const std::function<void(engine::SkinnedMeshRenderer&)>& action);

    static bool IsVisibleByCamera(const engine::MeshRenderer& renderer, const engine::Camera& camera);
};

} // namespace Tundrabit
