/*
 * Checks that seeded random draws repeat, stay inside their ranges and favour no direction. The
 * seeds are fixed, so the statistical limits near the end judge the same numbers on each run. Most
 * tests own their RandomGenerator, while one goes through the static Random functions, whose state
 * is shared, and therefore saves that state first and puts it back last.
 */
#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

using engine::Quaternion;
using engine::Random;
using engine::RandomGenerator;
using engine::Vector2;
using engine::Vector3;

namespace
{

// A mixed sequence of draws, so every operation takes part in the comparison.
std::vector<float> Draws(RandomGenerator& g)
{
    std::vector<float> out;
    // The order of the calls matters, as each draw moves the generator on: 50 rounds of six draws
    // give 300 floats.
    for (int i = 0; i < 50; ++i)
    {
        out.push_back(static_cast<float>(g.Range(-100, 100)));
        out.push_back(g.Range(-1.0f, 1.0f));
        out.push_back(g.value());
        out.push_back(g.insideUnitCircle().x);
        out.push_back(g.onUnitSphere().z);
        out.push_back(g.rotation().w);
    }
    return out;
}

} // namespace

TEST(Random, SameSeedGivesTheSameSequence)
{
    RandomGenerator a(1234);
    RandomGenerator b(1234);
    RandomGenerator c(1235);
    const std::vector<float> first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    EXPECT_NE(first, Draws(c));

    // Seeding again rewinds a used generator to the start of its sequence, as if newly built.
    a.InitState(1234);
    EXPECT_EQ(Draws(a), first);
}

TEST(Random, SharedGeneratorSeedsAndRestoresItsState)
{
    const Random::State saved = Random::state();

    Random::InitState(99);
    RandomGenerator reference(99);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::Range(0, 1000), reference.Range(0, 1000));

    const Random::State midway = Random::state();
    std::vector<float> afterMidway;
    for (int i = 0; i < 20; ++i)
        afterMidway.push_back(Random::value());
    Random::set_state(midway);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::value(), afterMidway[i]);

    // An all-zero state would make the generator emit zeros forever.
    Random::set_state(Random::State{});
    std::set<int> seen;
    for (int i = 0; i < 20; ++i)
        seen.insert(Random::Range(0, 1 << 30));
    EXPECT_GT(seen.size(), 15u);

    Random::set_state(saved);
}

TEST(Random, DrawsStayInsideTheirBounds)
{
    RandomGenerator g(7);
    std::set<int> seen;
    double sum = 0;
    for (int i = 0; i < 20000; ++i)
    {
        const int r = g.Range(3, 7);
        ASSERT_GE(r, 3);
        ASSERT_LT(r, 7);
        seen.insert(r);

        // The span from INT_MIN to INT_MAX is 2^32 - 1, which does not fit in a signed int.
        const int wide = g.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);

        // The upper bound of an integer range is excluded, so -5 is the only possible result.
        const int negative = g.Range(-5, -4);
        ASSERT_EQ(negative, -5);

        const float f = g.Range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
        const float reversed = g.Range(3.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 3.0f);

        const float v = g.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;

        ASSERT_LE(g.insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_LE(g.insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(g.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Quaternion q = g.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
    EXPECT_EQ(g.Range(5, 5), 5);
    // An empty or reversed integer range answers its first argument, whereas the reversed float
    // range above still yields values between the two bounds.
    EXPECT_EQ(g.Range(5, 2), 5);
    EXPECT_EQ(g.Range(1.5f, 1.5f), 1.5f);
    // The width, 6.8e38, is above the largest float, so a plain max - min would be infinite and
    // could turn the result into NaN.
    EXPECT_FALSE(std::isnan(g.Range(-3.4e38f, 3.4e38f)));
}

TEST(Random, DirectionsAreSpreadEvenly)
{
    // Averages of uniform unit vectors and rotated axes vanish; a skewed method leaves a bias.
    RandomGenerator g(2024);
    Vector3 sphereSum, rotatedSum, insideSum;
    Vector2 circleSum;
    // The mean of 20000 random unit vectors is typically about 1 / sqrt(20000) = 0.007 long, well
    // under the 0.02 limit.
    const int n = 20000;
    for (int i = 0; i < n; ++i)
    {
        sphereSum += g.onUnitSphere();
        rotatedSum += g.rotation() * Vector3::forward();
        insideSum += g.insideUnitSphere();
        circleSum += g.insideUnitCircle();
    }
    EXPECT_LT((sphereSum / n).magnitude(), 0.02f);
    EXPECT_LT((rotatedSum / n).magnitude(), 0.02f);
    EXPECT_LT((insideSum / n).magnitude(), 0.02f);
    EXPECT_LT((circleSum / n).magnitude(), 0.02f);
}
