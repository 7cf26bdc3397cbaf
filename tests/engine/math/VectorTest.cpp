/*
 * Pins down the numeric rules of Vector2, Vector3 and Vector4: when a vector is too short to
 * normalise, how close two must be to count as equal, and what conversions drop. It goes on to
 * angles, projections, clamped steps and smoothed motion. The tests share no state. Since == on
 * vectors is itself approximate, checks that need an exact zero compare sqrMagnitude instead.
 */
#include "MathTestUtil.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

TEST(Vector, NormalisingTinyVectorsGivesZero)
{
    EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
    // A length of 5e-6 is below the cut-off and 2e-5, further down, is above it. Comparing with
    // Vector3::zero() would prove nothing, because == would accept the unnormalised vector too.
    EXPECT_EQ(Vector3(5e-6f, 0, 0).normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector2(0, 5e-6f).normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector4(0, 0, 0, 5e-6f).normalized().sqrMagnitude(), 0.0f);
    Vector3 v(0, 2e-5f, 0);
    v.Normalize();
    EXPECT_EQ(v, Vector3::up());
}

TEST(Vector, EqualityIsApproximate)
{
    // A difference of about 5e-6 in one component still counts as equal, one of 1e-4 does not.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000005f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));
    EXPECT_TRUE(Vector2(1, 2) != Vector2(1.0001f, 2));
    EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.000005f));
}

TEST(Vector, ConversionsKeepSharedComponents)
{
    const Vector3 v3 = Vector2(1, 2);
    EXPECT_EQ(v3, Vector3(1, 2, 0));
    const Vector2 v2 = Vector3(4, 5, 6);
    EXPECT_EQ(v2, Vector2(4, 5));
    const Vector3 fromV4 = Vector4(1, 2, 3, 4);
    EXPECT_EQ(fromV4, Vector3(1, 2, 3));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
}

TEST(Vector, AnglesAndProjections)
{
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
    // For nearly opposite vectors rounding can push the cosine past -1, where acos gives NaN, and
    // NaN would fail this check.
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(-1, 1e-8f, 0)), 180.0f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::down()), -90.0f, 1e-4f);

    // The axis is five units long on purpose: the result must not depend on its length, so the y
    // part stays 3.
    EXPECT_TRUE(Near(Vector3::Project(Vector3(2, 3, 4), Vector3(0, 5, 0)), Vector3(0, 3, 0)));
    EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3::zero()), Vector3::zero());
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3(0, 5, 0)), Vector3(2, 0, 4)));
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0)));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up()), Vector2(1, 1));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right()));
    EXPECT_TRUE(Near(Vector4::Project(Vector4(1, 2, 3, 4), Vector4(0, 0, 0, 2)), Vector3::zero()));
}

TEST(Vector, StepsAndLimits)
{
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, -10), 4), Vector2(0, -4));
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero(), Vector4(0, 0, 0, 8), 2), Vector4(0, 0, 0, 2));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2), Vector3(0, 1, 0));
    // The length is 50, so clamping to 5 divides both components by ten and keeps the direction.
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(30, 40), 5), Vector2(3, 4));
    // Lerp limits the factor 2 to 1 and stops at the end point, while LerpUnclamped carries on to
    // twice the distance.
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 2), Vector3::one());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 2), Vector3(2, 2, 2));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector2::Max(Vector2(1, 5), Vector2(4, 2)), Vector2(4, 5));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
}

TEST(Vector, SmoothDampReachesTheTargetWithoutPassingIt)
{
    const Vector3 target(3, -4, 12);
    Vector3 position;
    Vector3 velocity;
    for (int i = 0; i < 600; ++i)
    {
        // The call updates velocity, which has to be carried from one step to the next. The start
        // is the origin, so a distance above the target's length of 13 would mean overshooting.
        position = Vector3::SmoothDamp(position, target, velocity, 0.2f, 20.0f, 1.0f / 60);
        ASSERT_LE(Vector3::Distance(position, Vector3::zero()), target.magnitude() + 1e-4f);
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));

    Vector2 p2(10, 0);
    Vector2 v2;
    for (int i = 0; i < 600; ++i)
    {
        // The step of 0.5 s is five times the smoothing time, a case where an unguarded spring
        // formula could swing past zero into negative x.
        p2 = Vector2::SmoothDamp(p2, Vector2::zero(), v2, 0.1f, 1e9f, 0.5f);
        ASSERT_GE(p2.x, 0.0f);
    }
    EXPECT_EQ(p2, Vector2::zero());
}
