/*
 * Tests axis-aligned boxes against a camera's view frustum. One test goes through a single static
 * set of planes, rebuilt when the camera or screen values differ from those the planes were made
 * for. The other computes its planes on each call and neither reads nor changes that shared set.
 */
#include "toolkit/extensions/CameraExt.h"

#include "engine/core/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/GeometryUtility.h"
#include "engine/scene/Transform.h"

namespace DEZarudiza
{

bool CameraExt::BoundsInView(const engine::Camera& c, const engine::Bounds& bounds)
{
    constexpr float kMoved = 9.9999994e-11f;
    const engine::Vector3 position = c.transform()->position();
    const engine::Vector3 forward = c.transform()->forward();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The first call has no planes yet, so s_cached forces a computation. Position and forward are
    // compared by squared distance: a shift of 0.00002 squares to 4e-10, which is over the limit
    // and refreshes the planes.
    const bool changed = !s_cached || (position - camPos).sqrMagnitude() >= kMoved ||
                         (forward - camForward).sqrMagnitude() >= kMoved || width != screenW ||
                         height != screenH || c.fieldOfView() != fov;
    if (changed)
    {
        camPlanes = engine::GeometryUtility::CalculateFrustumPlanes(c);
        camPos = position;
        camForward = forward;
        screenW = width;
        screenH = height;
        fov = c.fieldOfView();
        s_cached = true;
    }
    return engine::GeometryUtility::TestPlanesAABB(camPlanes, bounds);
}

bool CameraExt::BoundsPartiallyInView(const engine::Camera& c, const engine::Bounds& bounds)
{
    const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(c);
    const engine::Vector3 e = bounds.extents;
    const engine::Vector3 corner(0.1f, 0.1f, 0.1f);
    // Each corner is the centre plus or minus the extents, so a box centred on 0 with extents of 2
    // is probed at x = -2 and x = 2. The first corner that touches the view ends the search.
    for (float z : {-1.f, 1.f})
        for (float y : {1.f, -1.f})
            for (float x : {-1.f, 1.f})
                if (engine::GeometryUtility::TestPlanesAABB(
                        planes,
                        engine::Bounds(bounds.center + engine::Vector3(x * e.x, y * e.y, z * e.z), corner)))
                    return true;
    return false;
}

} // namespace DEZarudiza
