/*
 * Implements the Vector3 operations that are too large to inline or that need Mathf. Lengths are
 * compared as squares, and a square root is taken only once a direction or an angle is really
 * needed. Operations that divide by a length first handle the zero or near-zero case. SmoothDamp
 * alone carries state between calls, through the velocity its caller owns.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <ostream>

namespace engine
{

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Stepping 2 from the origin towards (3, 4, 0) finds a squared distance of 25, above 4, and gives
// (1.2, 1.6, 0). A negative step moves away from the target.
Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta)
{
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Equal points must return here whatever the step, since the division below would be by zero.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to)
{
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient of parallel vectors just past 1, where acos yields NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    // Turning from right to up has the cross product (0, 0, 1), so the result is +90 about forward
    // and -90 about back.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal)
{
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < Mathf::Epsilon) return zero();
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal)
{
    const float sqrLength = planeNormal.sqrMagnitude();
    if (sqrLength < Mathf::Epsilon) return vector;
    // Removes the part along the normal; dividing by the squared length means the normal need not
    // be a unit vector.
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrLength);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength)
{
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength > maxLength * maxLength) return v / std::sqrt(sqrLength) * maxLength;
    return v;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b)
{
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b)
{
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal)
{
    // Expects a unit normal: (1, -1, 0) against (0, 1, 0) has dot product -1 and becomes (1, 1,
    // 0).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime)
{
    // The scalar spring of Mathf::SmoothDamp along the direction to the target.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: with smoothTime 0.5 and deltaTime 0.25, omega is 4,
    // x is 1 and decay is 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;

    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrChange = change.sqrMagnitude();
    if (sqrChange > maxChange * maxChange) change = change / std::sqrt(sqrChange) * maxChange;
    // The spring pulls towards a point no further away than maxChange, which limits the speed; the
    // real target stays in originalTarget for the check below.
    target = current - change;

    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;

    // Never step past the original target.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f)
    {
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

std::ostream& operator<<(std::ostream& out, const Vector3& v)
{
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

} // namespace engine
