/*
 * Measures signed angles, rotates points about a pivot and compares positions with a tolerance.
 */
#include "toolkit/extensions/Vector3Ext.h"

#include <cmath>

namespace DEZarudiza
{

float Vector3Ext::AngleSigned(const engine::Vector3& a, const engine::Vector3& b,
                              const engine::Vector3& normal)
{
    using engine::Vector3;
    // Both arguments grow with the lengths of a and b, so these need not be unit vectors, but
    // normal should be. From (1,0,0) to (0,1,0) about (0,0,1) this is atan2(1, 0), or 90 degrees.
    return std::atan2(Vector3::Dot(normal, Vector3::Cross(a, b)), Vector3::Dot(a, b)) * 57.29578f;
}

engine::Vector3 Vector3Ext::RotateAround(const engine::Vector3& point, const engine::Vector3& origin,
                                         const engine::Quaternion& rotation)
{
    return rotation * (point - origin) + origin;
}

bool Vector3Ext::Approximately(const engine::Vector3& a, const engine::Vector3& b)
{
    return (a - b).sqrMagnitude() < 1e-6f;
}

} // namespace DEZarudiza
