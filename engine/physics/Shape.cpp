/*
 * Answers geometric questions about world-space spheres, boxes and capsules: bounds, nearest
 * point, overlap depth, ray entry and growth. Box work is done in the box's own frame, where the
 * axes are plain coordinates, and results are turned back to world space. Spheres and capsules
 * share one path as a segment with a radius, so a sphere is a segment of zero length. Overlap
 * tests reduce to sphere against sphere, sphere against box or box against box. The functions keep
 * no state between calls; a test that fails leaves its output arguments unwritten.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail
{
namespace
{
constexpr float kTiny = 1e-6f;

// Box frame coordinates of a world point.
Vector3 ToBox(const Shape& box, const Vector3& p)
{
    // Dot products stand in for the inverse rotation, which holds only while the three axes are
    // unit length and perpendicular.
    const Vector3 d = p - box.center;
    return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]), Vector3::Dot(d, box.axes[2])};
}

Vector3 FromBox(const Shape& box, const Vector3& local)
{
    return box.center + box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

Vector3 FromBoxDirection(const Shape& box, const Vector3& local)
{
    // Leaves out the centre, since a direction has no position. A unit vector in the box frame
    // stays unit length in the world.
    return box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

Vector3 ClampToBox(const Shape& box, const Vector3& local)
{
    // std::clamp needs its low bound not to exceed the high one, so the half sizes must not be
    // negative; Shape::Box takes their absolute values for this.
    return {std::clamp(local.x, -box.half.x, box.half.x), std::clamp(local.y, -box.half.y, box.half.y),
            std::clamp(local.z, -box.half.z, box.half.z)};
}

// Distance from the box outside, minus the distance to the nearest face inside.
float SignedBoxDistance(const Shape& box, const Vector3& p)
{
    // With half sizes of 1, local (1.5, 0, 0) gives 0.5 and local (0.8, 0, 0) gives -0.2. The
    // negative values inside let DeepestSegmentPoint tell a deep point from a shallow one; a flat
    // zero there would give its search nothing to follow.
    const Vector3 local = ToBox(box, p);
    const Vector3 q = ClampToBox(box, local);
    const float outside = (local - q).magnitude();
    if (outside > 0.0f) return outside;
    return -std::min(
        {box.half.x - std::fabs(local.x), box.half.y - std::fabs(local.y), box.half.z - std::fabs(local.z)});
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p)
{
    const Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // A segment with no real length has no direction to project on, and the division below would
    // be by nearly zero.
    if (len2 < kTiny * kTiny) return a;
    // t is the projection of p along the segment as a fraction of its length; clamping it keeps
    // the result between the ends.
    const float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// The closest points of two segments.
void ClosestSegmentPoints(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                          Vector3& c1, Vector3& c2)
{
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = d1.sqrMagnitude();
    const float e = d2.sqrMagnitude();
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    // a and e are squared lengths, so the limit of 1e-6 treats a segment no longer than 0.001 as a
    // point. Two spheres end here.
    if (a <= kTiny && e <= kTiny)
    {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= kTiny)
    {
        t = std::clamp(f / e, 0.0f, 1.0f);
    }
    else
    {
        const float c = Vector3::Dot(d1, r);
        if (e <= kTiny)
        {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        }
        else
        {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // denom falls to zero as the segments become parallel. Any s is then as good as
            // another on the endless lines, so 0 is taken and t is worked out from it.
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // The best t for the chosen s. When it falls outside 0 to 1 it is pinned to that end
            // and s is solved again for the pinned point. For (0,0,0)-(2,0,0) and (1,1,0)-(1,3,0),
            // s is 0.5 and t is -0.5; t becomes 0, s stays 0.5, and the points are (1,0,0) and
            // (1,1,0).
            t = (b * s + f) / e;
            if (t < 0.0f)
            {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            }
            else if (t > 1.0f)
            {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

bool SpherePair(const Vector3& ca, float ra, const Vector3& cb, float rb, const Vector3& fallback,
                Vector3& direction, float& depth)
{
    const Vector3 d = ca - cb;
    const float dist = d.magnitude();
    const float overlap = ra + rb - dist;
    if (overlap <= 0.0f) return false;
    // With the centres together there is no direction to divide out, so the caller's fallback,
    // which must be unit length, is used.
    direction = dist > kTiny ? d / dist : fallback;
    depth = overlap;
    return true;
}

bool SphereBox(const Vector3& c, float r, const Shape& box, Vector3& direction, float& depth)
{
    const Vector3 local = ToBox(box, c);
    const Vector3 q = ClampToBox(box, local);
    const Vector3 diff = local - q;
    const float dist = diff.magnitude();
    // A centre outside the box is pushed along the line from its nearest box point. A centre on or
    // inside the surface has no such line and is handled by the face gaps below.
    if (dist > 0.0f)
    {
        if (dist >= r) return false;
        direction = FromBoxDirection(box, diff / dist);
        depth = r - dist;
        return true;
    }
    // Centre inside: out through the nearest face.
    const float gaps[3] = {box.half.x - std::fabs(local.x), box.half.y - std::fabs(local.y),
                           box.half.z - std::fabs(local.z)};
    int axis = 0;
    for (int i = 1; i < 3; ++i)
        if (gaps[i] < gaps[axis]) axis = i;
    const float coord = axis == 0 ? local.x : (axis == 1 ? local.y : local.z);
    direction = box.axes[axis] * (coord < 0.0f ? -1.0f : 1.0f);
    // The centre must first reach the face and then go a full radius beyond it. With half sizes of
    // 1, radius 0.5 and local (0.8, 0, 0), the gap is 0.2 and the depth 0.7 along the first axis.
    depth = r + gaps[axis];
    return true;
}

// The point of segment a-b deepest in (or nearest to) the box. The signed distance to a
// convex box is convex along a line, so a ternary search finds it.
Vector3 DeepestSegmentPoint(const Vector3& a, const Vector3& b, const Shape& box)
{
    // Spheres arrive with both ends equal and leave here without a search.
    if ((b - a).sqrMagnitude() < kTiny * kTiny) return a;
    float lo = 0.0f;
    float hi = 1.0f;
    // Each pass keeps two thirds of the range, so 60 passes shrink it to about 3e-11 of the
    // segment, finer than float can tell apart near 1. Ties move hi, so along a stretch of equal
    // distance the search heads for the end nearer a.
    for (int i = 0; i < 60; ++i)
    {
        const float m1 = lo + (hi - lo) / 3.0f;
        const float m2 = hi - (hi - lo) / 3.0f;
        if (SignedBoxDistance(box, Vector3::LerpUnclamped(a, b, m1)) <=
            SignedBoxDistance(box, Vector3::LerpUnclamped(a, b, m2)))
            hi = m2;
        else
            lo = m1;
    }
    return Vector3::LerpUnclamped(a, b, (lo + hi) * 0.5f);
}

bool BoxBox(const Shape& a, const Shape& b, Vector3& direction, float& depth)
{
    // Separating axis test: two boxes are apart exactly when some face normal of either (3 + 3) or
    // cross product of their edges (up to 9) shows a gap.
    Vector3 axes[15];
    int count = 0;
    for (int i = 0; i < 3; ++i)
        axes[count++] = a.axes[i];
    for (int i = 0; i < 3; ++i)
        axes[count++] = b.axes[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            const Vector3 c = Vector3::Cross(a.axes[i], b.axes[j]);
            // Parallel edges give a cross product near zero, which has no usable direction; the
            // face normals cover that case. The rest are normalized so that overlaps on different
            // axes are comparable lengths.
            if (c.sqrMagnitude() > 1e-8f) axes[count++] = c.normalized();
        }
    const float ha[3] = {a.half.x, a.half.y, a.half.z};
    const float hb[3] = {b.half.x, b.half.y, b.half.z};
    const Vector3 between = b.center - a.center;
    float best = std::numeric_limits<float>::infinity();
    Vector3 bestAxis;
    for (int k = 0; k < count; ++k)
    {
        const Vector3& axis = axes[k];
        float ra = 0.0f;
        float rb = 0.0f;
        for (int i = 0; i < 3; ++i)
        {
            // ra and rb are the half widths of the boxes' shadows on the axis.
            ra += std::fabs(Vector3::Dot(a.axes[i], axis)) * ha[i];
            rb += std::fabs(Vector3::Dot(b.axes[i], axis)) * hb[i];
        }
        const float d = Vector3::Dot(between, axis);
        const float overlap = ra + rb - std::fabs(d);
        // One axis with a gap, or with the boxes just touching, settles that they do not overlap.
        if (overlap <= 0.0f) return false;
        // The axis with the least overlap is the shortest way out. Two cubes of half size 0.5 with
        // b 0.8 along +x from a overlap by 1 - 0.8 = 0.2, and a is moved along -x. Equal overlaps
        // keep the earlier axis, so face normals win over edge axes.
        if (overlap < best)
        {
            best = overlap;
            bestAxis = d > 0.0f ? -axis : axis; // move a away from b
        }
    }
    direction = bestAxis;
    depth = best;
    return true;
}

bool IsRound(const Shape& s)
{
    return s.kind == Shape::Kind::Sphere || s.kind == Shape::Kind::Capsule;
}

void Segment(const Shape& s, Vector3& a, Vector3& b)
{
    if (s.kind == Shape::Kind::Sphere)
        a = b = s.center;
    else
    {
        a = s.a;
        b = s.b;
    }
}

Vector3 Centre(const Shape& s)
{
    // The capsule's middle is worked out from its ends, so it does not depend on center being
    // filled in.
    switch (s.kind)
    {
    case Shape::Kind::Capsule:
        return (s.a + s.b) * 0.5f;
    default:
        return s.center;
    }
}

bool RaySphere(const Vector3& c, float r, const Ray& ray, float& t, Vector3& normal)
{
    // Solves the quadratic for the distance with its leading factor taken as 1, so the ray
    // direction must be unit length. From (-5,0,0) along +x at a unit sphere on the origin, b is
    // -5, cc is 24, disc is 1 and t is 4.
    const Vector3 m = ray.origin - c;
    const float b = Vector3::Dot(m, ray.direction);
    const float cc = m.sqrMagnitude() - r * r;
    if (cc <= 0.0f) return false; // starts inside
    // From outside, a positive b means the ray points away from the centre and can never reach the
    // sphere.
    if (b > 0.0f) return false;
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    normal = (ray.GetPoint(t) - c).normalized();
    return true;
}
} // namespace

Shape Shape::Sphere(const Vector3& center, float radius)
{
    Shape s;
    s.kind = Kind::Sphere;
    s.center = center;
    // A negative radius becomes zero, leaving a point.
    s.radius = std::max(0.0f, radius);
    return s;
}

Shape Shape::Box(const Vector3& center, const Vector3 axes[3], const Vector3& half)
{
    Shape s;
    s.kind = Kind::Box;
    s.center = center;
    for (int i = 0; i < 3; ++i)
        s.axes[i] = axes[i];
    s.half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    return s;
}

Shape Shape::Capsule(const Vector3& a, const Vector3& b, float radius)
{
    Shape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.center = (a + b) * 0.5f;
    s.radius = std::max(0.0f, radius);
    return s;
}

Bounds ShapeBounds(const Shape& s)
{
    Bounds bounds;
    switch (s.kind)
    {
    case Shape::Kind::None:
        break;
    case Shape::Kind::Sphere:
        // This constructor is given the full size, hence twice the radius; the box case below sets
        // half sizes through extents.
        bounds = Bounds(s.center, Vector3::one() * (2.0f * s.radius));
        break;
    case Shape::Kind::Capsule:
    {
        const Vector3 r = Vector3::one() * s.radius;
        bounds.SetMinMax(Vector3::Min(s.a, s.b) - r, Vector3::Max(s.a, s.b) + r);
        break;
    }
    case Shape::Kind::Box:
    {
        Vector3 e;
        const float h[3] = {s.half.x, s.half.y, s.half.z};
        for (int i = 0; i < 3; ++i)
        {
            // Each box axis adds its reach along each world axis, whichever way it points. A box
            // with half sizes 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 in x and
            // y.
            e.x += std::fabs(s.axes[i].x) * h[i];
            e.y += std::fabs(s.axes[i].y) * h[i];
            e.z += std::fabs(s.axes[i].z) * h[i];
        }
        bounds.center = s.center;
        bounds.extents = e;
        break;
    }
    }
    return bounds;
}

Vector3 ShapeClosestPoint(const Shape& s, const Vector3& p)
{
    switch (s.kind)
    {
    case Shape::Kind::None:
        return p;
    case Shape::Kind::Box:
        return FromBox(s, ClampToBox(s, ToBox(s, p)));
    case Shape::Kind::Sphere:
    case Shape::Kind::Capsule:
    {
        Vector3 a, b;
        Segment(s, a, b);
        const Vector3 core = ClosestOnSegment(a, b, p);
        const Vector3 d = p - core;
        const float dist = d.magnitude();
        // For a radius of zero or more this also catches a zero dist, so the division below never
        // has a zero divisor.
        if (dist <= s.radius) return p;
        return core + d * (s.radius / dist);
    }
    }
    return p;
}

bool ShapePenetration(const Shape& a, const Shape& b, Vector3& direction, float& depth)
{
    if (a.kind == Shape::Kind::None || b.kind == Shape::Kind::None) return false;
    // Used by the round pair when the nearest core points coincide, for example when two capsule
    // segments cross. Shapes with the same centre are pushed straight up.
    Vector3 fallback = Centre(a) - Centre(b);
    fallback = fallback.sqrMagnitude() > kTiny * kTiny ? fallback.normalized() : Vector3::up();
    if (IsRound(a) && IsRound(b))
    {
        Vector3 a0, a1, b0, b1, ca, cb;
        Segment(a, a0, a1);
        Segment(b, b0, b1);
        ClosestSegmentPoints(a0, a1, b0, b1, ca, cb);
        return SpherePair(ca, a.radius, cb, b.radius, fallback, direction, depth);
    }
    if (IsRound(a) && b.kind == Shape::Kind::Box)
    {
        Vector3 a0, a1;
        Segment(a, a0, a1);
        return SphereBox(DeepestSegmentPoint(a0, a1, b), a.radius, b, direction, depth);
    }
    if (a.kind == Shape::Kind::Box && IsRound(b))
    {
        // Solved with the roles swapped, so the direction found moves b; it is turned round to
        // move a.
        if (!ShapePenetration(b, a, direction, depth)) return false;
        direction = -direction;
        return true;
    }
    return BoxBox(a, b, direction, depth);
}

bool ShapeRaycast(const Shape& s, const Ray& ray, float maxDistance, float& distance, Vector3& normal)
{
    float t = 0.0f;
    Vector3 n;
    bool hit = false;
    switch (s.kind)
    {
    case Shape::Kind::None:
        return false;
    case Shape::Kind::Sphere:
        hit = RaySphere(s.center, s.radius, ray, t, n);
        break;
    case Shape::Kind::Box:
    {
        const Vector3 o = ToBox(s, ray.origin);
        const Vector3 d(Vector3::Dot(ray.direction, s.axes[0]), Vector3::Dot(ray.direction, s.axes[1]),
                        Vector3::Dot(ray.direction, s.axes[2]));
        const float oo[3] = {o.x, o.y, o.z};
        const float dd[3] = {d.x, d.y, d.z};
        const float hh[3] = {s.half.x, s.half.y, s.half.z};
        float tMin = -std::numeric_limits<float>::infinity();
        float tMax = std::numeric_limits<float>::infinity();
        int enterAxis = -1;
        float enterSign = 0.0f;
        for (int i = 0; i < 3; ++i)
        {
            // A ray parallel to this pair of faces never crosses them: it misses if it starts
            // outside them, otherwise they set no limit.
            if (std::fabs(dd[i]) < 1e-12f)
            {
                if (oo[i] < -hh[i] || oo[i] > hh[i]) return false;
                continue;
            }
            float t0 = (-hh[i] - oo[i]) / dd[i];
            float t1 = (hh[i] - oo[i]) / dd[i];
            // A ray going up the axis enters through the low face, whose normal is negative. One
            // going down enters through the high face, so the times and the sign swap.
            float sign = -1.0f;
            if (t0 > t1)
            {
                std::swap(t0, t1);
                sign = 1.0f;
            }
            if (t0 > tMin)
            {
                tMin = t0;
                enterAxis = i;
                enterSign = sign;
            }
            // The ray is inside the box only while it is between all three pairs of faces: from
            // the latest entry to the earliest exit. If the entry comes after the exit, it misses.
            tMax = std::min(tMax, t1);
            if (tMin > tMax) return false;
        }
        if (enterAxis < 0 || tMin < 0.0f) return false; // parallel inside, or starting inside
        t = tMin;
        n = s.axes[enterAxis] * enterSign;
        hit = true;
        break;
    }
    case Shape::Kind::Capsule:
    {
        if ((ClosestOnSegment(s.a, s.b, ray.origin) - ray.origin).magnitude() < s.radius)
            return false; // starts inside
        float best = std::numeric_limits<float>::infinity();
        float ts = 0.0f;
        Vector3 ns;
        // Both end spheres are tested whole. The half buried in the capsule can only be met after
        // the ray has entered elsewhere, so keeping the smallest distance discards it.
        if (RaySphere(s.a, s.radius, ray, ts, ns) && ts < best)
        {
            best = ts;
            n = ns;
        }
        if (RaySphere(s.b, s.radius, ray, ts, ns) && ts < best)
        {
            best = ts;
            n = ns;
        }
        const Vector3 ab = s.b - s.a;
        const float len = ab.magnitude();
        if (len > kTiny)
        {
            const Vector3 u = ab / len;
            const Vector3 m = ray.origin - s.a;
            // Removing the parts along the axis turns the side of the capsule into a circle in the
            // plane across it, met by a quadratic in the ray distance.
            const Vector3 md = m - u * Vector3::Dot(m, u);
            const Vector3 dd = ray.direction - u * Vector3::Dot(ray.direction, u);
            const float qa = dd.sqrMagnitude();
            const float qb = 2.0f * Vector3::Dot(md, dd);
            const float qc = md.sqrMagnitude() - s.radius * s.radius;
            const float disc = qb * qb - 4.0f * qa * qc;
            // A qa near zero means the ray runs along the axis, where only the end spheres can be
            // entered.
            if (qa > 1e-12f && disc >= 0.0f)
            {
                const float tc = (-qb - std::sqrt(disc)) / (2.0f * qa);
                const float along = Vector3::Dot(m + ray.direction * tc, u);
                // The quadratic describes an endless cylinder; along keeps only hits between the
                // two ends, and the spheres cover the rest.
                if (tc >= 0.0f && along >= 0.0f && along <= len && tc < best)
                {
                    best = tc;
                    const Vector3 p = ray.GetPoint(tc);
                    n = (p - (s.a + u * along)).normalized();
                }
            }
        }
        if (!std::isfinite(best)) return false;
        t = best;
        hit = true;
        break;
    }
    }
    // A hit at exactly maxDistance counts.
    if (!hit || t > maxDistance) return false;
    distance = t;
    normal = n;
    return true;
}

Shape Inflate(const Shape& s, float amount)
{
    // A box grows by its half sizes and keeps sharp corners, so a corner moves out farther than
    // amount. A shape of kind None is returned unchanged.
    Shape grown = s;
    if (s.kind == Shape::Kind::Box)
        grown.half = s.half + Vector3::one() * amount;
    else if (s.kind != Shape::Kind::None)
        grown.radius = s.radius + amount;
    return grown;
}

} // namespace engine::detail
