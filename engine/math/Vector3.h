/*
 * Defines the three-component vector used for positions, directions and scales, with its
 * arithmetic as constexpr inline code and the longer geometric operations only declared. It is a
 * plain value type: operations return new vectors, while the compound operators and Normalize
 * change the object in place. The length functions build on sqrMagnitude, and so does the tolerant
 * equality. Other vector sizes convert implicitly, so mixed expressions compile without casts.
 */
#pragma once

#include "engine/math/Vector2.h"

#include <cmath>
#include <iosfwd>

namespace engine
{

// Three-component float vector in a left-handed, Y-up, Z-forward space.
// Default-constructed vectors are zero.
struct Vector3
{
    // These initialisers are what make the defaulted constructor produce zero.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // Not explicit, so functions can return a braced list such as {x, y, z}.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // A 2D vector becomes (x, y, 0).
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // The small hot helpers are defined here so that callers in other files inline them.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Skips the square root, so compare it with a squared limit. Components beyond about 1.8e19
    // overflow the float square to infinity.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit vector in the same direction; zero for vectors shorter than 1e-5.
    Vector3 normalized() const
    {
        const float length = magnitude();
        // The threshold keeps tiny lengths from being divided by. A NaN length also fails the test
        // and gives zero. (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
        if (length > 1e-5f) return *this / length;
        return zero();
    }
    // The result may be the zero vector, so callers cannot count on unit length afterwards.
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(const Vector3& a, const Vector3& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // The order matters: right crossed with up gives forward, (0, 0, 1), and swapping the
    // arguments negates the result.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    // Values of t outside 0 to 1 extrapolate: from 2 to 4 with t = 1.5 gives 5. At t = 1 rounding
    // may leave the result slightly off b.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // The unsigned angle, negative when from x to points away from axis.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b)
    {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Zero when onNormal is zero.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Works per component, so the result can differ from both inputs: (1, 5, 2) and (3, 4, 2) give
    // (1, 4, 2).
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    // currentVelocity is both read and written; keep the same variable from one call to the next
    // for a continuous motion.
    static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);

    // Each component of o is read only in its own step, so v += v correctly doubles v.
    constexpr Vector3& operator+=(const Vector3& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // The divisor is a copy, so v /= v.x divides every component by the old x: (2, 4, 6) becomes
    // (1, 2, 3). Division by zero is not checked and yields infinities or NaN.
    constexpr Vector3& operator/=(float s)
    {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(const Vector3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, const Vector3& v) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator/(const Vector3& v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    // Approximate: equal when the squared distance is below 1e-10.
    friend constexpr bool operator==(const Vector3& a, const Vector3& b)
    {
        // The tolerance is a fixed distance of 1e-5, so equality is not transitive. Near 1000,
        // neighbouring floats are already about 6e-5 apart, which makes the test exact there.
        return (a - b).sqrMagnitude() < 1e-10f;
    }
};

std::ostream& operator<<(std::ostream& out, const Vector3& v);

} // namespace engine
