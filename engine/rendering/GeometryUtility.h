#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Plane.h"

#include <array>
#include <cmath>

namespace engine
{

class Camera;

class GeometryUtility
{
public:
    // The six planes of the view volume, facing inwards: left, right, bottom, top, near, far.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // From a world-to-clip matrix in the GL convention.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToProjection);
    // False only when the box lies wholly outside one of the planes. Inline: every renderer is
    // tested against every camera each frame.
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds)
    {
        for (const Plane& p : planes)
        {
            const float reach = bounds.extents.x * std::fabs(p.normal.x) +
                                bounds.extents.y * std::fabs(p.normal.y) +
                                bounds.extents.z * std::fabs(p.normal.z);
            if (p.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
        }
        return true;
    }
    // The axis-aligned box around `bounds` carried through an affine matrix.
    static Bounds TransformBounds(const Bounds& bounds, const Matrix4x4& matrix);
};

} // namespace engine
