/*
 * Steps the engine by fixed frame times and checks where movements put an object and how a pattern
 * chains them. A lone movement is played directly and reports its end through a callback that
 * receives the residual, the time left over past that end. A pattern plays the movements on its
 * own object in component order and carries the residual into the next one, so the expected timers
 * follow from summed frame times.
 */
#include "engine/core/Engine.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "toolkit/patterns/Pattern.h"
#include "toolkit/patterns/PatternDrawer.h"
#include "toolkit/patterns/PatternMovement.h"
#include "toolkit/splines/Spline.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

using DEZarudiza::Pattern;
using DEZarudiza::PatternMovement;
using engine::Vector3;
using Type = PatternMovement::TYPE;

class PatternsTest : public testsupport::EngineTest
{
protected:
    // A movement along x from 0 to 10 over one second, on a linear curve.
    static PatternMovement* Slide(engine::GameObject* go, float duration = 1.f)
    {
        auto* movement = go->AddComponent<PatternMovement>();
        movement->m_type = Type::POSITION;
        movement->m_end = {10, 0, 0};
        movement->m_duration = duration;
        movement->m_curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        return movement;
    }

    // A pattern over delays of the given durations, built as a scene builds it.
    Pattern* Delays(const std::vector<float>& durations, bool pingpong = false)
    {
        // The batch holds activation back until its end, so the pattern wakes with its movements,
        // their durations and m_pingpong already in place.
        Engine().BeginActivationBatch();
        auto* go = engine::GameObject::Create("Pattern");
        for (const float duration : durations)
            go->AddComponent<PatternMovement>()->m_duration = duration;
        auto* pattern = go->AddComponent<Pattern>();
        pattern->m_pingpong = pingpong;
        Engine().EndActivationBatch();
        return pattern;
    }

    static PatternMovement* Movement(Pattern* pattern, int index)
    {
        return pattern->gameObject()->GetComponents<PatternMovement>()[static_cast<size_t>(index)];
    }

    // The x of the object after each of `frames` frames of `dt`.
    std::vector<float> Track(engine::Transform* t, int frames, float dt)
    {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i)
        {
            Step(1, dt);
            xs.push_back(t->localPosition().x);
        }
        return xs;
    }
};

// ASSERT_EQ returns from the enclosing function, which therefore has to be void. The size check
// keeps the loop from reading past a shorter expected list.
void ExpectTrack(const std::vector<float>& actual, const std::vector<float>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "frame " << i;
}

TEST_F(PatternsTest, LoopsPlayExtraPassesAndPingPongReversesEveryOther)
{
    auto* go = engine::GameObject::Create("Platform");
    PatternMovement* slide = Slide(go);
    // Two loops on top of the first pass make three passes of one second, or 12 frames of 0.25.
    // The second runs back from 10 to 0. The last frame lands exactly on the end, so the callback
    // gets a residual of 0.
    slide->m_loops = 2;
    slide->m_pingpong = true;
    std::vector<float> residuals;
    slide->Play([&](float residual) { residuals.push_back(residual); });
    ExpectTrack(Track(go->transform(), 12, 0.25f), {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10});
    ASSERT_EQ(residuals.size(), 1u);
    EXPECT_NEAR(residuals[0], 0.f, 1e-5f);
    EXPECT_FALSE(slide->IsActive());

    slide->SetLoops(-1);
    residuals.clear();
    slide->Play([&](float residual) { residuals.push_back(residual); });
    Step(40, 0.25f);
    EXPECT_TRUE(residuals.empty());
    EXPECT_TRUE(slide->IsActive());
}

TEST_F(PatternsTest, AnInitialTimeStartsMidCycleAndWrapsOnce)
{
    auto* go = engine::GameObject::Create("Platform");
    PatternMovement* slide = Slide(go);
    slide->m_initialTime = 0.5f;
    int ended = 0;
    slide->Play([&](float) { ++ended; });
    EXPECT_FLOAT_EQ(slide->Timer(), 0.5f);
    // The timer runs through 0.75, 1.0, 1.25 and 1.5. A pass lasts a full second from its start at
    // 0.5, so it wraps to the beginning once and ends at x 5, where it began.
    ExpectTrack(Track(go->transform(), 4, 0.25f), {7.5f, 10, 2.5f, 5});
    EXPECT_EQ(ended, 1);
}

TEST_F(PatternsTest, ValuesClampTheCurveButTheSplineParameterDoesNot)
{
    auto* go = engine::GameObject::Create("Mover");
    PatternMovement* slide = Slide(go);
    // This curve yields twice the time: 0.25 gives 0.5 and so x 5, while 0.75 gives 1.5, which a
    // position holds at 1, so x stops at 10.
    slide->m_curve = engine::AnimationCurve::Linear(0, 0, 1, 2);
    slide->Play(nullptr);
    Step(1, 0.25f);
    EXPECT_NEAR(go->transform()->localPosition().x, 5.f, 1e-4f);
    Step(2, 0.25f); // 1.5 on the curve
    EXPECT_NEAR(go->transform()->localPosition().x, 10.f, 1e-4f);

    Engine().BeginActivationBatch();
    // The spline keeps the points it is created with. The checks below show them running from x 1
    // to x 4, with 2.5 at the half.
    auto* spline = engine::GameObject::Create("Path")->AddComponent<DEZarudiza::Spline>();
    Engine().EndActivationBatch();
    slide->m_type = Type::SPLINE;
    slide->m_spline = spline;
    slide->m_curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    slide->Play(nullptr);
    Step(2, 0.25f);
    EXPECT_NEAR(go->transform()->localPosition().x, 2.5f, 1e-4f);
    slide->m_curve = engine::AnimationCurve::Linear(0, 0, 1, 2);
    slide->PlayBackwards(nullptr);
    Step(1, 0.25f); // 1 - 0.25 on the curve gives 1.5: the spline holds its end
    EXPECT_NEAR(go->transform()->localPosition().x, 4.f, 1e-4f);

    slide->Stop();
    EXPECT_NEAR(go->transform()->localPosition().x, 1.f, 1e-4f);
    EXPECT_FALSE(slide->IsActive());
}

TEST_F(PatternsTest, APositionUnderAScaledParentIsDividedByItsScale)
{
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* go = engine::GameObject::Create("Child", parent->transform());
    PatternMovement* slide = Slide(go);
    slide->m_initial = {4, 0, 0};
    slide->Play(nullptr);
    Step(2, 0.25f);
    EXPECT_NEAR(go->transform()->localPosition().x, 3.5f, 1e-4f); // 7 / 2
    EXPECT_NEAR(go->transform()->position().x, 7.f, 1e-4f);
    // Stop(true) leaves the local x at m_initial itself, 4, without the division by the parent's
    // scale, which would give 2.
    slide->Stop(true);
    EXPECT_NEAR(go->transform()->localPosition().x, 4.f, 1e-4f);
}

TEST_F(PatternsTest, APatternCarriesTheResidualAndSkipsAShortMovement)
{
    Pattern* pattern = Delays({0.35f, 0.2f, 1.f});
    EXPECT_EQ(Movement(pattern, 0)->Loops(), 0);
    // The timer stands at 0.3 after this frame. The next one brings it to 0.6 against a duration
    // of 0.35, which leaves 0.25, and movement 1 uses up 0.2 of that.
    Step(1, 0.3f); // starts movement 0
    EXPECT_EQ(pattern->CurrentIndex(), 0);
    // 0.25 past its end: movement 1 is skipped and movement 2 starts 0.05 in, then takes its own
    // update of the frame, as it comes later on the object.
    Step(1, 0.3f);
    EXPECT_EQ(pattern->CurrentIndex(), 2);
    EXPECT_TRUE(Movement(pattern, 2)->IsActive());
    EXPECT_FALSE(Movement(pattern, 1)->IsActive());
    EXPECT_NEAR(Movement(pattern, 2)->Timer(), 0.35f, 1e-4f);
    // Movement 2 goes from 0.35 to 0.65, 0.95 and 1.25. Movement 0 then stands at the bare
    // residual of 0.25, because it comes earlier on the object and has had its turn in this frame.
    Step(3, 0.3f); // 0.25 past movement 2: wrapped to movement 0
    EXPECT_EQ(pattern->CurrentIndex(), 0);
    EXPECT_NEAR(Movement(pattern, 0)->Timer(), 0.25f, 1e-4f);
}

TEST_F(PatternsTest, APingPongPatternPlaysTheEndsTwiceAndWalksBackwards)
{
    Pattern* pattern = Delays({1.f, 1.f, 1.f}, true);
    // The movements visited, each with the direction it plays in.
    std::vector<std::pair<int, bool>> visited;
    // The direction is part of the pair, so the second play of movement 2 counts as a new entry.
    // Eight entries need about seven plays of one second, or 28 frames; the limit of 40 ends the
    // loop if the pattern stops advancing.
    for (int i = 0; i < 40 && visited.size() < 8; ++i)
    {
        Step(1, 0.25f);
        const std::pair<int, bool> now{pattern->CurrentIndex(),
                                       Movement(pattern, pattern->CurrentIndex())->IsReversed()};
        if (visited.empty() || visited.back() != now) visited.push_back(now);
    }
    EXPECT_EQ(
        visited,
        (std::vector<std::pair<int, bool>>{
            {0, false}, {1, false}, {2, false}, {2, true}, {1, true}, {0, true}, {0, false}, {1, false}}));
    pattern->StopPattern();
    EXPECT_FALSE(Movement(pattern, 1)->IsActive());
}

TEST_F(PatternsTest, APatternWithoutAnyDurationStopsAfterOnePass)
{
    testsupport::LogCapture log;
    // Movements that use up no time would hand the residual round within one frame without end.
    // The pattern gives up after one pass instead, and playing it again brings no second warning.
    Pattern* pattern = Delays({0.f, 0.f}, true);
    Step(3);
    EXPECT_TRUE(pattern->HasStalled());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    pattern->PlayPattern();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_FALSE(Movement(pattern, 0)->IsActive());
}

TEST_F(PatternsTest, TheDrawerDrawsEachPositionMovement)
{
    auto* go = engine::GameObject::Create("Drawn");
    Slide(go)->m_initial = {1, 2, 3};
    go->AddComponent<PatternMovement>(); // a delay: not drawn
    go->AddComponent<DEZarudiza::PatternDrawer>();
    Step();
    ASSERT_EQ(go->transform()->childCount(), 1);
    const auto* line = go->transform()->GetChild(0)->gameObject()->GetComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{1, 2, 3}, {10, 0, 0}}));
}

} // namespace
