/*
 * Checks curve evaluation and key editing. The first test sends a table of curves, times and
 * expected values through Evaluate, covering Hermite segments, clamping, the helper constructors,
 * a stepped segment and curves with one key or none. The second takes one curve through a chain of
 * edits, so its steps depend on each other: the indices used later are those left by earlier
 * inserts and moves.
 */
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;

namespace
{

struct CurveCase
{
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
};

// Expected values worked by hand from the Hermite basis
// h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2, h11 = s^3 - s^2,
// with tangents scaled by the segment's duration.
TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndClampsOutsideTheKeys)
{
    // Keyframe takes time, value, incoming and outgoing tangent. A segment uses the fourth
    // argument of its left key and the third of its right key, so the slope 1 over 2 s becomes m0
    // = 2.
    const AnimationCurve sloped{Keyframe(0, 0, 0, 1), Keyframe(2, 4, 0, 0)};
    const AnimationCurve threeKeys{Keyframe(0, 1, 0, -2), Keyframe(1, 0, 3, 3), Keyframe(3, 2, 0, 0)};
    // Infinite tangents facing each other mark a stepped segment; put through the Hermite sum they
    // could not give the finite 1 expected at 0.99.
    const float inf = std::numeric_limits<float>::infinity();
    const CurveCase cases[] = {
        // s = 0.5, m0 = 2, m1 = 0: 0.125 * 2 + 0.5 * 4
        {"midpoint of a sloped segment", sloped, 1.0f, 2.25f},
        // s = 0.25: h10 = 0.140625, h01 = 0.15625
        {"quarter of a sloped segment", sloped, 0.5f, 0.90625f},
        {"before the first key", sloped, -1.0f, 0.0f},
        {"after the last key", sloped, 3.0f, 4.0f},
        {"on a key", sloped, 2.0f, 4.0f},
        // segment 1..3, s = 0.5, m0 = 3 * 2 = 6, m1 = 0: 0.5 * 0 + 0.125 * 6 + 0.5 * 2
        {"second segment uses its own keys", threeKeys, 2.0f, 1.75f},
        // segment 0..1, s = 0.5, m0 = -2, m1 = 3: 0.5 + 0.125 * -2 + 0 + -0.125 * 3
        {"negative and positive tangents", threeKeys, 0.5f, -0.125f},
        {"linear helper", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {"linear helper, descending", AnimationCurve::Linear(1, 10, 3, 0), 2.5f, 2.5f},
        {"constant helper", AnimationCurve::Constant(0, 5, 0.7f), 3.3f, 0.7f},
        // flat ends: 3s^2 - 2s^3 at s = 0.25
        {"ease in-out helper", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in-out helper, scaled", AnimationCurve::EaseInOut(2, 10, 4, 20), 3.0f, 15.0f},
        {"stepped segment holds the left value",
         AnimationCurve{Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)}, 0.99f, 1.0f},
        {"keys given out of order", AnimationCurve{Keyframe(2, 4, 0, 0), Keyframe(0, 0, 0, 1)}, 1.0f, 2.25f},
        {"single key", AnimationCurve{Keyframe(1, 3)}, -5.0f, 3.0f},
        {"empty curve", AnimationCurve{}, 1.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, KeysStayOrderedAndUniqueInTime)
{
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_EQ(curve.AddKey(0.5f, 9.0f), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 3.0f), -1) << "a second key at one time is refused";
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 9.0f);
    // The key at 0.5 moves past the one at 1, so it is sorted from index 1 to 2 and the new index
    // is returned.
    EXPECT_EQ(curve.MoveKey(1, Keyframe(2.0f, 7.0f)), 2);
    EXPECT_FLOAT_EQ(curve.keys().back().value, 7.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(1.0f, 0.0f)), -1) << "moving onto another key's time";
    EXPECT_EQ(curve.MoveKey(7, Keyframe(5.0f, 0.0f)), -1);
    // Drops the moved key at time 2. The index out of range after it is ignored, which leaves the
    // keys at 0 and 1.
    curve.RemoveKey(2);
    curve.RemoveKey(99);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(10.0f), 1.0f);
    // NaN fails every ordered comparison with a key time; Evaluate answers 0 instead of passing it
    // on.
    EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

} // namespace
