/*
 * Builds planes from a normal or from points, and finds where a ray meets one by solving
 * Dot(normal, origin + direction * enter) + distance = 0 for enter.
 */
#include "engine/physics/Plane.h"

#include "engine/physics/Ray.h"

#include <cmath>

namespace engine
{

Plane::Plane(const Vector3& normal_, float distance_) : normal(normal_.normalized()), distance(distance_) {}

Plane::Plane(const Vector3& normal_, const Vector3& point) : normal(normal_.normalized())
{
    distance = -Vector3::Dot(normal, point);
}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Vector3::Cross(b - a, c - a).normalized())
{
    distance = -Vector3::Dot(normal, a);
}

bool Plane::Raycast(const Ray& ray, float& enter) const
{
    const float denom = Vector3::Dot(ray.direction, normal);
    const float num = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(denom) < 1e-12f)
    {
        enter = 0.0f;
        return false;
    }
    // From 5 above the plane y = 0, looking straight down, num and denom are -5 and -1, so enter
    // is 5.
    enter = num / denom;
    return enter > 0.0f;
}

} // namespace engine
