/*
 * Turns 2D colliders into world outlines and tests pairs of them for overlap. Attaching a collider
 * registers it with Physics2DSystem, which calls Overlaps. That asks both sides for a fresh
 * WorldShape, so transform changes need no notice, and picks the circle, mixed or polygon test.
 * Touching counts as overlapping in these tests.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/math/Vector3.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{
namespace
{

using Shape = Collider2D::WorldShape;

Vector2 Flat(const Vector3& v)
{
    return {v.x, v.y};
}

float Dot(const Vector2& a, const Vector2& b)
{
    return a.x * b.x + a.y * b.y;
}

// Separating axes of two convex polygons.
bool PolygonsOverlap(const std::vector<Vector2>& a, const std::vector<Vector2>& b)
{
    // Tries the normal of each edge of both polygons; convex shapes that are apart show a gap on
    // at least one. The axis is not unit length, which does no harm because both ranges are
    // stretched alike and only compared.
    for (const auto* polygon : {&a, &b})
        for (size_t i = 0; i < polygon->size(); ++i)
        {
            const Vector2 edge = (*polygon)[(i + 1) % polygon->size()] - (*polygon)[i];
            const Vector2 axis(-edge.y, edge.x);
            float minA = std::numeric_limits<float>::max(), maxA = -minA, minB = minA, maxB = -minA;
            for (const Vector2& p : a)
                minA = std::min(minA, Dot(p, axis)), maxA = std::max(maxA, Dot(p, axis));
            for (const Vector2& p : b)
                minB = std::min(minB, Dot(p, axis)), maxB = std::max(maxB, Dot(p, axis));
            if (maxA < minB || maxB < minA) return false;
        }
    return true;
}

float SquaredDistanceToSegment(const Vector2& p, const Vector2& a, const Vector2& b)
{
    const Vector2 ab = b - a;
    const float length = Dot(ab, ab);
    // An edge of zero length is treated as its first point, avoiding a division by zero.
    const float t = length > 0.f ? std::clamp(Dot(p - a, ab) / length, 0.f, 1.f) : 0.f;
    const Vector2 closest = a + ab * t;
    return Dot(p - closest, p - closest);
}

bool Inside(const Vector2& p, const std::vector<Vector2>& polygon)
{
    // A point inside a convex polygon lies on the same side of every edge. Accepting either sign
    // makes the winding irrelevant, which matters because a mirrored scale reverses it. A point on
    // an edge gives zero and sets neither flag.
    bool positive = false, negative = false;
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        positive |= cross > 0.f;
        negative |= cross < 0.f;
    }
    return !(positive && negative);
}

bool CirclePolygon(const Shape& circle, const std::vector<Vector2>& polygon)
{
    // A circle wholly within the polygon may reach no edge, so its centre is tested before the
    // edges.
    if (Inside(circle.centre, polygon)) return true;
    for (size_t i = 0; i < polygon.size(); ++i)
        if (SquaredDistanceToSegment(circle.centre, polygon[i], polygon[(i + 1) % polygon.size()]) <=
            circle.radius * circle.radius)
            return true;
    return false;
}

} // namespace

void Collider2D::OnAttached()
{
    Engine::Instance().System<Physics2DSystem>().Add(this);
}

bool Collider2D::Overlaps(const Collider2D& other) const
{
    const WorldShape a = Shape(), b = other.Shape();
    if (a.circle && b.circle)
    {
        const Vector2 d = a.centre - b.centre;
        // Compares squares to avoid a square root.
        return Dot(d, d) <= (a.radius + b.radius) * (a.radius + b.radius);
    }
    if (a.circle) return CirclePolygon(a, b.corners);
    if (b.circle) return CirclePolygon(b, a.corners);
    return PolygonsOverlap(a.corners, b.corners);
}

Collider2D::WorldShape BoxCollider2D::Shape() const
{
    WorldShape shape;
    const Vector2 half = m_size * 0.5f;
    // The corners go round the box in order, since the polygon tests take neighbours, and the last
    // with the first, as edges.
    for (const Vector2& corner : {Vector2(-half.x, -half.y), Vector2(half.x, -half.y),
                                  Vector2(half.x, half.y), Vector2(-half.x, half.y)})
    {
        const Vector2 local = offset() + corner;
        // The corner goes through the full 3D transform before z is dropped, so a box tilted out
        // of the plane gives a flattened outline.
        shape.corners.push_back(Flat(transform()->TransformPoint(Vector3(local.x, local.y, 0.f))));
    }
    return shape;
}

Collider2D::WorldShape CircleCollider2D::Shape() const
{
    WorldShape shape;
    shape.circle = true;
    shape.centre = Flat(transform()->TransformPoint(Vector3(offset().x, offset().y, 0.f)));
    const Vector3 scale = transform()->lossyScale();
    // A circle stays a circle under uneven scale by taking the larger of x and y: scale (2, -3)
    // turns radius 0.5 into 1.5.
    shape.radius = m_radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return shape;
}

} // namespace engine
