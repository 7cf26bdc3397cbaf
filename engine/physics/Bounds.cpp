/*
 * Builds, grows and tests axis-aligned boxes kept as a centre and half size. The work is done on
 * corners: min() and max() are derived from the stored pair, handled axis by axis, and SetMinMax
 * turns a corner pair back into the stored form.
 */
#include "engine/physics/Bounds.h"

#include "engine/physics/Ray.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace engine
{

void Bounds::SetMinMax(const Vector3& min, const Vector3& max)
{
    // The extents come first because the centre is measured from them: corners 1 and 5 give
    // extents 2, then centre 3.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point)
{
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

bool Bounds::Contains(const Vector3& p) const
{
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const
{
    const Vector3 lo = min();
    const Vector3 hi = max();
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(const Vector3& p) const
{
    return (ClosestPoint(p) - p).sqrMagnitude();
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const
{
    float tMin = 0.0f;
    float tMax = std::numeric_limits<float>::infinity();
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const Vector3 lo3 = min(), hi3 = max();
    const float lo[3] = {lo3.x, lo3.y, lo3.z};
    const float hi[3] = {hi3.x, hi3.y, hi3.z};
    // Each axis narrows the stretch [tMin, tMax] of the ray inside the box; from x = -5 along +x,
    // faces at -1 and 1 give 4 to 6, so distance is 4.
    for (int i = 0; i < 3; ++i)
    {
        // A ray parallel to these faces would divide by nearly zero, so only its origin decides.
        if (std::fabs(d[i]) < 1e-12f)
        {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float t0 = (lo[i] - o[i]) / d[i];
        float t1 = (hi[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return false;
    }
    distance = tMin;
    return true;
}

std::ostream& operator<<(std::ostream& out, const Bounds& b)
{
    return out << "Center: " << b.center << ", Extents: " << b.extents;
}

} // namespace engine
