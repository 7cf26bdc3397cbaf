#pragma once

#include "engine/math/Vector3.h"

namespace engine
{

struct Ray;

// A plane through the points p with Dot(normal, p) + distance = 0; the normal is kept of
// unit length and points to the positive side.
struct Plane
{
    Vector3 normal = Vector3::up();
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3& normal_, float distance_);
    Plane(const Vector3& normal_, const Vector3& point);
    // Through three points, facing where (b - a) x (c - a) points.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(const Vector3& point) const
    {
        return point - normal * GetDistanceToPoint(point);
    }
    // Where the ray meets the plane; false when parallel or behind the origin (`enter` is
    // then 0 for parallel rays and negative for rays pointing away).
    bool Raycast(const Ray& ray, float& enter) const;
};

} // namespace engine
