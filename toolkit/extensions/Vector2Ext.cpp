/*
 * Snaps, measures and rotates plane vectors, with angles in degrees at the interface and radians
 * inside.
 */
#include "toolkit/extensions/Vector2Ext.h"

#include <algorithm>
#include <cmath>

namespace DEZarudiza
{

engine::Vector2 Vector2Ext::Snap(const engine::Vector2& v, float snapX, float snapY)
{
    // fmod keeps the sign of the coordinate: with a step of 2, 7.5 becomes 6 and -7.5 becomes -6.
    // A step of 0 gives NaN.
    return {v.x - std::fmod(v.x, snapX), v.y - std::fmod(v.y, snapY)};
}

float Vector2Ext::AngleSigned(const engine::Vector2& a, const engine::Vector2& b)
{
    const double lengths = std::sqrt(static_cast<double>(a.x) * a.x + static_cast<double>(a.y) * a.y) *
                           std::sqrt(static_cast<double>(b.x) * b.x + static_cast<double>(b.y) * b.y);
    if (lengths < 1e-15) return 0.f;
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    const float cosine = std::clamp(
        static_cast<float>((static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y) / lengths), -1.f,
        1.f);
    const float angle = std::acos(cosine) * 57.29578f;
    // acos gives only 0 to 180; the sign comes from the cross product.
    return a.x * b.y - a.y * b.x < 0.f ? -angle : angle;
}

engine::Vector2 Vector2Ext::Rotate(const engine::Vector2& v, float degree)
{
    const float radians = degree * 0.017453292f;
    const float s = std::sin(radians), c = std::cos(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace DEZarudiza
