/*
 * Checks 4x4 transforms by comparing each matrix with the same result reached another way: a
 * product of simpler matrices, a rotation applied directly to a point, or a round trip through the
 * inverse. The projection and look-at tests then follow known points to their expected place in
 * clip space or in the world. Comparisons go through tolerances sized to the rounding involved,
 * while singular inverses and the memory layout are compared for equality.
 */
#include "MathTestUtil.h"

#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

namespace
{

::testing::AssertionResult MatrixNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance)
{
    // The tolerance is absolute and applies to each element separately. The first element that is
    // off is reported together with both matrices.
    for (int i = 0; i < 16; ++i)
        if (std::fabs(actual[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure() << "element " << i << "\n"
                                                 << actual << "\nexpected\n"
                                                 << expected;
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(Matrix4x4, TRSScalesRotatesTranslatesAndInvertsBack)
{
    struct Case
    {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // The rows go from identity to uneven scales. The 0.01 scale turns into a factor of 100 in the
    // inverse, which also magnifies rounding errors.
    const std::vector<Case> cases = {
        {{0, 0, 0}, Quaternion::identity(), {1, 1, 1}},
        {{1, 2, 3}, Quaternion::Euler(30, 45, 60), {1, 1, 1}},
        {{-5, 0.5f, 10}, Quaternion::Euler(-80, 170, 5), {2, 0.5f, 3}},
        {{10, -5, 7}, Quaternion::AngleAxis(33, Vector3(1, 1, 0)), {0.01f, 4, 1}},
    };
    const std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {-2, 3, 0.5f}, {10, -4, 8}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "TRS " << c.position << " " << c.rotation << " " << c.scale);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, c.rotation, c.scale);
        const Matrix4x4 inverse = m.inverse();
        // The inverse is checked from both sides, and inverting it again has to lead back to m,
        // there with a looser tolerance because errors of two inversions add up.
        EXPECT_TRUE(MatrixNear(inverse * m, Matrix4x4::identity(), 1e-4f));
        EXPECT_TRUE(MatrixNear(m * inverse, Matrix4x4::identity(), 1e-4f));
        EXPECT_TRUE(MatrixNear(Matrix4x4::Inverse(inverse), m, 1e-3f));
        // The rightmost factor acts first: scale, then rotate, then translate. In any other order
        // uneven scales would shear the result or the translation would be turned.
        const Matrix4x4 composed =
            Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(c.rotation) * Matrix4x4::Scale(c.scale);
        EXPECT_TRUE(MatrixNear(composed, m, 1e-4f));
        for (const Vector3& p : points)
        {
            const Vector3 scaled = Vector3::Scale(c.scale, p);
            EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), c.position + c.rotation * scaled, 1e-3f));
            EXPECT_TRUE(Near(m.MultiplyPoint(p), c.position + c.rotation * scaled, 1e-3f));
            // Directions take no translation, so the position is missing from the expected value
            // here.
            EXPECT_TRUE(Near(m.MultiplyVector(p), c.rotation * scaled, 1e-3f));
            EXPECT_TRUE(Near(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f));
        }
    }
}

TEST(Matrix4x4, SingularMatricesInvertToZero)
{
    // A scale of zero on one axis flattens space and cannot be undone. The zero matrix is the
    // agreed answer, so callers get no infinities or NaN from a division by a zero determinant.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
    const Matrix4x4 flat = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(2, 2, 0));
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
}

// The near plane maps to depth -1 and the far plane to 1. For the point (2, 1, -2), x is 2 / (2 *
// 2) and y is 1 / 2, both 0.5. Its clip depth is (101 * 2 - 200) / 99 = 2/99, which the division
// by w = 2 turns into 1/99.
TEST(Matrix4x4, PerspectiveProjectsOntoTheClipCube)
{
    // 90 degrees vertical, twice as wide as high, near 1, far 100.
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
    // View space looks down -Z: a point 2 units ahead, 2 right and 1 up.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(2, 1, -2)), Vector3(0.5f, 0.5f, 1.0f / 99.0f), 1e-5f));
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1), 1e-5f));
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1), 1e-4f));
    // The top right corner of the near plane.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1), 1e-5f));
    // Multiplying by a Vector4 leaves out the division by w, so w still shows the distance ahead
    // of the camera, 2.
    const Vector4 clip = p * Vector4(2, 1, -2, 1);
    EXPECT_FLOAT_EQ(clip.w, 2.0f);

    // Without perspective, depth is linear: 5.25 is halfway between 0.5 and 10 and lands on 0.
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10);
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-4, -2, -0.5f)), Vector3(-1, -1, -1)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(4, 2, -10)), Vector3(1, 1, 1)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(0, 0, -5.25f)), Vector3(0, 0, 0)));
}

TEST(Matrix4x4, LookAtPlacesForwardOnTheTargetAndViewsThroughThePerspective)
{
    const Vector3 eye(3, 4, -10);
    const Vector3 target(1, 1, 2);
    const Matrix4x4 look = Matrix4x4::LookAt(eye, target, Vector3::up());
    const float distance = Vector3::Distance(eye, target);
    // The matrix carries local +Z to the viewing direction without scaling, so going the full
    // distance, about 12.5, along it from the eye ends on the target.
    EXPECT_TRUE(Near(look.MultiplyPoint3x4(Vector3(0, 0, distance)), target, 1e-4f));
    EXPECT_TRUE(Near(look.MultiplyPoint3x4(Vector3::zero()), eye));
    EXPECT_GT(look.MultiplyVector(Vector3::up()).y, 0.0f);

    // A camera at the origin looking along +Z: world right lands right on screen, up lands up.
    const Matrix4x4 view = Matrix4x4::Scale(Vector3(1, 1, -1)) *
                           Matrix4x4::LookAt(Vector3::zero(), Vector3::forward(), Vector3::up()).inverse();
    // Perspective expects what lies ahead at negative z, while the look-at matrix faces +Z. The -1
    // scale in the view bridges the two, taking the point at z = 10 to -10.
    const Matrix4x4 viewProjection = Matrix4x4::Perspective(60, 1, 0.3f, 1000) * view;
    const Vector3 centre = viewProjection.MultiplyPoint(Vector3(0, 0, 10));
    EXPECT_NEAR(centre.x, 0.0f, 1e-6f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-6f);
    EXPECT_GT(centre.z, -1.0f);
    EXPECT_LT(centre.z, 1.0f);
    // The signs show that flipping z has not mirrored the picture left to right or upside down.
    EXPECT_GT(viewProjection.MultiplyPoint(Vector3(1, 0, 10)).x, 0.0f);
    EXPECT_GT(viewProjection.MultiplyPoint(Vector3(0, 1, 10)).y, 0.0f);
}

TEST(Matrix4x4, LayoutIsColumnMajor)
{
    const Matrix4x4 t = Matrix4x4::Translate(Vector3(7, 8, 9));
    // Index 12 is column 3, row 0, because 3 * 4 + 0 = 12, so the translation fills the last
    // column. The two-argument form takes the row first, and after transposing the z translation
    // is found at row 3, column 2.
    EXPECT_EQ(t[12], 7.0f);
    EXPECT_EQ(t(1, 3), 8.0f);
    EXPECT_EQ(t.transpose()(3, 2), 9.0f);
    EXPECT_EQ(Matrix4x4::Transpose(t.transpose()), t);
}
