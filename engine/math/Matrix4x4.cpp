/*
 * Builds and combines 4x4 transforms for column vectors: a matrix stands left of the vector and
 * translation sits in the last column. The affine builders all go through TRS, while the two
 * projections fill their entries directly. Products, inverse and transpose return new matrices and
 * leave their operands alone. Elements are reached as (row, column), so the arithmetic does not
 * depend on the storage order.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace engine
{

// Writes the product translation * rotation * scale directly, so a point is scaled first, then
// rotated, then moved. Columns 0 to 2 are the rotated axes times their scale. The rotation must be
// a unit quaternion, or the axes come out distorted. A quarter turn about z (z = w = 0.7071) makes
// the first column (0, 1, 0), which sends x to y.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale)
{
    const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
    Matrix4x4 r;
    r(0, 0) = (1.0f - 2.0f * (y * y + z * z)) * scale.x;
    r(1, 0) = 2.0f * (x * y + w * z) * scale.x;
    r(2, 0) = 2.0f * (x * z - w * y) * scale.x;
    r(0, 1) = 2.0f * (x * y - w * z) * scale.y;
    r(1, 1) = (1.0f - 2.0f * (x * x + z * z)) * scale.y;
    r(2, 1) = 2.0f * (y * z + w * x) * scale.y;
    r(0, 2) = 2.0f * (x * z + w * y) * scale.z;
    r(1, 2) = 2.0f * (y * z - w * x) * scale.z;
    r(2, 2) = (1.0f - 2.0f * (x * x + y * y)) * scale.z;
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& position)
{
    return TRS(position, Quaternion::identity(), Vector3::one());
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation)
{
    return TRS(Vector3::zero(), rotation, Vector3::one());
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale)
{
    return TRS(Vector3::zero(), Quaternion::identity(), scale);
}

// Yields the pose of an object standing at `from`, mapping its local space to world space. A
// world-to-local matrix is the inverse of this.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up)
{
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

// Takes the full vertical angle in degrees and looks down negative z: the -1 in the last row makes
// w equal to -z. After the division by w, z = -zNear lands on -1 and z = -zFar on 1. The aspect
// must not be zero, and zNear and zFar must differ.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar)
{
    const float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 p;
    p(0, 0) = cotangent / aspect;
    p(1, 1) = cotangent;
    p(2, 2) = (zFar + zNear) / depth;
    p(2, 3) = 2.0f * zFar * zNear / depth;
    p(3, 2) = -1.0f;
    return p;
}

// Maps the box linearly onto [-1, 1] with w left at 1, so no perspective division is needed. With
// left 0 and right 800 the x scale is 0.0025 and the offset -1, which takes 800 to 1. Opposite
// bounds must differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    Matrix4x4 o;
    o(0, 0) = 2.0f / (right - left);
    o(1, 1) = 2.0f / (top - bottom);
    o(2, 2) = -2.0f / (zFar - zNear);
    o(0, 3) = -(right + left) / (right - left);
    o(1, 3) = -(top + bottom) / (top - bottom);
    o(2, 3) = -(zFar + zNear) / (zFar - zNear);
    o(3, 3) = 1.0f;
    return o;
}

// Divides the matrix of cofactors, already transposed, by the determinant, sharing the 2x2 minors
// among all entries. A singular matrix, or one whose determinant is not finite, gives the zero
// matrix, so callers that may meet one should test for it.
Matrix4x4 Matrix4x4::inverse() const
{
    // Products of two floats are exact in double, which limits the loss when nearly equal products
    // are subtracted.
    const auto a = [this](int row, int column) { return static_cast<double>((*this)(row, column)); };
    // 2x2 minors of the top two rows (s) and the bottom two rows (c).
    const double s0 = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    const double s1 = a(0, 0) * a(1, 2) - a(0, 2) * a(1, 0);
    const double s2 = a(0, 0) * a(1, 3) - a(0, 3) * a(1, 0);
    const double s3 = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
    const double s4 = a(0, 1) * a(1, 3) - a(0, 3) * a(1, 1);
    const double s5 = a(0, 2) * a(1, 3) - a(0, 3) * a(1, 2);
    const double c0 = a(2, 0) * a(3, 1) - a(2, 1) * a(3, 0);
    const double c1 = a(2, 0) * a(3, 2) - a(2, 2) * a(3, 0);
    const double c2 = a(2, 0) * a(3, 3) - a(2, 3) * a(3, 0);
    const double c3 = a(2, 1) * a(3, 2) - a(2, 2) * a(3, 1);
    const double c4 = a(2, 1) * a(3, 3) - a(2, 3) * a(3, 1);
    const double c5 = a(2, 2) * a(3, 3) - a(2, 3) * a(3, 2);
    // Pairs each minor of the top rows with the one from the other two columns below. For a
    // uniform scale of 2, s0 is 4 and c5 is 2, so det is 8 and entry (0, 0) becomes 2 * 2 / 8 =
    // 0.5.
    const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;

    // Only an exactly singular matrix has no inverse; a scale of zero yields exactly that.
    if (det == 0.0 || !std::isfinite(det)) return zero();

    const double k = 1.0 / det;
    Matrix4x4 b;
    const auto set = [&b, k](int row, int column, double value)
    { b(row, column) = static_cast<float>(value * k); };
    set(0, 0, a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3);
    set(0, 1, -a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3);
    set(0, 2, a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3);
    set(0, 3, -a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3);
    set(1, 0, -a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1);
    set(1, 1, a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1);
    set(1, 2, -a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1);
    set(1, 3, a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1);
    set(2, 0, a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0);
    set(2, 1, -a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0);
    set(2, 2, a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0);
    set(2, 3, -a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0);
    set(3, 0, -a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0);
    set(3, 1, a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0);
    set(3, 2, -a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0);
    set(3, 3, a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0);
    return b;
}

Matrix4x4 Matrix4x4::transpose() const
{
    Matrix4x4 t;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            t(row, column) = (*this)(column, row);
    return t;
}

// Applies the perspective division, so w must not be zero. When the bottom row is 0, 0, 0, 1, w is
// 1 and the division changes nothing.
Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const
{
    const Matrix4x4& a = *this;
    const float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    return MultiplyPoint3x4(p) / w;
}

// The right operand acts first: Translate by 1 times Scale by 2 takes x = 1 to 3, while the
// opposite order gives 4.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs)
{
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += lhs(row, k) * rhs(k, column);
            r(row, column) = sum;
        }
    return r;
}

// No division by w happens here; a vector with w = 0 ignores the translation column.
Vector4 operator*(const Matrix4x4& a, const Vector4& v)
{
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

// Exact comparison without tolerance, so matrices that differ by rounding are unequal, and one
// holding NaN is unequal even to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b)
{
    return std::equal(a.m, a.m + 16, b.m);
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix)
{
    for (int row = 0; row < 4; ++row)
    {
        out << (row == 0 ? "[" : " ");
        for (int column = 0; column < 4; ++column)
            out << matrix(row, column) << (column < 3 ? ", " : "");
        // The last row closes the bracket without a line break.
        out << (row == 3 ? "]" : "\n");
    }
    return out;
}

} // namespace engine
