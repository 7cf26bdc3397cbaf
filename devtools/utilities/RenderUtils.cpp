/*
 * Measures the box around an object's renderers by joining their boxes into one. The variants that
 * need another pose move the real object and rely on PoseGuard to put it back, so the transform
 * really changes during the call. The frustum test stands apart and takes a renderer's box as it
 * is.
 */
#include "devtools/utilities/RenderUtils.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/GeometryUtility.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tundrabit
{

namespace
{
// Equality with a default Bounds serves as the mark for "nothing yet". With boxes from 5 to 6 and
// 8 to 9 on an axis the result is 5 to 9; encapsulating from the start would give 0 to 9.
void Grow(engine::Bounds& box, const engine::Bounds& next)
{
    if (box == engine::Bounds())
        box = next;
    else
        box.Encapsulate(next);
}

// Sets a pose for the measurement and puts the remembered one back when it ends.
class PoseGuard
{
public:
    // The pose is read on construction, so the guard must be made before the transform is changed.
    explicit PoseGuard(engine::Transform& t, bool restoreScale)
        : m_t(t), m_position(t.position()), m_rotation(t.rotation()), m_scale(t.localScale()),
          m_restoreScale(restoreScale)
    {
    }
    ~PoseGuard()
    {
        m_t.SetPositionAndRotation(m_position, m_rotation);
        // The scale is left alone when the measurement did not set it.
        if (m_restoreScale) m_t.SetLocalScale(m_scale);
    }
    // A copy would write the remembered pose back a second time.
    PoseGuard(const PoseGuard&) = delete;
    PoseGuard& operator=(const PoseGuard&) = delete;

private:
    // Held by reference, so the transform must outlive the guard.
    engine::Transform& m_t;
    engine::Vector3 m_position;
    engine::Quaternion m_rotation;
    engine::Vector3 m_scale;
    bool m_restoreScale;
};
} // namespace

void RenderUtils::RenderActionRecursive(engine::GameObject& go, bool includeInactive,
                                        const std::function<void(engine::MeshRenderer&)>& action)
{
    for (engine::MeshRenderer* renderer : go.GetComponentsInChildren<engine::MeshRenderer>(includeInactive))
        action(*renderer);
}

void RenderUtils::SkinnedRenderActionRecursive(
    engine::GameObject& go, bool includeInactive,
    const std::function<void(engine::SkinnedMeshRenderer&)>& action)
{
    for (engine::SkinnedMeshRenderer* renderer :
         go.GetComponentsInChildren<engine::SkinnedMeshRenderer>(includeInactive))
        action(*renderer);
}

engine::Bounds RenderUtils::GetRenderableBounds(engine::GameObject& go, bool includeInactive)
{
    engine::Bounds box;
    RenderActionRecursive(go, includeInactive, [&](engine::MeshRenderer& r) { Grow(box, r.bounds()); });
    // The second pass grows the same box; with no renderer in either pass the default box is
    // returned.
    SkinnedRenderActionRecursive(go, includeInactive,
                                 [&](engine::SkinnedMeshRenderer& r) { Grow(box, r.bounds()); });
    return box;
}

engine::Bounds RenderUtils::GetRenderableBounds(engine::GameObject& go, const engine::Vector3& position,
                                                const engine::Quaternion& rotation,
                                                const engine::Vector3& scale, bool includeInactive)
{
    engine::Transform& t = *go.transform();
    PoseGuard guard(t, true);
    t.SetPositionAndRotation(position, rotation);
    t.SetLocalScale(scale);
    // The result is computed before the guard's destructor runs, so it reflects the given pose.
    return GetRenderableBounds(go, includeInactive);
}

engine::Bounds RenderUtils::GetWorldRenderableBounds(engine::GameObject& go, bool includeInactive)
{
    const engine::Transform& t = *go.transform();
    return GetRenderableBounds(go, t.position(), t.rotation(), t.localScale(), includeInactive);
}

engine::Bounds RenderUtils::GetLocalRenderableBounds(engine::GameObject& go, bool includeChildren,
                                                     bool includeInactive)
{
    engine::Transform& t = *go.transform();
    PoseGuard guard(t, false);
    t.SetPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
    if (includeChildren) return GetRenderableBounds(go, includeInactive);
    // Just the object's own mesh renderer counts here, and includeInactive is not consulted;
    // without one the box is a default one.
    const engine::MeshRenderer* own = go.GetComponent<engine::MeshRenderer>();
    return own ? own->bounds() : engine::Bounds();
}

engine::Bounds RenderUtils::GetLocalRenderableBounds(engine::GameObject& go, const engine::Vector3& position,
                                                     const engine::Quaternion& rotation,
                                                     const engine::Vector3& scale, bool includeInactive)
{
    engine::Transform& t = *go.transform();
    // Guards nest: the inner call measures at the origin and returns the object to this pose, then
    // this guard restores the first one.
    PoseGuard guard(t, true);
    t.SetPositionAndRotation(position, rotation);
    t.SetLocalScale(scale);
    return GetLocalRenderableBounds(go, includeInactive, false);
}

bool RenderUtils::IsVisibleByCamera(const engine::MeshRenderer& renderer, const engine::Camera& camera)
{
    // Tests the box against the frustum planes alone, so objects standing in front play no part.
    return engine::GeometryUtility::TestPlanesAABB(engine::GeometryUtility::CalculateFrustumPlanes(camera),
                                                   renderer.bounds());
}

} // namespace Tundrabit
