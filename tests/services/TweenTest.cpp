/*
 * Runs the tween and wait routines frame by frame with chosen frame times, and checks what they
 * write to their target, what they report and when they finish. Run executes a routine's first
 * step at once, with the frame time of the last Step, which is why most tests call Prime first;
 * each later frame runs one more step. A tween passes through in-progress steps, which write and
 * report a value, and then a finishing step, which writes the exact end and calls the finish
 * callback. Time scale, clamping, stopping and destroyed targets are tested as departures from
 * that path.
 */
#include "core/behaviour/CoroutineHelper.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "services/routines/AutoExtensionsCore.h"
#include "services/routines/CoroutineUtils.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

namespace
{

using DEZarudiza::CoroutineUtils;
using engine::Color;
using engine::Vector3;
using Type = VTGameCore::VTEase::Type;

class TweenTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The shared host, on which the AutoExtensionsCore shortcuts run too; the last test relies
        // on this.
        m_host = VTCore::CoroutineHelper::Instance();
        m_target = engine::GameObject::Create("target");
    }

    // Runs one frame of `dt` first, so that a routine started now sees that frame time.
    void Prime(float dt) { Step(1, dt); }
    // The routine has already made its first step when this returns, so tests may check results
    // before any Step.
    engine::Coroutine Run(engine::Routine routine) { return m_host->Run(std::move(routine)); }
    bool Running(engine::Coroutine c) { return Engine().Routines().IsRunning(c); }
    engine::Transform* target() const { return m_target->transform(); }

    VTCore::CoroutineHelper* m_host = nullptr;
    engine::GameObject* m_target = nullptr;
};

TEST_F(TweenTest, LinearMoveAtQuarterSecondFramesFinishesInTheSixthStep)
{
    Prime(0.25f);
    std::vector<float> reported;
    std::vector<float> written;
    std::vector<int> finishedAfterStep;
    int finished = 0;
    Run(CoroutineUtils::MoveTo(
        target(), Vector3(0, 0, 0), Vector3(10, 0, 0), 1.f, Type::LINEAR,
        [&](const Vector3& v) { reported.push_back(v.x); }, [&] { ++finished; }));
    // Entry 0 records the step made inside Run; the loop adds the five that follow.
    written.push_back(target()->position().x);
    finishedAfterStep.push_back(finished);
    for (int i = 0; i < 5; ++i)
    {
        Step(1, 0.25f);
        written.push_back(target()->position().x);
        finishedAfterStep.push_back(finished);
    }
    // Progress of exactly 1 does not end the move. Steps one to four reach 0.25, 0.5, 0.75 and 1;
    // the fifth goes past 1 and is clamped to 10 again; the sixth finds the time used up and
    // finishes.
    EXPECT_EQ(written, (std::vector<float>{2.5f, 5.f, 7.5f, 10.f, 10.f, 10.f}));
    // The finishing step writes the end value but reports no value.
    EXPECT_EQ(reported, (std::vector<float>{2.5f, 5.f, 7.5f, 10.f, 10.f}));
    EXPECT_EQ(finishedAfterStep, (std::vector<int>{0, 0, 0, 0, 0, 1}));
}

struct DurationCase
{
    const char* name;
    float duration;
    float timeScale;
    int valuesReported; // by the in-progress steps
    int framesToFinish; // after the first step; 0: finished in it
};

// GoogleTest finds this overload by argument lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const DurationCase& c, std::ostream* out)
{
    *out << c.name;
}

class TweenDurationTest : public TweenTest, public ::testing::WithParamInterface<DurationCase>
{
};

TEST_P(TweenDurationTest, MoveAndFloatEndAsTheirDurationSays)
{
    const DurationCase& c = GetParam();
    // Set before Prime, because the frame time that the first step reads is scaled in that frame.
    engine::Time::SetTimeScale(c.timeScale);
    Prime(0.25f);
    int moveValues = 0, moveFinished = 0, floatValues = 0, floatFinished = 0;
    // Lies outside the tween's range of 0 to 1, so it cannot be mistaken for a reported value.
    float lastFloat = -1.f;
    Run(CoroutineUtils::MoveTo(
        target(), Vector3(0, 0, 0), Vector3(4, 2, 0), c.duration, Type::LINEAR,
        [&](const Vector3&) { ++moveValues; }, [&] { ++moveFinished; }));
    Run(CoroutineUtils::LerpFloat(
        0.f, 1.f, c.duration, [&](float v) { ++floatValues, lastFloat = v; }, [&] { ++floatFinished; }));
    int frames = 0;
    // The limit of ten frames turns a tween that does not finish into a failed check instead of an
    // endless loop.
    while (moveFinished == 0 && frames < 10)
    {
        Step(1, 0.25f);
        ++frames;
    }
    EXPECT_EQ(frames, c.framesToFinish);
    EXPECT_EQ(moveFinished, 1);
    EXPECT_EQ(floatFinished, 1);
    EXPECT_EQ(moveValues, c.valuesReported);
    EXPECT_EQ(floatValues, c.valuesReported);
    EXPECT_EQ(target()->position(), Vector3(4, 2, 0));
    // Tweens that finish in their first step report nothing, which leaves lastFloat at its
    // starting -1.
    if (c.valuesReported > 0)
    {
        EXPECT_EQ(lastFloat, 1.f);
    }
}

// HalfSecond at 0.25 s frames reaches progress 0.5, 1 and 1.5, which gives three values, and
// finishes in the third frame after Run. With a zero duration, 0.25 / 0 is infinite in float: one
// clamped value is reported and the next step finishes. A negative duration finishes inside Run
// without a value.
INSTANTIATE_TEST_SUITE_P(Durations, TweenDurationTest,
                         ::testing::Values(DurationCase{"Negative", -1.f, 1.f, 0, 0},
                                           DurationCase{"ZeroWithFrameTime", 0.f, 1.f, 1, 1},
                                           // Nothing to divide by: complete at once, never NaN.
                                           DurationCase{"ZeroWithoutFrameTime", 0.f, 0.f, 0, 0},
                                           DurationCase{"HalfSecond", 0.5f, 1.f, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ZeroTimeScaleHoldsScaledTweensAndLetsUnscaledOnesRun)
{
    engine::Time::SetTimeScale(0.f);
    Prime(0.25f);
    std::vector<float> scaled, unscaled;
    bool scaledDone = false, unscaledDone = false;
    Run(CoroutineUtils::LerpFloat(
        0.f, 1.f, 1.f, [&](float v) { scaled.push_back(v); }, [&] { scaledDone = true; }));
    // The trailing arguments switch this tween to unscaled time, so its 0.25 s frames count in
    // full while the first one stands still.
    Run(CoroutineUtils::LerpFloat(
        0.f, 1.f, 1.f, [&](float v) { unscaled.push_back(v); }, [&] { unscaledDone = true; }, Type::LINEAR,
        true, true));
    Step(5, 0.25f);
    EXPECT_EQ(scaled, std::vector<float>(6, 0.f)); // steps every frame without advancing
    EXPECT_FALSE(scaledDone);
    EXPECT_EQ(unscaled, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f, 1.f}));
    EXPECT_TRUE(unscaledDone);
}

TEST_F(TweenTest, ClampKeepsOvershootingCurvesInsideTheRangeAndUnclampedRunsPast)
{
    Prime(0.1f);
    // Runs a tween from 0 to 10 on a new object and returns the lowest and highest x that it
    // reported. The first step inside Run reports a value, so xs is not empty when its extremes
    // are read.
    auto range = [&](Type type, bool clamp)
    {
        std::vector<float> xs;
        engine::GameObject* go = engine::GameObject::Create("mover");
        Run(CoroutineUtils::MoveTo(
            go->transform(), Vector3(0, 0, 0), Vector3(10, 0, 0), 1.f, type,
            [&](const Vector3& v) { xs.push_back(v.x); }, {}, clamp));
        // With the step inside Run this makes 13 steps of 0.1 s, enough for the one-second tween
        // and its finishing step even if the sum of the frame times is rounded.
        Step(12, 0.1f);
        EXPECT_EQ(go->transform()->position().x, 10.f) << "the end is written exactly";
        return std::pair(*std::min_element(xs.begin(), xs.end()), *std::max_element(xs.begin(), xs.end()));
    };
    for (Type type : {Type::IN_BACK, Type::OUT_ELASTIC, Type::OUT_BACK})
    {
        auto [low, high] = range(type, true);
        EXPECT_GE(low, 0.f);
        EXPECT_LE(high, 10.f);
    }
    // IN_BACK first pulls back below the start, and OUT_ELASTIC swings beyond the end. Without
    // clamping both must leave the range by more than 0.5, which also shows that the clamped runs
    // above had something to hold back.
    EXPECT_LT(range(Type::IN_BACK, false).first, -0.5f);
    EXPECT_GT(range(Type::OUT_ELASTIC, false).second, 10.5f);
}

TEST_F(TweenTest, UnclampedLastInProgressStepLiesPastTheEnd)
{
    Prime(0.3f);
    std::vector<float> xs;
    Run(CoroutineUtils::MoveTo(
        target(), Vector3(0, 0, 0), Vector3(10, 0, 0), 1.f, Type::LINEAR,
        [&](const Vector3& v) { xs.push_back(v.x); }, {}, false));
    // Progress runs 0.3, 0.6, 0.9, 1.2, so the last reported x is 10 * 1.2 = 12. The fifth step
    // then puts the target back on 10 without reporting it.
    Step(4, 0.3f);
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_NEAR(xs.back(), 12.f, 1e-4f); // t = 1.2
    EXPECT_EQ(target()->position().x, 10.f);
}

TEST_F(TweenTest, WaitFramesWithNothingToWaitCallsBackInItsFirstStep)
{
    int calls = 0;
    for (int frames : {0, -3})
    {
        // Zero and negative counts finish inside Run, so the handle is no longer running when it
        // is first asked.
        const auto handle = Run(CoroutineUtils::WaitFrames(frames, [&] { ++calls; }));
        EXPECT_FALSE(Running(handle));
    }
    EXPECT_EQ(calls, 2);

    bool done = false;
    // The step inside Run does not count as a waited frame: a wait of 2 ends in the second Step.
    Run(CoroutineUtils::WaitFrames(2, [&] { done = true; }));
    Step();
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, DelayWaitsScaledTimeAndDelayRealtimeRealTime)
{
    engine::Time::SetTimeScale(0.f);
    bool scaled = false, real = false;
    Run(CoroutineUtils::Delay(0.5f, [&] { scaled = true; }));
    Run(CoroutineUtils::DelayRealtime(0.5f, [&] { real = true; }));
    // Ten frames of 0.1 s make one second, twice the delay, while scaled time does not move at
    // all.
    Step(10, 0.1f);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
}

TEST_F(TweenTest, DestroyedTargetEndsTheRoutineWithoutCallbacks)
{
    testsupport::LogCapture log;
    Prime(0.1f);
    int values = 0, finished = 0;
    const auto handle = Run(CoroutineUtils::MoveTo(
        target(), Vector3(0, 0, 0), Vector3(10, 0, 0), 1.f, Type::LINEAR, [&](const Vector3&) { ++values; },
        [&] { ++finished; }));
    Step(1, 0.1f);
    engine::Destroy(m_target); // gone at the end of the next frame
    Step(1, 0.1f);
    // Counted after the frame in which the target goes, because the tween may still report while
    // it exists.
    const int valuesBefore = values;
    // Two seconds, well past the tween's duration, so a routine that had survived would have
    // finished by now.
    Step(20, 0.1f);
    EXPECT_EQ(values, valuesBefore);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(Running(handle));
    // The routine does not end silently: the lost target is logged as an error.
    EXPECT_TRUE(log.Contains("destroyed", engine::LogLevel::Error));
}

TEST_F(TweenTest, StoppedRoutineNeverCallsBack)
{
    Prime(0.1f);
    int finished = 0;
    const auto handle = Run(CoroutineUtils::ScaleTo(target(), Vector3::one(), Vector3(2, 2, 2), 1.f,
                                                    Type::LINEAR, {}, [&] { ++finished; }));
    Step(2, 0.1f);
    // Three steps have run, so the scale is near 1.3. The 20 frames that follow would be enough to
    // reach 2 if the tween went on.
    m_host->Stop(handle);
    Step(20, 0.1f);
    EXPECT_EQ(finished, 0);
    EXPECT_LT(target()->localScale().x, 2.f);
}

TEST_F(TweenTest, RotateToInterpolatesAndWritesTheEndRotation)
{
    Prime(0.25f);
    std::vector<Vector3> angles;
    bool done = false;
    // No start is passed, so the turn begins at the target's present rotation. Halfway to -90 is
    // -45, reported as 315. It is done by the fifth step, one earlier than a linear move of the
    // same length.
    Run(CoroutineUtils::RotateTo(
        target(), Vector3(0, -90, 0), 1.f, Type::LINEAR, [&](const Vector3& e) { angles.push_back(e); },
        [&] { done = true; }));
    Step(4, 0.25f);
    ASSERT_GE(angles.size(), 2u);
    EXPECT_NEAR(angles[1].y, 315.f, 1e-3f); // halfway, reported within [0, 360)
    EXPECT_TRUE(done);
    EXPECT_EQ(target()->rotation(), engine::Quaternion::Euler(0, -90, 0));

    // A zero duration writes the end at once.
    engine::GameObject* other = engine::GameObject::Create("other");
    bool otherDone = false;
    Run(CoroutineUtils::RotateToLocal(other->transform(), Vector3(0, 0, 30), 0.f, Type::LINEAR, {},
                                      [&] { otherDone = true; }));
    EXPECT_TRUE(otherDone);
    EXPECT_EQ(other->transform()->localRotation(), engine::Quaternion::Euler(0, 0, 30));
}

TEST_F(TweenTest, RotateBySpeedEndsAtTheTargetAndSpeedZeroNeverEnds)
{
    Prime(0.25f);
    bool done = false;
    // Takes a speed where RotateTo takes a duration. At speed 2 the finish falls in the third
    // step: one inside Run and two frames.
    Run(CoroutineUtils::Rotate(target(), Vector3(0, 90, 0), 2.f, Type::LINEAR, {}, [&] { done = true; }));
    Step(1, 0.25f);
    EXPECT_FALSE(done);
    Step(1, 0.25f);
    EXPECT_TRUE(done);
    EXPECT_EQ(target()->rotation(), engine::Quaternion::Euler(0, 90, 0));

    engine::GameObject* still = engine::GameObject::Create("still");
    // A start that differs from both the default rotation and the target, so the last check shows
    // that the tween left it alone.
    still->transform()->SetRotation(engine::Quaternion::Euler(0, 10, 0));
    bool stillDone = false;
    const auto handle = Run(CoroutineUtils::Rotate(still->transform(), Vector3(0, 90, 0), 0.f, Type::LINEAR,
                                                   {}, [&] { stillDone = true; }));
    Step(50, 0.25f);
    EXPECT_TRUE(Running(handle));
    EXPECT_FALSE(stillDone);
    EXPECT_EQ(still->transform()->rotation(), engine::Quaternion::Euler(0, 10, 0));
}

TEST_F(TweenTest, CurveFormEasesAlongTheCurve)
{
    Prime(0.25f);
    // The curve gives 0.5 at any time, so in-progress steps write 8 * 0.5 = 4. The finishing step
    // ignores the curve and writes 8.
    auto half = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Constant(0.f, 1.f, 0.5f));
    Run(CoroutineUtils::MoveToLocal(target(), Vector3(0, 0, 0), Vector3(0, 8, 0), 1.f, half));
    EXPECT_FLOAT_EQ(target()->localPosition().y, 4.f);
    Step(5, 0.25f);
    EXPECT_FLOAT_EQ(target()->localPosition().y, 8.f);
}

TEST_F(TweenTest, AlphaOfAGraphicStartsFromTheColourReadAtTheCall)
{
    Prime(0.25f);
    auto* image = m_target->AddComponent<engine::Image>();
    image->SetColor(Color(1, 0, 0, 1));
    std::vector<float> alphas;
    auto routine =
        CoroutineUtils::LerpAlpha(image, 1.f, 0.f, 1.f, Type::LINEAR, [&](float a) { alphas.push_back(a); });
    // Changed between making the routine and running it. The tween still writes red, since it took
    // the colour when LerpAlpha was called, and so it overwrites this green.
    image->SetColor(Color(0, 1, 0, 1));
    Run(std::move(routine));
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0.75f));
    Step(4, 0.25f);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0.f));
    EXPECT_EQ(alphas, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.f, 0.f}));
}

TEST_F(TweenTest, ColourTweensWriteTheirTargets)
{
    Prime(0.25f);
    auto* image = m_target->AddComponent<engine::Image>();
    auto* group = m_target->AddComponent<engine::CanvasGroup>();
    auto* renderer = engine::GameObject::Create("mesh")->AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>();
    renderer->SetSharedMaterial(shared);
    auto material = std::make_shared<engine::Material>();
    std::vector<Color> reported;

    Run(CoroutineUtils::LerpGraphicColour(image, Color::black(), Color::white(), 1.f, Type::LINEAR,
                                          [&](const Color& c) { reported.push_back(c); }));
    Run(CoroutineUtils::LerpMaterialColour(material, Color::black(), Color::red(), 1.f));
    Run(CoroutineUtils::LerpRendererColour(renderer, Color::black(), Color::blue(), 1.f, Type::LINEAR));
    Run(CoroutineUtils::LerpAlpha(group, 1.f, 0.f, 1.f));
    // One step of 0.25 s has run: black to white stands at a quarter, with alpha 1 at both ends.
    EXPECT_EQ(image->color(), Color(0.25f, 0.25f, 0.25f, 1.f));
    EXPECT_EQ(reported.front(), image->color());
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    // Together with the step inside Run this makes six, the number a one-second tween needs at
    // this frame time.
    Step(5, 0.25f);
    EXPECT_EQ(image->color(), Color::white());
    EXPECT_EQ(material->color(), Color::red());
    EXPECT_EQ(renderer->material()->color(), Color::blue());
    EXPECT_EQ(shared->color(), Color::white()) << "the renderer's own material changes, not the shared one";
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
}

TEST_F(TweenTest, ShortcutsRunOnTheSharedHostAndAutoLerpToIsAlwaysScaled)
{
    engine::Time::SetTimeScale(0.f);
    Prime(0.25f);
    std::vector<float> values;
    const auto lerp =
        VTGameCore::AutoExtensionsCore::AutoLerpTo(0.f, 1.f, 1.f, [&](float v) { values.push_back(v); });
    // The last arguments select unscaled time, so this move advances under a zero time scale while
    // the lerp, which is given no such choice, stays at 0.
    const auto move = VTGameCore::AutoExtensionsCore::AutoMoveTo(target(), Vector3(0, 0, 0), Vector3(1, 0, 0),
                                                                 1.f, Type::LINEAR, {}, {}, true, true);
    EXPECT_TRUE(Running(lerp));
    EXPECT_TRUE(Running(move));
    Step(2, 0.25f);
    EXPECT_EQ(values, std::vector<float>(3, 0.f));
    // Three steps of 0.25 s, counting the one made by the shortcut itself.
    EXPECT_FLOAT_EQ(target()->position().x, 0.75f);
    // They live on the shared host: stopping its routines stops them.
    m_host->StopAllCoroutines();
    EXPECT_FALSE(Running(lerp));
    EXPECT_FALSE(Running(move));
}

} // namespace
