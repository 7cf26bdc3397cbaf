/*
 * Pins down the scalar math helpers with tables of inputs and expected results, chosen around
 * wrapping, ties, empty ranges and values that do not fit an int. Most tests are a plain loop over
 * such a table. The smoothing test instead runs a small simulation, feeding each result and
 * velocity into the next call and checking every step as well as the end value.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

using engine::Mathf;

TEST(Mathf, ScalarTable)
{
    struct Case
    {
        const char* what;
        float actual;
        float expected;
    };
    // Repeat wraps negatives upward: -7.5 + 2 * 5 = 2.5. PingPong folds the wrapped value back, so
    // 2.5 with length 2 gives 4 - 2.5 = 1.5. DeltaAngle answers 180, not -180, for a half turn.
    // LerpAngle does not wrap its result, hence 360, while MoveTowardsAngle returns the target
    // itself once it is in reach. SmoothStep at 0.25 is 0.25 * 0.25 * (3 - 0.5) = 0.15625 of the
    // range. An empty range for InverseLerp and an empty list for Max both give 0.
    const std::vector<Case> cases = {
        {"Repeat(7, 3)", Mathf::Repeat(7, 3), 1},
        {"Repeat(-1, 3)", Mathf::Repeat(-1, 3), 2},
        {"Repeat(-3, 3)", Mathf::Repeat(-3, 3), 0},
        {"Repeat(-7.5, 5)", Mathf::Repeat(-7.5f, 5), 2.5f},
        {"PingPong(2.5, 2)", Mathf::PingPong(2.5f, 2), 1.5f},
        {"PingPong(5, 2)", Mathf::PingPong(5, 2), 1},
        {"PingPong(-1, 2)", Mathf::PingPong(-1, 2), 1},
        {"PingPong(-0.5, 2)", Mathf::PingPong(-0.5f, 2), 0.5f},
        {"PingPong(-3, 2)", Mathf::PingPong(-3, 2), 1},
        {"Round(2.5)", Mathf::Round(2.5f), 2},
        {"Round(-3.5)", Mathf::Round(-3.5f), -4},
        {"Round(2.51)", Mathf::Round(2.51f), 3},
        {"InverseLerp(5, 5, 7)", Mathf::InverseLerp(5, 5, 7), 0},
        {"InverseLerp(0, 10, 5)", Mathf::InverseLerp(0, 10, 5), 0.5f},
        {"InverseLerp(0, 10, 20)", Mathf::InverseLerp(0, 10, 20), 1},
        {"InverseLerp(10, 0, 2.5)", Mathf::InverseLerp(10, 0, 2.5f), 0.75f},
        {"Lerp(2, 4, 1.5)", Mathf::Lerp(2, 4, 1.5f), 4},
        {"LerpUnclamped(2, 4, 1.5)", Mathf::LerpUnclamped(2, 4, 1.5f), 5},
        {"DeltaAngle(350, 10)", Mathf::DeltaAngle(350, 10), 20},
        {"DeltaAngle(10, 350)", Mathf::DeltaAngle(10, 350), -20},
        {"DeltaAngle(0, 180)", Mathf::DeltaAngle(0, 180), 180},
        {"DeltaAngle(0, 540)", Mathf::DeltaAngle(0, 540), 180},
        {"DeltaAngle(0, -190)", Mathf::DeltaAngle(0, -190), 170},
        {"DeltaAngle(720, 1)", Mathf::DeltaAngle(720, 1), 1},
        {"LerpAngle(350, 10, 0.5)", Mathf::LerpAngle(350, 10, 0.5f), 360},
        {"MoveTowardsAngle(350, 10, 5)", Mathf::MoveTowardsAngle(350, 10, 5), 355},
        {"MoveTowardsAngle(350, 10, 30)", Mathf::MoveTowardsAngle(350, 10, 30), 10},
        {"MoveTowards(0, 10, 3)", Mathf::MoveTowards(0, 10, 3), 3},
        {"MoveTowards(0, -10, 30)", Mathf::MoveTowards(0, -10, 30), -10},
        {"SmoothStep(0, 10, 0.25)", Mathf::SmoothStep(0, 10, 0.25f), 1.5625f},
        {"SmoothStep(0, 10, 2)", Mathf::SmoothStep(0, 10, 2), 10},
        {"Clamp(5, 0, 3)", Mathf::Clamp(5.0f, 0.0f, 3.0f), 3},
        {"Clamp01(-1)", Mathf::Clamp01(-1), 0},
        {"Sign(0)", Mathf::Sign(0), 1},
        {"Sign(-0.5)", Mathf::Sign(-0.5f), -1},
        {"Min(3, -1, 2)", Mathf::Min({3.0f, -1.0f, 2.0f}), -1},
        {"Max(3, -1, 2)", Mathf::Max({3.0f, -1.0f, 2.0f}), 3},
        {"Max()", Mathf::Max(std::initializer_list<float>{}), 0},
        {"Log(8, 2)", Mathf::Log(8, 2), 3},
        {"Atan2(1, -1)", Mathf::Atan2(1, -1) * Mathf::Rad2Deg, 135},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.what;
}

TEST(Mathf, IntegerRoundingRoundsHalvesToEvenAndSaturates)
{
    struct Case
    {
        float input;
        int round, floor, ceil;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values beyond the int range
    // stop at its limits and NaN gives 0; a bare cast from float would be undefined for these
    // inputs.
    const std::vector<Case> cases = {
        {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},
        {-2.5f, -2, -3, -2},
        {-3.5f, -4, -4, -3},
        {0.5f, 0, 0, 1},
        {-0.5f, 0, -1, 0},
        {1.5f, 2, 1, 2},
        {2.4999f, 2, 2, 3},
        {-2.6f, -3, -3, -2},
        {7.0f, 7, 7, 7},
        {1e10f, INT_MAX, INT_MAX, INT_MAX},
        {-1e10f, INT_MIN, INT_MIN, INT_MIN},
        {NAN, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Mathf::RoundToInt(c.input), c.round) << c.input;
        EXPECT_EQ(Mathf::FloorToInt(c.input), c.floor) << c.input;
        EXPECT_EQ(Mathf::CeilToInt(c.input), c.ceil) << c.input;
    }
    // The true result, 2147483648, is one more than an int can hold, so it is cut to the largest
    // int.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude)
{
    struct Case
    {
        float a, b;
        bool expected;
    };
    // The allowed gap grows with the values: 0.5 is close enough at a million, while 0.00001 is
    // too much at 1. Next to zero there is only a tiny fixed allowance, which takes in 1e-45 but
    // not 1e-40.
    const std::vector<Case> cases = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false},    {0.0f, 1e-45f, true},
        {0.0f, 1e-40f, false},      {1e6f, 1e6f + 0.5f, true},  {1e6f, 1e6f + 2.0f, false},
        {100.0f, 100.00005f, true}, {100.0f, 100.0002f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot)
{
    struct Case
    {
        float from, to, smoothTime, maxSpeed, deltaTime;
    };
    // The third row is held by its speed limit: 5 units a second at 1/30 s is at most about 0.17
    // per step, and 600 steps make 20 seconds, ample for 10 units. The last row has no smoothing
    // time at all, which must not lead to a division by zero.
    const std::vector<Case> cases = {
        {0, 10, 0.3f, Mathf::Infinity, 1.0f / 60},
        {20, 10, 0.3f, Mathf::Infinity, 1.0f / 60},
        {0, 10, 0.5f, 5.0f, 1.0f / 30},
        {0, 10, 0.05f, Mathf::Infinity, 1.0f}, // steps far longer than the smoothing time
        {-4, 4, 0.0f, Mathf::Infinity, 0.1f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to << " dt " << c.deltaTime);
        float value = c.from;
        // SmoothDamp updates the velocity through its reference parameter, so it has to persist
        // over the steps of one case and start at zero for the next.
        float velocity = 0;
        // Multiplying by the direction lets rising and falling cases share the same inequalities.
        const float direction = c.to > c.from ? 1.0f : -1.0f;
        for (int i = 0; i < 600; ++i)
        {
            const float next =
                Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
            ASSERT_GE((next - value) * direction, 0.0f) << "moved away at step " << i;
            ASSERT_LE((next - c.to) * direction, 0.0f) << "overshot at step " << i;
            // The factor 1.001 absorbs rounding. With an infinite speed limit the bound is
            // infinite too, so this check matters only for the limited case.
            ASSERT_LE(std::fabs(next - value), c.maxSpeed * c.deltaTime * 1.001f) << "too fast at step " << i;
            value = next;
        }
        EXPECT_NEAR(value, c.to, 1e-3f);
    }
    // A zero time step, as in a paused game, must leave value and velocity exactly alone; dividing
    // by it would give NaN.
    float velocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(3, 3, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, PowersOfTwo)
{
    struct Case
    {
        int value;
        bool isPower;
        int next, closest;
    };
    // 40 is 8 above 32 and 24 below 64, so 32 is closest, while 48 is 16 from both and the tie
    // goes up. Zero and negative values give 1. Just above 1 << 30 the next power would overflow
    // an int, so next answers 0, while closest still has 1 << 30 to return.
    const std::vector<Case> cases = {
        {0, false, 1, 1},
        {1, true, 1, 1},
        {2, true, 2, 2},
        {3, false, 4, 4},
        {40, false, 64, 32},
        {48, false, 64, 64},
        {64, true, 64, 64},
        {65, false, 128, 64},
        {-8, false, 1, 1},
        {1 << 30, true, 1 << 30, 1 << 30},
        {(1 << 30) + 1, false, 0, 1 << 30},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
    }
}
