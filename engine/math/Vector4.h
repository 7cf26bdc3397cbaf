/*
 * Defines the four-component counterpart of Vector3, with inline arithmetic and the root-taking
 * and interpolating operations declared for the source file. Conversions from smaller vectors and
 * back to Vector3 are implicit, so values pass between the types without casts. All four
 * components count equally in lengths, dot products and equality.
 */
#pragma once

#include "engine/math/Vector3.h"

#include <iosfwd>

namespace engine
{

// Four-component float vector (homogeneous points, shader-style values).
// Default-constructed vectors are zero.
struct Vector4
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // With two or three arguments the rest default to zero, so a position that needs w = 1 must
    // pass it explicitly.
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    // Smaller vectors get zero for the missing components.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Drops w.
    constexpr operator Vector3() const { return {x, y, z}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    float magnitude() const;
    // Includes w: (1, 2, 2, 4) gives 25, where the same x, y and z alone would give 9.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Unit vector in the same direction; zero for vectors shorter than 1e-5.
    Vector4 normalized() const;
    void Normalize();

    // A vector converted from Vector3 has w = 0, so its dot product with any finite vector reduces
    // to the x, y and z terms.
    static constexpr float Dot(const Vector4& a, const Vector4& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    // Multiplies component by component, so a zero w in either operand clears w in the result.
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b)
    {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Zero when onNormal is zero.
    static Vector4 Project(const Vector4& vector, const Vector4& onNormal);
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);

    constexpr Vector4& operator+=(const Vector4& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(const Vector4& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    // The divisor is copied in, so passing a component of this same vector works; a zero divisor
    // is not caught.
    constexpr Vector4& operator/=(float s)
    {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& v) { return {-v.x, -v.y, -v.z, -v.w}; }
    friend constexpr Vector4 operator*(const Vector4& v, float s)
    {
        return {v.x * s, v.y * s, v.z * s, v.w * s};
    }
    friend constexpr Vector4 operator*(float s, const Vector4& v)
    {
        return {v.x * s, v.y * s, v.z * s, v.w * s};
    }
    friend constexpr Vector4 operator/(const Vector4& v, float s)
    {
        return {v.x / s, v.y / s, v.z / s, v.w / s};
    }
    // Approximate: equal when the squared distance is below 1e-10.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b)
    {
        // Takes w into the distance, so two vectors with equal x, y and z still differ when w is 1
        // in one and 0 in the other.
        return (a - b).sqrMagnitude() < 1e-10f;
    }
};

// The header needs only the forward declaration from iosfwd; code that prints vectors includes the
// full stream header.
std::ostream& operator<<(std::ostream& out, const Vector4& v);

} // namespace engine
