/*
 * Checks how the spline evaluates, edits and samples its curves, and how the drawer and the placer
 * use it. Most tests take the default shape, four control points spaced evenly on the x axis from
 * 1 to 4, so that x = 1 + 3t and expected numbers can be worked out by hand. Only the last test
 * steps the engine, because the spline answers its queries without frames.
 */
#include "engine/core/Engine.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "toolkit/splines/Spline.h"
#include "toolkit/splines/SplineDrawer.h"
#include "toolkit/splines/SplinePlacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using DEZarudiza::Spline;
using engine::Vector3;
using Mode = Spline::BezierControlPointMode;

// The tolerance applies to each axis by itself, not to the distance between the points.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

class SplinesTest : public testsupport::EngineTest
{
protected:
    // A spline woken with the given points (the default shape without any).
    Spline* MakeSpline(std::vector<Vector3> points = {}, std::vector<Mode> modes = {})
    {
        // The batch holds back the wake-up until both lists are set. Without it the component
        // would wake inside AddComponent with no points and take the default shape.
        Engine().BeginActivationBatch();
        auto* spline = engine::GameObject::Create("Spline")->AddComponent<Spline>();
        spline->m_points = std::move(points);
        spline->m_modes = std::move(modes);
        Engine().EndActivationBatch();
        return spline;
    }

    // Two straight curves along x: one of length 1, one of length 3.
    Spline* Uneven()
    {
        // The two curves share point 3, and the three modes belong to the anchors 0, 3 and 6. The
        // handles lie at thirds of each curve, so x grows linearly within a curve.
        return MakeSpline(
            {{0, 0, 0}, {1.f / 3, 0, 0}, {2.f / 3, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}},
            {Mode::Free, Mode::Free, Mode::Free});
    }
};

TEST_F(SplinesTest, TheEndsHoldOutsideZeroToOneAndTheTransformCarriesPoints)
{
    Spline* spline = MakeSpline();
    ASSERT_EQ(spline->ControlPointCount(), 4);
    spline->transform()->SetPosition({0, 5, 0});
    for (const float t : {1.f, 1.5f})
        ExpectNear(spline->GetPoint(t), {4, 5, 0});
    for (const float t : {0.f, -0.5f})
        ExpectNear(spline->GetPoint(t), {1, 5, 0});
    // In world space the points are used as they are, so the transform's y of 5 drops out.
    spline->m_isInWorldSpace = true;
    ExpectNear(spline->GetPoint(0.5f), {2.5f, 0, 0});
    // The bounds are given in reverse, and the length still comes out positive.
    EXPECT_NEAR(spline->GetLengthApproximately(1.f, 0.f), 3.f, 1e-3f);
}

TEST_F(SplinesTest, DistributedEvaluationSpreadsTheParameterByLength)
{
    Spline* spline = Uneven();
    // One entry per curve; the first is 1 / (1 + 3) = 0.25, the first curve's share of the length.
    ASSERT_EQ(spline->SegmentDistribution().size(), 2u);
    EXPECT_NEAR(spline->SegmentDistribution()[0], 0.25f, 1e-3f);
    ExpectNear(spline->GetPoint(0.25f), {0.5f, 0, 0}); // plain: half way through the first curve
    spline->m_distributedEvaluation = true;
    ExpectNear(spline->GetPoint(spline->SegmentDistribution()[0]), {1, 0, 0}, 1e-3f);
    // The second curve takes up 0.25 to 1, so 0.625 is (0.625 - 0.25) / 0.75 = 0.5 into it: x = 1
    // + 3 * 0.5 = 2.5.
    ExpectNear(spline->GetPoint(0.625f), {2.5f, 0, 0}, 2e-3f);
    ExpectNear(spline->GetPoint(1.f), {4, 0, 0});

    // GetPointIndex returns the first point of the curve and overwrites t with the position inside
    // it. It splits evenly even while distribution is on: 0.75 * 2 = 1.5 means the second curve,
    // point 3, at 0.5. At t = 1 it stays on the last curve, since point 6 starts none.
    float t = 0.75f;
    EXPECT_EQ(spline->GetPointIndex(t), 3);
    EXPECT_NEAR(t, 0.5f, 1e-5f);
    t = 1.f;
    EXPECT_EQ(spline->GetPointIndex(t), 3);
    EXPECT_EQ(t, 1.f);
}

TEST_F(SplinesTest, AddingAPointSplitsACurveAtTheMidpointOfItsAnchors)
{
    Spline* spline = MakeSpline();
    // Only an index between two existing anchors splits a curve; 0 and 2 lie outside and change
    // nothing.
    spline->AddPointAtIndex(0);
    spline->AddPointAtIndex(2);
    EXPECT_EQ(spline->CurveCount(), 1);
    spline->AddPointAtIndex(1);
    ASSERT_EQ(spline->CurveCount(), 2);
    EXPECT_EQ(spline->m_modes.size(), 3u);
    // The new anchor lands at (1 + 4) / 2 = 2.5 with a handle 1 to either side, and the old end
    // moves from index 3 to 6.
    ExpectNear(spline->GetControlPoint(3), {2.5f, 0, 0});
    ExpectNear(spline->GetControlPoint(2), {1.5f, 0, 0});
    ExpectNear(spline->GetControlPoint(4), {3.5f, 0, 0});
    ExpectNear(spline->GetControlPoint(6), {4, 0, 0});
}

TEST_F(SplinesTest, HandlesFollowTheirAnchorsModeButNeverAtTheEnds)
{
    Spline* spline = MakeSpline();
    spline->AddPointAtIndex(1); // anchors 0, 3, 6
    for (const int anchor : {0, 3, 6})
        spline->SetControlPointMode(anchor, Mode::Mirrored);

    spline->SetControlPoint(1, {2, 1, 0}); // beside the first anchor: nothing else moves
    ExpectNear(spline->GetControlPoint(0), {1, 0, 0});
    spline->SetControlPoint(5, {3, 2, 0});
    ExpectNear(spline->GetControlPoint(6), {4, 0, 0});

    spline->SetControlPoint(2, {2, 1, 0}); // mirrored across anchor 3
    // Twice the anchor minus the moved handle: x = 2 * 2.5 - 2 = 3 and y = 0 - 1 = -1.
    ExpectNear(spline->GetControlPoint(4), {3, -1, 0});
    spline->SetControlPoint(3, {2.5f, 1, 0}); // moving the anchor carries both handles
    ExpectNear(spline->GetControlPoint(2), {2, 2, 0});
    ExpectNear(spline->GetControlPoint(4), {3, 0, 0});

    spline->SetControlPointMode(3, Mode::Aligned);
    spline->SetControlPoint(2, {2.5f, 1, 0}); // a handle on its anchor: no direction to align to
    ExpectNear(spline->GetControlPoint(4), {2.5f, 1, 0});

    spline->SetLoop(true);
    ExpectNear(spline->GetControlPoint(6), spline->GetControlPoint(0));
    EXPECT_EQ(spline->GetControlPointMode(6), spline->GetControlPointMode(0));
}

TEST_F(SplinesTest, ClosestPointSamplesBelowTheEnd)
{
    Spline* spline = MakeSpline();
    float t = 0.f;
    // Accuracy 0 means steps of 0.2 and t = 1 is not sampled, so a target beyond the end gets t =
    // 0.8: x = 1 + 3 * 0.8 = 3.4.
    ExpectNear(spline->FindClosestPoint({10, 0, 0}, t, 0.f), {3.4f, 0, 0}, 1e-3f);
    EXPECT_NEAR(t, 0.8f, 1e-5f);
    spline->FindClosestPoint({-3, 1, 0}, t, 0.f);
    EXPECT_EQ(t, 0.f);
    // The exact answer is 1.01 / 3 = 0.3367, but only samples compete: 0.34 (x = 2.02) is nearer
    // than 0.33 (x = 1.99).
    spline->FindClosestPoint({2.01f, 0, 0}, t);
    EXPECT_NEAR(t, 0.34f, 1e-4f);
}

TEST_F(SplinesTest, BezierFormsClampExceptTheQuadraticDerivative)
{
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(3, 0, 0), d(6, 0, 0);
    // Unclamped this is 2 * (1 - 2) * 1 + 2 * 2 * 2 = 6; with t held at 1 it would be 4.
    ExpectNear(Spline::GetFirstDerivative(a, b, c, 2.f), {6, 0, 0});
    ExpectNear(Spline::GetPoint(a, b, c, 2.f), c);
    ExpectNear(Spline::GetPoint(a, b, c, d, -1.f), a);
    ExpectNear(Spline::GetFirstDerivative(a, b, c, d, 5.f), 3.f * (d - c));
    ExpectNear(Spline::GetPoint(a, b, c, 0.5f), {1.25f, 0, 0});
    // The step is 1 / accuracy with the accuracy held between 5 and 1000, so 2 gives 1 / 5 = 0.2
    // and 1e5 gives 0.001.
    for (const auto& [accuracy, step] : {std::pair{0.f, 0.2f}, {2.f, 0.2f}, {100.f, 0.01f}, {1e5f, 0.001f}})
        EXPECT_FLOAT_EQ(Spline::AccuracyToStepSize(accuracy), step) << accuracy;
}

TEST_F(SplinesTest, TheDrawerSamplesTheLineAndThePlacerSpreadsCopies)
{
    Spline* spline = MakeSpline();
    {
        // The drawer lacks a spline and the placer an object to spawn, so each logs its own error
        // during the step.
        testsupport::LogCapture log;
        engine::GameObject::Create("Drawer")->AddComponent<DEZarudiza::SplineDrawer>();
        auto* placer = engine::GameObject::Create("Placer")->AddComponent<DEZarudiza::SplinePlacer>();
        placer->m_spline = spline;
        Step();
        EXPECT_TRUE(log.Contains("Spline is null", engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("Object to spawn on spline is null", engine::LogLevel::Error));
    }

    auto* drawer = engine::GameObject::Create("Drawer")->AddComponent<DEZarudiza::SplineDrawer>();
    drawer->m_spline = spline;
    drawer->m_accuracy = 4.f;
    auto* placerObject = engine::GameObject::Create("Placer");
    auto* placer = placerObject->AddComponent<DEZarudiza::SplinePlacer>();
    placer->m_spline = spline;
    placer->m_objectToSpawn = engine::GameObject::Create("Cone");
    placer->m_faceDirection = true;
    Step();

    ASSERT_NE(drawer->LineRender(), nullptr);
    EXPECT_EQ(drawer->LineRender()->gameObject()->name(), "LineRender");
    // Accuracy 4 makes four intervals and so five positions; index 1 is t = 0.25, x = 1.75.
    ASSERT_EQ(drawer->LineRender()->positionCount(), 5);
    ExpectNear(drawer->LineRender()->GetPositions()[1], {1.75f, 0, 0});
    ExpectNear(drawer->LineRender()->GetPositions()[4], {4, 0, 0});

    // No copy stands at the end, x = 4. The third one stands exactly on the look target (3, 0, 0)
    // and has no direction to face, so only the first two are checked for it.
    ASSERT_EQ(placerObject->transform()->childCount(), 3);
    const float xs[] = {1.f, 2.f, 3.f};
    for (int k = 0; k < 3; ++k)
        ExpectNear(placerObject->transform()->GetChild(k)->position(), {xs[k], 0, 0}, 1e-3f);
    // Each copy looks at the placer's position plus the tangent, here (3, 0, 0).
    for (int k = 0; k < 2; ++k)
        ExpectNear(placerObject->transform()->GetChild(k)->forward(), {1, 0, 0}, 1e-3f);
}

} // namespace
