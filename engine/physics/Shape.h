#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"

namespace engine::detail
{

// A collider's volume in world space: a sphere, an oriented box or a capsule (the points
// within `radius` of the segment a-b). Spheres are capsules whose ends meet.
struct Shape
{
    enum class Kind
    {
        None,
        Sphere,
        Box,
        Capsule,
    };
    Kind kind = Kind::None;
    Vector3 center;                                                          // sphere and box
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()}; // box, unit length
    Vector3 half;                                                            // box half size along its axes
    Vector3 a, b;                                                            // capsule segment
    float radius = 0.0f;                                                     // sphere and capsule

    static Shape Sphere(const Vector3& center, float radius);
    static Shape Box(const Vector3& center, const Vector3 axes[3], const Vector3& half);
    static Shape Capsule(const Vector3& a, const Vector3& b, float radius);
};

Bounds ShapeBounds(const Shape& shape);
// The point of the shape nearest to `point`; the point itself when inside.
Vector3 ShapeClosestPoint(const Shape& shape, const Vector3& point);
// How far and along which unit direction `a` must move to stop overlapping `b`; false
// when they do not overlap (touching is not overlapping).
bool ShapePenetration(const Shape& a, const Shape& b, Vector3& direction, float& depth);
// The first entry of the ray into the shape within maxDistance; rays that start inside
// do not hit.
bool ShapeRaycast(const Shape& shape, const Ray& ray, float maxDistance, float& distance, Vector3& normal);
// The shape grown by `amount` on every side.
Shape Inflate(const Shape& shape, float amount);

} // namespace engine::detail
