/*
 * Checks the easing functions against a table of expected values and checks that GetEase returns
 * the matching function for each type in it. One parameterized test runs once per table row; the
 * plain tests after it cover what the table leaves out: exact end points, unknown types, input
 * beyond 1 and eases built from an animation curve.
 */
#include "services/routines/VTEase.h"

#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <utility>

namespace
{

using VTGameCore::VTEase;
using Type = VTEase::Type;

struct Curve
{
    Type type;
    float (*function)(float);
    // Expected results at x = 0, 0.25, 0.5 and 1. The quarter point matters for the in-out curves,
    // which all pass through 0.5 at the middle: it tells IN_OUT_QUAD (0.125) from IN_OUT_CUBIC
    // (0.0625).
    float at0, at025, at05, at1;
};

// Expected values worked out in double precision from the classic easing equations, with
// overshoot 1.70158 (in-out 1.70158 x 1.525), elastic periods 0.3 and 0.45, bounce 7.5625 / 2.75.
const Curve kCurves[] = {
    {Type::LINEAR, &VTEase::Linear, 0.f, 0.25f, 0.5f, 1.f},
    {Type::IN_SINE, &VTEase::EaseInSine, 0.f, 0.0761204675f, 0.292893219f, 1.f},
    {Type::OUT_SINE, &VTEase::EaseOutSine, 0.f, 0.382683432f, 0.707106781f, 1.f},
    {Type::IN_OUT_SINE, &VTEase::EaseInOutSine, 0.f, 0.146446609f, 0.5f, 1.f},
    {Type::IN_BACK, &VTEase::EaseInBack, 0.f, -0.0641365625f, -0.0876975f, 1.f},
    {Type::OUT_BACK, &VTEase::EaseOutBack, 0.f, 0.817409688f, 1.0876975f, 1.f},
    {Type::IN_OUT_BACK, &VTEase::EaseInOutBack, 0.f, -0.0996818437f, 0.5f, 1.f},
    {Type::IN_QUAD, &VTEase::EaseInQuad, 0.f, 0.0625f, 0.25f, 1.f},
    {Type::OUT_QUAD, &VTEase::EaseOutQuad, 0.f, 0.4375f, 0.75f, 1.f},
    {Type::IN_OUT_QUAD, &VTEase::EaseInOutQuad, 0.f, 0.125f, 0.5f, 1.f},
    {Type::IN_CUBIC, &VTEase::EaseInCubic, 0.f, 0.015625f, 0.125f, 1.f},
    {Type::OUT_CUBIC, &VTEase::EaseOutCubic, 0.f, 0.578125f, 0.875f, 1.f},
    {Type::IN_OUT_CUBIC, &VTEase::EaseInOutCubic, 0.f, 0.0625f, 0.5f, 1.f},
    {Type::IN_QUART, &VTEase::EaseInQuart, 0.f, 0.00390625f, 0.0625f, 1.f},
    {Type::OUT_QUART, &VTEase::EaseOutQuart, 0.f, 0.68359375f, 0.9375f, 1.f},
    {Type::IN_OUT_QUART, &VTEase::EaseInOutQuart, 0.f, 0.03125f, 0.5f, 1.f},
    {Type::IN_QUINT, &VTEase::EaseInQuint, 0.f, 0.0009765625f, 0.03125f, 1.f},
    {Type::OUT_QUINT, &VTEase::EaseOutQuint, 0.f, 0.762695312f, 0.96875f, 1.f},
    {Type::IN_OUT_QUINT, &VTEase::EaseInOutQuint, 0.f, 0.015625f, 0.5f, 1.f},
    {Type::IN_EXPO, &VTEase::EaseInExpo, 0.f, 0.00552427173f, 0.03125f, 1.f},
    {Type::OUT_EXPO, &VTEase::EaseOutExpo, 0.f, 0.823223305f, 0.96875f, 1.f},
    {Type::IN_OUT_EXPO, &VTEase::EaseInOutExpo, 0.f, 0.015625f, 0.5f, 1.f},
    {Type::IN_CIRC, &VTEase::EaseInCirc, 0.f, 0.0317541634f, 0.133974596f, 1.f},
    {Type::OUT_CIRC, &VTEase::EaseOutCirc, 0.f, 0.661437828f, 0.866025404f, 1.f},
    {Type::IN_OUT_CIRC, &VTEase::EaseInOutCirc, 0.f, 0.0669872981f, 0.5f, 1.f},
    {Type::IN_ELASTIC, &VTEase::EaseInElastic, 0.f, -0.00552427173f, -0.015625f, 1.f},
    {Type::OUT_ELASTIC, &VTEase::EaseOutElastic, 0.f, 0.911611652f, 1.015625f, 1.f},
    {Type::IN_OUT_ELASTIC, &VTEase::EaseInOutElastic, 0.f, 0.0119694444f, 0.5f, 1.f},
    {Type::IN_BOUNCE, &VTEase::EaseInBounce, 0.f, 0.02734375f, 0.234375f, 1.f},
    {Type::OUT_BOUNCE, &VTEase::EaseOutBounce, 0.f, 0.47265625f, 0.765625f, 1.f},
    {Type::IN_OUT_BOUNCE, &VTEase::EaseInOutBounce, 0.f, 0.1171875f, 0.5f, 1.f},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Curve;
// without it, failures would print the row as raw bytes.
void PrintTo(const Curve& c, std::ostream* out)
{
    *out << "VTEase::Type " << static_cast<int>(c.type);
}

class EaseCurveTest : public ::testing::TestWithParam<Curve>
{
};

TEST_P(EaseCurveTest, MatchesTheClassicEquationAndGetEaseSelectsIt)
{
    const Curve& c = GetParam();
    // Leaves room for float rounding against the double-precision table; it is about 17 float
    // steps just above 1.
    constexpr float tolerance = 2e-6f;
    const auto selected = VTEase::GetEase(c.type);
    // The first element spells out std::pair so that the type of the list can be deduced; the bare
    // braces after it could not do that alone.
    for (auto [x, expected] : {std::pair{0.f, c.at0}, {0.25f, c.at025}, {0.5f, c.at05}, {1.f, c.at1}})
    {
        EXPECT_NEAR(c.function(x), expected, tolerance) << "x = " << x;
        // Compared exactly, since the selected function should run the same code as the named one.
        EXPECT_EQ(selected(x), c.function(x)) << "x = " << x;
    }
}

// Test names must be unique and may hold only letters, digits and underscores, so a type may
// appear in just one row of the table.
INSTANTIATE_TEST_SUITE_P(AllNamedCurves, EaseCurveTest, ::testing::ValuesIn(kCurves),
                         [](const auto& info)
                         { return "Type" + std::to_string(static_cast<int>(info.param.type)); });

// The bare formula 2^(10(x - 1)) gives about 0.00098 at x = 0, so an exact 0 needs the ends
// handled apart from it.
TEST(EaseTest, ExponentialAndElasticCurvesHitTheirEndsExactly)
{
    for (auto f : {&VTEase::EaseInExpo, &VTEase::EaseOutExpo, &VTEase::EaseInOutExpo, &VTEase::EaseInElastic,
                   &VTEase::EaseOutElastic, &VTEase::EaseInOutElastic})
    {
        EXPECT_EQ(f(0.f), 0.f);
        EXPECT_EQ(f(1.f), 1.f);
    }
}

TEST(EaseTest, NoneAndUnknownTypesAreLinear)
{
    for (Type type : {Type::NONE, static_cast<Type>(32), static_cast<Type>(-1), static_cast<Type>(1000)})
    {
        const auto f = VTEase::GetEase(type);
        EXPECT_EQ(f(0.3f), 0.3f);
        // An input above 1 comes back unchanged, so the fallback does not clamp.
        EXPECT_EQ(f(1.7f), 1.7f);
    }
}

TEST(EaseTest, CurvesExtrapolateOutsideTheUnitRange)
{
    EXPECT_NEAR(VTEase::EaseInQuad(2.f), 4.f, 1e-6f);
    // With t = x - 1 = 0.5, the cube is 0.125 and the square 0.25, which gives about 1.763.
    EXPECT_NEAR(VTEase::EaseOutBack(1.5f), 1.f + 2.70158f * 0.125f + 1.70158f * 0.25f, 1e-5f);
    // The circle formula takes the square root of 1 - x * x, here -1.25, so the result is NaN.
    EXPECT_TRUE(std::isnan(VTEase::EaseInCirc(1.5f)));
}

TEST(EaseTest, CurveFormEvaluatesTheCurveAsItIsNow)
{
    auto curve = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 2.f));
    // The ease shares the curve object instead of sampling it up front, so the SetKeys call below
    // changes what f returns from 1 to 3.
    const auto f = VTEase::GetEase(std::shared_ptr<const engine::AnimationCurve>(curve));
    EXPECT_NEAR(f(0.5f), 1.f, 1e-6f);
    curve->SetKeys({{0.f, 3.f}, {1.f, 3.f}});
    EXPECT_NEAR(f(0.5f), 3.f, 1e-6f);

    // An empty pointer gives the linear ease.
    const auto linear = VTEase::GetEase(std::shared_ptr<const engine::AnimationCurve>());
    EXPECT_EQ(linear(0.42f), 0.42f);
}

} // namespace
