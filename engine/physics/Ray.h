#pragma once

#include "engine/math/Vector3.h"

#include <iosfwd>

namespace engine
{

// A half-line from an origin; the direction is kept of unit length.
struct Ray
{
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.normalized())
    {
    }

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

std::ostream& operator<<(std::ostream& out, const Ray& ray);

} // namespace engine
