/*
 * Builds, converts and blends rotations, mostly in double arithmetic that is narrowed to float at
 * the end. Normalised is the shared exit of the basis, half-way and interpolation paths, so
 * degenerate sums there become identity. LookRotation builds three axes for FromBasis and turns to
 * FromToRotation when the up vector cannot define them, while RotateTowards uses Angle to convert
 * a limit in degrees into an interpolation fraction. The memo at the end is the only state kept
 * between calls.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>

namespace engine
{

namespace
{

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Below this, the X axis is taken to point straight up or down and Y and Z merge.
constexpr double kGimbalCosine = 1e-5;

// fmod keeps the sign of its input, so -90 stays -90 and gains 360 to become 270.
float WrapDegrees(double degrees)
{
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    const float result = static_cast<float>(wrapped);
    // A tiny negative such as -1e-9 lands just under 360 in double but rounds to 360.0f, so the
    // upper bound is tested after narrowing.
    return result >= 360.0f ? 0.0f : result;
}

Quaternion Normalised(double x, double y, double z, double w)
{
    const double length = std::sqrt(x * x + y * y + z * z + w * w);
    // NaN passes the first comparison, so the finiteness test is what catches it.
    if (length <= 0.0 || !std::isfinite(length)) return Quaternion::identity();
    return {static_cast<float>(x / length), static_cast<float>(y / length), static_cast<float>(z / length),
            static_cast<float>(w / length)};
}

// Rotation whose columns are the given orthonormal axes.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward)
{
    const double m00 = right.x, m01 = up.x, m02 = forward.x;
    const double m10 = right.y, m11 = up.y, m12 = forward.y;
    const double m20 = right.z, m21 = up.z, m22 = forward.z;
    const double trace = m00 + m11 + m22;
    // Divide by the largest of the four candidates to stay well conditioned.
    if (trace > 0.0)
    {
        // The trace of a rotation matrix is 4w² - 1, so s is 4w, and each difference of mirrored
        // entries is 4w times x, y or z.
        const double s = std::sqrt(trace + 1.0) * 2.0;
        return Normalised((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s);
    }
    if (m00 > m11 && m00 > m22)
    {
        // Here s is 4x. A half turn about X has the diagonal (1, -1, -1), so s = 4 and the result
        // is (1, 0, 0, 0).
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        return Normalised(0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
    }
    if (m11 > m22)
    {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        return Normalised((m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s);
    }
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    return Normalised((m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s);
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z)
{
    // Quaternions hold half angles: Euler(0, 90, 0) uses the sine and cosine of 45 degrees and
    // gives about (0, 0.707, 0, 0.707).
    const double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qY * qX * qZ expanded.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Quaternion Quaternion::Euler(const Vector3& euler)
{
    return Euler(euler.x, euler.y, euler.z);
}

Vector3 Quaternion::eulerAngles() const
{
    double qx = x, qy = y, qz = z, qw = w;
    const double length = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    // The matrix formulas below hold only for unit length, so a quaternion that cannot be scaled
    // to it answers zero angles, matching identity.
    if (length <= 0.0 || !std::isfinite(length)) return Vector3::zero();
    qx /= length;
    qy /= length;
    qz /= length;
    qw /= length;

    // The rotation matrix R = Ry * Rx * Rz, read by row and column.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m01 = 2.0 * (qx * qy - qw * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m21 = 2.0 * (qy * qz + qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    // Column 2 is (sin Y cos X, -sin X, cos Y cos X).
    const double cosX = std::sqrt(m02 * m02 + m22 * m22);
    double ex, ey, ez;
    // Near a pole m02 and m22 both shrink towards zero, and their atan2 would be mostly rounding
    // noise.
    if (cosX > kGimbalCosine)
    {
        ey = std::atan2(m02, m22);
        const double sy = std::sin(ey), cy = std::cos(ey);
        ex = std::atan2(-m12, sy * m02 + cy * m22);
        // Row 0 of Ry^T * R is (cos Z, -sin Z, 0) whatever X is, so Z stays exact near the poles.
        ez = std::atan2(-(cy * m01 - sy * m21), cy * m00 - sy * m20);
    }
    else
    {
        // With Z fixed at 0, column 0 is (cos Y, 0, -sin Y), so Y absorbs the whole remaining
        // turn.
        ex = std::atan2(-m12, cosX);
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    // X comes out of atan2 within [-90, 90], so a pitch of -90 is reported as 270.
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis)
{
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    const double half = angle * kDeg2Rad * 0.5;
    const double s = std::sin(half);
    return {static_cast<float>(n.x * s), static_cast<float>(n.y * s), static_cast<float>(n.z * s),
            static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards)
{
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    // Up cross forward gives right in this space: Y x Z = X. Swapping the operands would mirror
    // the basis.
    const Vector3 r = Vector3::Cross(upwards, f).normalized();
    // No right axis exists when upwards is zero or parallel to f, so only the direction is
    // honoured.
    if (r.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward(), f);
    // Both inputs are unit length and perpendicular, so the result needs no normalising.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to)
{
    if (from.normalized().sqrMagnitude() == 0.0f || to.normalized().sqrMagnitude() == 0.0f) return identity();
    // In double, so that directions a hair short of opposite still turn the right way.
    const double fromLength = from.magnitude(), toLength = to.magnitude();
    const double ax = from.x / fromLength, ay = from.y / fromLength, az = from.z / fromLength;
    const double bx = to.x / toLength, by = to.y / toLength, bz = to.z / toLength;
    const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    const double dot = ax * bx + ay * by + az * bz;
    // The squared cross product is the squared sine of the angle between the directions. Close to
    // opposite, the half-way quaternion nearly vanishes and no longer defines an axis.
    if (dot < 0.0 && cx * cx + cy * cy + cz * cz < 1e-18)
    {
        // Opposite directions: half a turn about any axis perpendicular to from.
        const Vector3 a(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(az));
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // When from lies along X the first cross product vanishes, but then Y is certain to be
        // perpendicular enough.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // Half-way quaternion: (from x to, 1 + from . to) normalised.
    return Normalised(cx, cy, cz, 1.0 + dot);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    double cosine = Dot(a, b);
    double sign = 1.0;
    // q and -q are the same rotation, so a negative dot means the path to -b is shorter. The sign
    // is applied to b's weight later.
    if (cosine < 0.0)
    {
        cosine = -cosine;
        sign = -1.0;
    }
    double wa, wb;
    // Dividing by the sine would degrade towards 0/0 here. The branch also keeps a dot rounded
    // above 1 away from acos. The limit corresponds to a turn of about 3.6 degrees.
    if (cosine > 0.9995)
    {
        // Nearly the same rotation: the arc is flat enough for a normalised lerp.
        wa = 1.0 - t;
        wb = t;
    }
    else
    {
        const double theta = std::acos(cosine);
        const double sinTheta = std::sin(theta);
        // The weights are (1, 0) at t = 0 and (0, 1) at t = 1; a t outside that range continues
        // along the same arc.
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    wb *= sign;
    return Normalised(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb);
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    const double ct = Mathf::Clamp01(t);
    const double wa = 1.0 - ct;
    // Negating b's weight takes the shorter arc, as in SlerpUnclamped, though the turning speed is
    // not constant along the way.
    const double wb = Dot(a, b) < 0.0f ? -ct : ct;
    return Normalised(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb);
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta)
{
    const float angle = Angle(from, to);
    // Also avoids dividing by zero below. Angle answers 0 for nearly equal rotations, so the last
    // small step lands exactly on to.
    if (angle == 0.0f) return to;
    // At 90 degrees apart, a limit of 30 gives t = 1/3 and a limit of 120 is capped at 1. Negative
    // limits give a negative t, which is why the unclamped form is used.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& q)
{
    const float sqrLength = Dot(q, q);
    if (sqrLength <= 0.0f) return q;
    // Dividing the conjugate by the squared length makes this a true inverse for quaternions that
    // are not unit length too.
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    // The absolute value treats q and -q as equal, and the cap keeps rounding from pushing acos
    // out of its domain.
    const float cosine = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // Turns below roughly 0.16 degrees count as none.
    if (cosine > 1.0f - 1e-6f) return 0.0f;
    return static_cast<float>(std::acos(static_cast<double>(cosine)) * 2.0 * kRad2Deg);
}

Quaternion Quaternion::Normalize(const Quaternion& q)
{
    return Normalised(q.x, q.y, q.z, q.w);
}

void Quaternion::Normalize()
{
    *this = Normalize(*this);
}

Quaternion Quaternion::normalized() const
{
    return Normalize(*this);
}

Quaternion LookRotationMemo::Get(const Vector3& forward, const Vector3& upwards)
{
    // Without m_kept, a first query with zero vectors could match the initial members and return
    // the all-zero quaternion instead of identity. Comparing bytes tells 0 from -0, which costs
    // only a recomputation.
    if (m_kept && std::memcmp(&forward, &m_forward, sizeof forward) == 0 &&
        std::memcmp(&upwards, &m_upwards, sizeof upwards) == 0)
        return m_rotation;
    m_rotation = Quaternion::LookRotation(forward, upwards);
    m_forward = forward;
    m_upwards = upwards;
    m_kept = true;
    return m_rotation;
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q)
{
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

} // namespace engine
