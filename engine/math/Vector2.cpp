/*
 * Implements the 2D vector operations that are not inline in the header. Lengths are compared in
 * squared form where that spares a root, and SmoothDamp borrows the 3D version through the
 * implicit conversions between the vector types.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <ostream>

namespace engine
{

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

float Vector2::magnitude() const
{
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const
{
    const float length = magnitude();
    if (length > 1e-5f) return *this / length;
    return zero();
}

void Vector2::Normalize()
{
    *this = normalized();
}

float Vector2::Distance(Vector2 a, Vector2 b)
{
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
{
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // The zero test comes first so that a negative delta, which skips the second test and moves
    // away from target, never divides by a zero distance.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to)
{
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio slightly past 1, where acos would give NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to)
{
    // The sign is that of the 2D cross product: from (1, 0) to (0, 1) it is 1, giving +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength)
{
    const float sqrLength = v.sqrMagnitude();
    // For (3, 4) and a limit of 2, 25 exceeds 4 and the result is (1.2, 1.6).
    if (sqrLength > maxLength * maxLength) return v / std::sqrt(sqrLength) * maxLength;
    return v;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b)
{
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

Vector2 Vector2::Max(Vector2 a, Vector2 b)
{
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal)
{
    // This mirrors only for a unit normal: (1, -1) against (0, 1) has a dot of -1 and becomes (1,
    // 1).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    // The same spring as in 3D with z held at zero.
    Vector3 velocity = currentVelocity;
    const Vector2 result = Vector3::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    // The spring works on a local 3D copy, so the velocity must be handed back for the caller's
    // next step.
    currentVelocity = velocity;
    return result;
}

std::ostream& operator<<(std::ostream& out, const Vector2& v)
{
    return out << '(' << v.x << ", " << v.y << ')';
}

} // namespace engine
