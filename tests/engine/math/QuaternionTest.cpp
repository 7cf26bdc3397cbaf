/*
 * Checks rotations against independent constructions, such as products of single-axis turns, known
 * axis images and vectors projected by hand. Rotations are mostly compared by the angle between
 * them, since a quaternion and its negation stand for the same rotation and differing Euler
 * triples can too. Much of the input sits where the formulas lose their footing: the Euler poles,
 * opposite directions, zero vectors and zero angles between two rotations. The memo test differs
 * from the rest in that its calls share state and their order matters.
 */
#include "MathTestUtil.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::RotationGap;

namespace
{

// Z first, then X, then Y, built from single-axis rotations.
Quaternion ComposedZXY(const Vector3& e)
{
    // In a product the rightmost rotation acts first, so the factors read Y, X, Z from left to
    // right.
    return Quaternion::AngleAxis(e.y, Vector3::up()) * Quaternion::AngleAxis(e.x, Vector3::right()) *
           Quaternion::AngleAxis(e.z, Vector3::forward());
}

// The range is checked strictly, but the values are compared around the circle: 359.999 against an
// expected 0 is off by 0.001, not by nearly a full turn.
void ExpectAnglesNear(const Vector3& actual, const Vector3& expected, float tolerance)
{
    for (float a : {actual.x, actual.y, actual.z})
    {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
    EXPECT_NEAR(Mathf::DeltaAngle(actual.x, expected.x), 0.0f, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(Mathf::DeltaAngle(actual.y, expected.y), 0.0f, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(Mathf::DeltaAngle(actual.z, expected.z), 0.0f, tolerance) << actual << " vs " << expected;
}

} // namespace

TEST(Quaternion, EulerMatchesZXYCompositionAndRoundTrips)
{
    struct Case
    {
        Vector3 input;
        Vector3 canonical; // what eulerAngles answers for the same rotation
    };
    // Any X beyond a quarter turn is answered as 180 minus X with Y and Z turned by 180, so 100
    // becomes 80. At X = 90 the input Y = 30, Z = 20 collapses to Y = 30 - 20 = 10, and at X = -90
    // to 30 + 20 = 50, with X reported as 270.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, 10, 20}, {330, 10, 20}},
        {{10, 200, 350}, {10, 200, 350}},
        {{45, -90, 135}, {45, 270, 135}},
        {{0, 720.5f, -360}, {0, 0.5f, 0}},
        {{100, 0, 0}, {80, 180, 180}}, // X beyond 90 folds over the pole
        {{180, 0, 0}, {0, 180, 180}},
        {{89.5f, 10, 20}, {89.5f, 10, 20}},
        // At the poles only Y - Z (X = 90) or Y + Z (X = -90) is defined; Z is answered as 0.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "Euler" << c.input);
        const Quaternion q = Quaternion::Euler(c.input);
        // Ties Euler to the composition order, while the checks further down only show that Euler
        // and eulerAngles agree with each other.
        EXPECT_LT(RotationGap(q, ComposedZXY(c.input)), 1e-3);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
        const Vector3 e = q.eulerAngles();
        ExpectAnglesNear(e, c.canonical, 1e-2f);
        // Feeding the answered angles back in must give the same rotation, also where they differ
        // from the input. The tolerance is wider than above because the conversion back from a
        // quaternion loses accuracy near the poles.
        EXPECT_LT(RotationGap(Quaternion::Euler(e.x, e.y, e.z), q), 1e-2);
    }
}

TEST(Quaternion, EulerAnglesRoundTripOverAGridIncludingThePoles)
{
    std::vector<float> xs;
    for (int x = -180; x <= 180; x += 15)
        xs.push_back(static_cast<float>(x));
    // These values sit just on either side of the poles, where Y and Z turn about almost the same
    // axis and are hardest to tell apart.
    for (float x : {89.99f, 90.01f, -89.99f, -90.01f, 89.9999f, -89.9999f})
        xs.push_back(x);
    for (float x : xs)
        for (int y = -180; y <= 180; y += 30)
            for (int z = -180; z <= 180; z += 30)
            {
                const Quaternion q = Quaternion::Euler(x, static_cast<float>(y), static_cast<float>(z));
                const Vector3 e = q.eulerAngles();
                // There is no single right triple to compare with on this grid of 31 by 13 by 13
                // rotations, so only the range and the rebuilt rotation are checked. The asserts
                // stop at the first failure instead of flooding the log.
                ASSERT_TRUE(e.x >= 0 && e.x < 360 && e.y >= 0 && e.y < 360 && e.z >= 0 && e.z < 360) << e;
                ASSERT_LT(RotationGap(Quaternion::Euler(e), q), 1e-2)
                    << "(" << x << ", " << y << ", " << z << ")";
            }
}

TEST(Quaternion, AxesFollowTheLeftHandedYUpConvention)
{
    struct Case
    {
        Quaternion rotation;
        Vector3 input;
        Vector3 expected;
    };
    // A positive yaw turns forward to the right, a positive pitch turns it down, and a positive
    // roll turns right to up. In the Euler row (0, 90, 90) the roll comes first and takes right to
    // up, which the yaw then leaves alone. A zero axis gives no rotation at all.
    const std::vector<Case> cases = {
        {Quaternion::AngleAxis(90, Vector3::up()), Vector3::forward(), Vector3::right()},
        {Quaternion::AngleAxis(90, Vector3::right()), Vector3::forward(), Vector3::down()},
        {Quaternion::AngleAxis(90, Vector3::forward()), Vector3::right(), Vector3::up()},
        {Quaternion::Euler(0, 90, 0), Vector3::forward(), Vector3::right()},
        {Quaternion::Euler(0, -90, 0), Vector3::forward(), Vector3::left()},
        // Z, then X, then Y: pitching down first means the later yaw leaves it pointing down.
        {Quaternion::Euler(90, 90, 0), Vector3::forward(), Vector3::down()},
        {Quaternion::Euler(0, 90, 90), Vector3::right(), Vector3::up()},
        {Quaternion::AngleAxis(90, Vector3::zero()), Vector3::forward(), Vector3::forward()},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(c.rotation * c.input, c.expected)) << c.rotation;
}

TEST(Quaternion, LookRotationPointsForwardWithUpAsCloseAsPossible)
{
    struct Case
    {
        Vector3 forward;
        Vector3 up;
    };
    // Includes forward vectors that are not of unit length, one pointing almost straight down
    // close to the up axis, and up hints that are not at a right angle to forward.
    const std::vector<Case> cases = {
        {{0, 0, 1}, {0, 1, 0}},      {{1, 0, 0}, {0, 1, 0}}, {{0, 0, -5}, {0, 1, 0}}, {{1, 1, 1}, {0, 1, 0}},
        {{0, -1, 0.01f}, {0, 1, 0}}, {{2, 0, 0}, {0, 0, 1}}, {{-3, 2, 1}, {1, 1, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "forward " << c.forward << " up " << c.up);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized()));
        const Vector3 up = q * Vector3::up();
        // The hint is rarely at a right angle to forward itself, so the result has to bend it:
        // forward is met exactly, up only as far as it can be.
        EXPECT_NEAR(Vector3::Dot(up, c.forward.normalized()), 0.0f, 1e-5f);
        // The resulting up is the hint with its forward part removed.
        EXPECT_TRUE(Near(up, Vector3::ProjectOnPlane(c.up, c.forward).normalized()));
    }
    // With the second argument left out, up is the world's up, so looking right equals a yaw of 90
    // and looking back one of 180.
    EXPECT_LT(RotationGap(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)), 1e-3);
    EXPECT_LT(RotationGap(Quaternion::LookRotation(Vector3::back()), Quaternion::Euler(0, 180, 0)), 1e-3);
}

TEST(Quaternion, LookRotationDegenerateInput)
{
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // A length of 1e-7 counts as zero, because normalising it would blow up rounding noise into a
    // direction.
    EXPECT_EQ(Quaternion::LookRotation(Vector3(1e-7f, 0, 0)), Quaternion::identity());
    // With up parallel to forward the roll is free, but forward must still be honoured.
    for (const Vector3& f : {Vector3::up(), Vector3(0, -3, 0)})
        EXPECT_TRUE(Near(Quaternion::LookRotation(f) * Vector3::forward(), f.normalized()));
}

TEST(Quaternion, LookRotationMemoAnswersAsLookRotationForEveryCallInTurn)
{
    // Repeats, a change of either argument only, a change that compares equal but differs in
    // its bits (-0 against 0), and back to an earlier pair: each answer is LookRotation's own.
    const Vector3 f(0.3f, 0.1f, 0.9f), g(-1, 0, 0);
    const struct
    {
        Vector3 forward, up;
    } calls[] = {{f, Vector3::up()},    {f, Vector3::up()},
                 {g, Vector3::up()},    {g, Vector3::up()},
                 {g, Vector3(0, 0, 1)}, {g, Vector3(-0.0f, 0, 1)},
                 {f, Vector3::up()},    {Vector3::zero(), Vector3::up()},
                 {f, Vector3::up()}};
    // One memo serves all the calls, so each answer can be spoiled by what the call before left
    // behind. The zero vector in the list also checks that a degenerate answer does not stick when
    // the earlier pair returns.
    engine::LookRotationMemo memo;
    for (const auto& call : calls)
    {
        const Quaternion expected = Quaternion::LookRotation(call.forward, call.up);
        const Quaternion got = memo.Get(call.forward, call.up);
        // The components are compared exactly, because a memo has to return the same result as a
        // fresh call, not just one close to it.
        EXPECT_TRUE(got.x == expected.x && got.y == expected.y && got.z == expected.z && got.w == expected.w)
            << call.forward << " " << call.up;
    }
}

TEST(Quaternion, SlerpAndLerpFollowTheShorterArc)
{
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::up());
    // The same rotation as b with its signs flipped. Blending towards it without first checking
    // the sign would take the long way round.
    const Quaternion negatedB(-b.x, -b.y, -b.z, -b.w);
    struct Case
    {
        Quaternion actual;
        float expectedYaw;
    };
    // A turn of 270 is shorter as -90, so halfway is -45. The plain forms clamp the factor, while
    // SlerpUnclamped carries on to 2 * 90 = 180. Slerp from b to b has no angle to divide up, so a
    // bare division by its sine would fail. Lerp is tried at the middle and past the end, where it
    // agrees with an even turn.
    const std::vector<Case> cases = {
        {Quaternion::Slerp(a, b, 0.5f), 45},
        {Quaternion::Slerp(a, b, 0.25f), 22.5f},
        {Quaternion::Slerp(a, b, -1.0f), 0},
        {Quaternion::Slerp(a, b, 2.0f), 90},
        {Quaternion::SlerpUnclamped(a, b, 2.0f), 180},
        {Quaternion::Slerp(a, negatedB, 0.5f), 45},
        {Quaternion::Slerp(a, Quaternion::AngleAxis(270, Vector3::up()), 0.5f), -45},
        {Quaternion::Slerp(b, b, 0.3f), 90},
        {Quaternion::Lerp(a, b, 0.5f), 45},
        {Quaternion::Lerp(a, negatedB, 0.5f), 45},
        {Quaternion::Lerp(a, b, 3.0f), 90},
    };
    for (const Case& c : cases)
    {
        EXPECT_LT(RotationGap(c.actual, Quaternion::AngleAxis(c.expectedYaw, Vector3::up())), 1e-3)
            << c.actual << " expected yaw " << c.expectedYaw;
        // A straight blend of two unit quaternions is shorter than 1, so Lerp has to normalise its
        // result.
        EXPECT_NEAR(Quaternion::Dot(c.actual, c.actual), 1.0f, 1e-5f);
    }
}

TEST(Quaternion, InverseUndoesTheRotation)
{
    for (const Vector3& e : {Vector3(0, 0, 0), Vector3(30, 45, 60), Vector3(-80, 170, 5), Vector3(90, 0, 33)})
    {
        const Quaternion q = Quaternion::Euler(e);
        EXPECT_EQ(Quaternion::Inverse(q) * q, Quaternion::identity()) << e;
        EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity()) << e;
        EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3)));
        // Doubling the components makes the squared length 4. Negating x, y and z alone would
        // leave a product of 4 instead of 1, so Inverse must also divide by the squared length.
        const Quaternion scaled(q.x * 2, q.y * 2, q.z * 2, q.w * 2);
        EXPECT_EQ(Quaternion::Inverse(scaled) * scaled, Quaternion::identity()) << e;
    }
}

TEST(Quaternion, FromToRotationTurnsFromOntoTo)
{
    // The pairs include equal directions of different lengths and exactly opposite ones. For
    // opposite vectors the cross product is zero and gives no axis, so some perpendicular one has
    // to be picked; the last pair comes very close to that case.
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {{0, 0, 1}, {1, 0, 0}},   {{1, 2, 3}, {-2, 0.5f, 4}},   {{0, 0, 2}, {0, 0, 5}},
        {{0, 0, 1}, {0, 0, -1}},  {{0, 1, 0}, {0, -3, 0}},      {{1, 0, 0}, {-1, 0, 0}},
        {{1, 1, 0}, {-1, -1, 0}}, {{0, 1, 0}, {0.001f, -1, 0}},
    };
    for (const auto& [from, to] : cases)
    {
        const Quaternion q = Quaternion::FromToRotation(from, to);
        EXPECT_TRUE(Near(q * from.normalized(), to.normalized(), 1e-3f)) << from << " -> " << to;
        // Many rotations take one vector onto the other. Requiring the turn to equal the angle
        // between them allows only the shortest, without an extra twist about the target.
        EXPECT_NEAR(RotationGap(q, Quaternion::identity()), Vector3::Angle(from, to), 0.05)
            << from << " -> " << to;
    }
    // A zero vector has no direction to turn from, so the answer is no rotation.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, AngleAndRotateTowards)
{
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::AngleAxis(60, Vector3(1, 2, 3));
    EXPECT_NEAR(Quaternion::Angle(from, to), 60.0f, 1e-3f);
    // Negated components describe the same rotation, so the angle must be 0 and not a full turn.
    EXPECT_EQ(Quaternion::Angle(to, Quaternion(-to.x, -to.y, -to.z, -to.w)), 0.0f);

    // A step of 10 out of 60 degrees has to leave 50. Checking both gaps shows that the step stays
    // on the direct path and does not just turn by the right amount.
    const Quaternion step = Quaternion::RotateTowards(from, to, 10);
    EXPECT_NEAR(RotationGap(from, step), 10.0, 1e-2);
    EXPECT_NEAR(RotationGap(step, to), 50.0, 1e-2);
    // A step larger than the remaining 60 degrees ends on the target and does not go past it.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
}
