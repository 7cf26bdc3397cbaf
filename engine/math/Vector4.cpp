/*
 * Implements the out-of-line part of Vector4, with the same algorithms as Vector3 extended to w.
 * Length, distance and projection treat w as an ordinary fourth coordinate, without any
 * homogeneous divide.
 */
#include "engine/math/Vector4.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <ostream>

namespace engine
{

float Vector4::magnitude() const
{
    return std::sqrt(sqrMagnitude());
}

Vector4 Vector4::normalized() const
{
    const float length = magnitude();
    // Avoids dividing by a zero or tiny length; a NaN length fails the comparison too and ends up
    // as zero.
    if (length > 1e-5f) return *this / length;
    return zero();
}

void Vector4::Normalize()
{
    *this = normalized();
}

float Vector4::Distance(const Vector4& a, const Vector4& b)
{
    return (a - b).magnitude();
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta)
{
    const Vector4 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Returning the target itself makes arrival exact and also avoids dividing by a zero distance.
    // From x = 0 to x = 3, a step of 5 gives 25 against 9 and lands on 3.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& vector, const Vector4& onNormal)
{
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < Mathf::Epsilon) return zero();
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b)
{
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b)
{
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

std::ostream& operator<<(std::ostream& out, const Vector4& v)
{
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

} // namespace engine
