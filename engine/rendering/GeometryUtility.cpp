/*
 * Derives the planes of a view volume from a camera or matrix, and carries boxes through a matrix,
 * for the culling in DrawCallRecorder.
 */
#include "engine/rendering/GeometryUtility.h"

#include "engine/rendering/Camera.h"

#include <cmath>

namespace engine
{

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera)
{
    return CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m)
{
    // A clip point is inside when -w <= x <= w, and likewise for y and z. Each bound is thus the
    // last row plus or minus another row, already in world space.
    auto row = [&](int r) { return Vector4(m(r, 0), m(r, 1), m(r, 2), m(r, 3)); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto plane = [](const Vector4& v)
    {
        const Vector3 n(v.x, v.y, v.z);
        const float len = n.magnitude();
        Plane p;
        // A row without a direction leaves the plane at its defaults rather than dividing by zero.
        if (len > 0.0f)
        {
            p.normal = n / len;
            p.distance = v.w / len;
        }
        return p;
    };
    auto add = [](const Vector4& a, const Vector4& b)
    { return Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w); };
    auto sub = [](const Vector4& a, const Vector4& b)
    { return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w); };
    return {plane(add(r3, r0)), plane(sub(r3, r0)), plane(add(r3, r1)),
            plane(sub(r3, r1)), plane(add(r3, r2)), plane(sub(r3, r2))};
}

Bounds GeometryUtility::TransformBounds(const Bounds& bounds, const Matrix4x4& m)
{
    Bounds out;
    out.center = m.MultiplyPoint3x4(bounds.center);
    const float e[3] = {bounds.extents.x, bounds.extents.y, bounds.extents.z};
    float r[3] = {0, 0, 0};
    // Absolute values give the farthest reach of any corner: extents (1, 2, 3) turned 90 degrees
    // about z become (2, 1, 3).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i] += std::fabs(m(i, j)) * e[j];
    out.extents = {r[0], r[1], r[2]};
    return out;
}

} // namespace engine
