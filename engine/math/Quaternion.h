#pragma once

#include "engine/math/Vector3.h"

#include <iosfwd>

namespace engine
{

// Rotation as a unit quaternion, in a left-handed, Y-up, Z-forward space: a positive
// angle about an axis turns clockwise when looking along that axis (about Y, forward
// turns to the right). Euler angles are in degrees and apply Z first, then X, then Y.
// Default-constructed quaternions are all zero, like other value types; use identity().
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotation about Z by z, then about X by x, then about Y by y: qY * qX * qZ.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler);
    // The Euler angles of this rotation, each in [0, 360). At the X = +-90 poles, where
    // only Y - Z (or Y + Z) is defined, Z is answered as 0.
    Vector3 eulerAngles() const;

    // Identity when the axis is (nearly) zero.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // A rotation whose forward is `forward` and whose up lies as close to `upwards` as it can.
    // A zero forward gives identity; an up parallel to forward keeps only the direction.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    // The shortest rotation turning `from` into `to`; identity when either is zero.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    // Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta (negative values turn away).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    static Quaternion Inverse(const Quaternion& q);
    // The angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Unit length; identity for a zero (or non-finite) quaternion.
    static Quaternion Normalize(const Quaternion& q);
    void Normalize();
    Quaternion normalized() const;

    // Applies rhs first, then lhs.
    friend constexpr Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs)
    {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    // Rotates a point (the quaternion is taken to be of unit length).
    friend constexpr Vector3 operator*(const Quaternion& rotation, const Vector3& point)
    {
        // v' = v + w t + q.xyz x t with t = 2 (q.xyz x v).
        const Vector3 axis(rotation.x, rotation.y, rotation.z);
        const Vector3 t = 2.0f * Vector3::Cross(axis, point);
        return point + rotation.w * t + Vector3::Cross(axis, t);
    }
    // Approximate: the same rotation up to single-precision noise (dot > 1 - 1e-6).
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b)
    {
        return Dot(a, b) > 1.0f - 1e-6f;
    }
};

std::ostream& operator<<(std::ostream& out, const Quaternion& q);

// Remembers the last LookRotation it worked out. Something that turns along a path each frame
// asks the very same question for as long as it runs straight; bit-equal arguments get the
// remembered answer, any other pair a fresh one.
class LookRotationMemo
{
public:
    Quaternion Get(const Vector3& forward, const Vector3& upwards = Vector3::up());

private:
    bool m_kept = false;
    Vector3 m_forward;
    Vector3 m_upwards;
    Quaternion m_rotation;
};

} // namespace engine
