/*
 * Checks splines and the components that ride on them against shapes whose lengths and positions
 * can be worked out by hand. The fixture builds a rounded loop, a straight line and a square;
 * tests evaluate, project and travel along these, and then drive followers, positioners, tube
 * meshes and object placers over them. Percents are shares of arc length from 0 to 1, so a
 * distance divided by the length gives the expected percent. Several tests read a spline, move or
 * edit it, and read it again, because the curve is cached and must notice the change. Component
 * tests call Step where a component does its work in the frame update.
 */
#include "engine/packages/splines/Spline.h"
#include "engine/core/Engine.h"
#include "engine/packages/splines/SplineFollower.h"
#include "engine/packages/splines/SplineMesh.h"
#include "engine/packages/splines/SplineObjectPlacer.h"
#include "engine/packages/splines/SplinePositioner.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace engine;

namespace
{
constexpr double kPi = std::numbers::pi;

// Compares each component separately, so the tolerance bounds the error per axis and not the
// distance between the points. The label is printed with a failure to tell apart several checks
// made in one loop.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Gives each test its splines as components on new game objects. The objects belong to the scene,
// so the helpers hand out plain pointers that the tests never delete.
class SplineTest : public testsupport::EngineTest
{
public:
    Spline* MakeSpline(const char* name = "spline")
    {
        return GameObject::Create(name)->AddComponent<Spline>();
    }

    // A 6 x 3 loop in the ground plane with corners of radius 0.75, from the start of its near
    // straight edge, anticlockwise seen from above: 12 + 1.5 pi long.
    Spline* RoundedRectangle()
    {
        // 0.75 * 0.5522847 is about 0.414, the handle length at which one cubic Bezier nearly
        // matches a quarter circle of radius 0.75.
        const float k = 0.75f * 0.5522847f; // quarter-circle handle length
        // Handles at a third of a straight make the Bezier run along it at even speed: the long
        // sides measure 4.5, so a is 1.5, and the short ones 1.5, so b is 0.5.
        const float a = 1.5f, b = 0.5f;     // handles of the straights, at thirds
        // Each entry is a position, the handle towards the previous point and the handle towards
        // the next, all as places in space and not as offsets. Points come in pairs, one where a
        // straight begins and one where it ends, so straights and corners alternate round the
        // loop.
        std::vector<SplinePoint> points = {
            {{-2.25f, 0, -1.5f}, {-2.25f - k, 0, -1.5f}, {-2.25f + a, 0, -1.5f}},
            {{2.25f, 0, -1.5f}, {2.25f - a, 0, -1.5f}, {2.25f + k, 0, -1.5f}},
            {{3, 0, -0.75f}, {3, 0, -0.75f - k}, {3, 0, -0.75f + b}},
            {{3, 0, 0.75f}, {3, 0, 0.75f - b}, {3, 0, 0.75f + k}},
            {{2.25f, 0, 1.5f}, {2.25f + k, 0, 1.5f}, {2.25f - a, 0, 1.5f}},
            {{-2.25f, 0, 1.5f}, {-2.25f + a, 0, 1.5f}, {-2.25f - k, 0, 1.5f}},
            {{-3, 0, 0.75f}, {-3, 0, 0.75f + k}, {-3, 0, 0.75f - b}},
            {{-3, 0, -0.75f}, {-3, 0, -0.75f + b}, {-3, 0, -0.75f - k}},
        };
        Spline* spline = MakeSpline("loop");
        spline->SetType(SplineType::Bezier);
        spline->SetClosed(true);
        // The length is measured over samples, and chords across a corner fall short of the arc. A
        // high rate keeps that shortfall within the 2e-3 that the tests allow.
        spline->SetSampleRate(64);
        spline->SetPoints(std::move(points));
        return spline;
    }

    Spline* Line(float length, bool closed = false)
    {
        Spline* spline = MakeSpline("line");
        spline->SetType(SplineType::Linear);
        spline->SetClosed(closed);
        spline->SetPoints(std::vector<Vector3>{{0, 0, 0}, {length, 0, 0}});
        return spline;
    }

    // Runs along +x, then +z, then back along -x and -z, so each side takes a quarter of the
    // percents. With side 4 the length is 16 and 0.25, 0.5 and 0.75 are the corners after the
    // start, which many expected values below rest on.
    Spline* Square(float side)
    {
        Spline* spline = MakeSpline("square");
        spline->SetType(SplineType::Linear);
        spline->SetClosed(true);
        spline->SetPoints(std::vector<Vector3>{{0, 0, 0}, {side, 0, 0}, {side, 0, side}, {0, 0, side}});
        return spline;
    }
};

TEST_F(SplineTest, RoundedRectangleHasItsLengthAndPositionsByArcLength)
{
    Spline* loop = RoundedRectangle();
    const double length = 12 + 1.5 * kPi;
    EXPECT_NEAR(loop->length(), length, 2e-3);
    // A quarter of a circle of radius 0.75 is 0.75 * pi / 2, about 1.178 long.
    const double quarter = 0.375 * kPi; // one corner
    // The middle of a corner lies at 45 degrees from its centre, so it is off by 0.75 * 0.7071,
    // about 0.53, on each axis. Dividing by the radius again gives the unit tangent there.
    const float s = std::sqrt(0.5f) * 0.75f;
    struct Case
    {
        double along;
        Vector3 position;
        Vector3 tangent;
    } cases[] = {
        {0, {-2.25f, 0, -1.5f}, {1, 0, 0}},
        {2.25, {0, 0, -1.5f}, {1, 0, 0}},
        {4.5 + quarter / 2, {2.25f + s, 0, -0.75f - s}, {s / 0.75f, 0, s / 0.75f}},
        {4.5 + quarter + 0.75, {3, 0, 0}, {0, 0, 1}},
        {11.25 + 3 * quarter, {-3, 0, 0}, {0, 0, -1}},
        {length, {-2.25f, 0, -1.5f}, {1, 0, 0}},
    };
    // Distances add up the pieces passed. The middle of the left side, for example, is 4.5 + 1.5 +
    // 4.5 of straights, 0.75 of its own, and three corners: 11.25 + 3 * quarter. The last case
    // asks for percent 1, which on a closed loop is the starting place again.
    for (const Case& c : cases)
    {
        const SplineSample sample = loop->Evaluate(c.along / length);
        ExpectNear(sample.position, c.position, 2e-3f, "position");
        ExpectNear(sample.forward, c.tangent, 2e-3f, "tangent");
        ExpectNear(sample.up, Vector3::up(), 1e-4f, "up");
    }
}

TEST_F(SplineTest, PointsBesideTheLoopProjectOntoTheirNearestPercent)
{
    Spline* loop = RoundedRectangle();
    const double length = 12 + 1.5 * kPi;
    const double quarter = 0.375 * kPi;
    struct Case
    {
        Vector3 point;
        double along;
    } cases[] = {
        {{0, 0, -2}, 2.25},                                       // outside the near straight
        {{0, 1, -1.2f}, 2.25},                                    // above and inside it
        {{3.5f, 0, 0}, 4.5 + quarter + 0.75},                     // beside the right straight
        {{3.5f, 0, -2}, 4.5 + quarter / 2},                       // off a corner, onto its middle
        {{-1, 0, 1.5f}, 9 + 2 * quarter - 1.25 + 1.5},            // on the far straight
        {{-2.6f, 0, -2}, length - 0.75 * std::atan(0.35 / 1.25)}, // off the last corner
    };
    // The far straight starts at 6 + 2 * quarter with x = 2.25, so x = -1 lies 3.25 further on, at
    // 9.25 + 2 * quarter. The last point is off the final corner's centre by (-0.35, -1.25), an
    // angle of atan(0.28) or 0.273 before the loop's end, which makes 0.205 of arc.
    for (const Case& c : cases)
        EXPECT_NEAR(loop->Project(c.point), c.along / length, 3e-4) << c.point;
    // A search limited to a range answers the nearest point inside it.
    Spline* line = Line(10);
    // The nearest place on the whole line would be percent 0.2, so the search answers the closer
    // end of its range.
    EXPECT_NEAR(line->Project({2, 1, 0}, 0.5, 0.7), 0.5, 1e-9);
    // On an open line the bounds may come in either order: 0.7 to 0.5 still finds 0.6 between
    // them.
    EXPECT_NEAR(line->Project({6, 1, 0}, 0.7, 0.5), 0.6, 1e-6);
    EXPECT_NEAR(line->Project({12, 1, 0}, 0.0, 0.65), 0.65, 1e-9);
}

// A carrier moves by projecting where it stands and travelling on from there, every frame, so a
// point evaluated at a percent must project back onto that percent, also when raised above it.
TEST_F(SplineTest, EvaluatedPointsProjectBackOntoTheirPercent)
{
    Spline* loop = RoundedRectangle();
    Spline* curve = MakeSpline("curve");
    curve->SetClosed(true);
    curve->SetPoints(std::vector<Vector3>{{0, 0, 0}, {4, 0, 1}, {6, 0, 5}, {2, 0, 7}, {-1, 0, 4}});
    for (Spline* spline : {loop, curve})
    {
        double worst = 0;
        // Percents 0 and 1 are left out because on a closed loop they are the same place, and a
        // projection could rightly answer either.
        for (int i = 1; i < 400; ++i)
        {
            const double percent = i / 400.0;
            const Vector3 raised = spline->EvaluatePosition(percent) + Vector3(0, 0.1f, 0);
            worst = std::max(worst, std::fabs(spline->Project(raised) - percent));
        }
        // Multiplying by the length turns the worst percent error into a distance, so one limit
        // suits loops of different sizes.
        EXPECT_LT(worst * spline->length(), 1e-3) << spline->gameObject()->name();

        // Riding a whole lap that way covers the loop's length at the speed asked.
        double percent = 0.001;
        float ridden = 0;
        Vector3 position = spline->EvaluatePosition(percent);
        // Stops at 98 percent of a lap to stay clear of the seam, where Travel ends and projection
        // is ambiguous. The frame limit ends the loop should the rider get stuck, for instance if
        // each projection fell back by as much as the step moved on.
        for (int frame = 0; frame < 100000 && ridden < spline->length() * 0.98; ++frame)
        {
            const SplineTravel travel = spline->Travel(spline->Project(position), 0.05f);
            ridden += travel.moved;
            percent = travel.percent;
            position = spline->EvaluatePosition(percent);
        }
        EXPECT_GT(ridden, spline->length() * 0.98);
        // The distance gained in percent must equal the sum of the moves reported. A small loss in
        // each projection would add up over the hundreds of frames in a lap and show here.
        EXPECT_NEAR((percent - 0.001) * spline->length(), ridden, 1e-3) << spline->gameObject()->name();
    }
}

TEST_F(SplineTest, TravelStopsAtTheEndsAndAnswersTheDistanceMoved)
{
    Spline* line = Line(10);
    struct Case
    {
        double from;
        float distance;
        SplineDirection direction;
        double percent;
        float moved;
    } cases[] = {
        {0.2, 3, SplineDirection::Forward, 0.5, 3},  {0.8, 5, SplineDirection::Forward, 1.0, 2},
        {0.1, 3, SplineDirection::Backward, 0.0, 1}, {0.5, -2, SplineDirection::Forward, 0.3, 2},
        {1.0, 1, SplineDirection::Forward, 1.0, 0},  {0.4, 0, SplineDirection::Backward, 0.4, 0},
    };
    // From 0.8 only 2 of the 5 units are left, so travel ends at 1 and answers 2. A negative
    // distance reverses the direction, yet the distance moved is still positive: -2 forward from
    // 0.5 gives 0.3 and 2.
    for (const Case& c : cases)
    {
        const SplineTravel travel = line->Travel(c.from, c.distance, c.direction);
        EXPECT_NEAR(travel.percent, c.percent, 1e-9) << c.from << " by " << c.distance;
        EXPECT_NEAR(travel.moved, c.moved, 1e-5f) << c.from << " by " << c.distance;
    }
    // A closed loop stops at its end too.
    const SplineTravel closed = Square(4)->Travel(0.9, 4);
    EXPECT_DOUBLE_EQ(closed.percent, 1.0);
    EXPECT_NEAR(closed.moved, 1.6f, 1e-5f);
}

TEST_F(SplineTest, CurvesPassThroughTheirPointsAndFollowTheirTransform)
{
    Spline* curve = MakeSpline("curve");
    curve->SetType(SplineType::CatmullRom);
    const std::vector<Vector3> points{{0, 0, 0}, {2, 0, 1}, {4, 1, 0}, {6, 0, -1}};
    curve->SetPoints(points);
    // Catmull-Rom curves go through their control points, so projecting one and evaluating the
    // answer must lead back to it, including the two ends.
    for (const Vector3& p : points)
        ExpectNear(curve->EvaluatePosition(curve->Project(p)), p, 1e-3f, "control point");

    Spline* line = Line(10);
    line->transform()->SetPosition({0, 0, 5});
    line->transform()->SetLocalScale({2, 2, 2});
    // Length is measured in world space: 10 units under a scale of 2 make 20, and projecting x =
    // 15 gives 15 / 20 = 0.75.
    EXPECT_NEAR(line->length(), 20, 1e-4);
    ExpectNear(line->EvaluatePosition(0.5), {10, 0, 5}, 1e-4f, "moved and scaled");
    EXPECT_NEAR(line->Project({15, 3, 5}), 0.75, 1e-6);
}

TEST_F(SplineTest, NewPointsOrKindAreSeenByASplineThatMovesOnAfterward)
{
    Spline* line = Line(10);
    // Reading the length here fills the cache. Without it the later reads would build the curve
    // for the first time and could not show that an edit followed by a move is noticed.
    EXPECT_NEAR(line->length(), 10, 1e-4);
    line->transform()->SetPosition({0, 0, 5});
    EXPECT_NEAR(line->length(), 10, 1e-4); // moved only
    line->SetPoints(std::vector<Vector3>{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}});
    line->transform()->SetPosition({1, 0, 5});
    // The sides are 4 and 3 long. Had the move merely shifted the old samples, the length would
    // still be 10.
    EXPECT_NEAR(line->length(), 7, 1e-4);
    ExpectNear(line->EvaluatePosition(1), {5, 3, 5}, 1e-4f, "new end, moved");
    line->SetClosed(true);
    line->transform()->SetPosition({2, 0, 5});
    // Closing adds the side from (4, 3) back to the start, 5 units, which makes 4 + 3 + 5 = 12.
    EXPECT_NEAR(line->length(), 12, 1e-4);
    line->SetSampleRate(3);
    line->SetType(SplineType::Bezier); // handles on the points: straight sides still
    line->transform()->SetPosition({3, 0, 5});
    EXPECT_NEAR(line->length(), 12, 1e-3);
    // The first side covers 4 of the 12 units, so 4 / 12 is the corner at (4, 0, 0), moved by (3,
    // 0, 5).
    ExpectNear(line->EvaluatePosition(4.0 / 12), {7, 0, 5}, 1e-3f, "corner, moved");
}

TEST_F(SplineTest, PositionsGoByArcLengthOverCrowdedAndSparsePoints)
{
    // Most samples crowd into a sliver of the length, then into the other end, then the samples
    // thin out: each percent still lands at its share of the length, the first few searched
    // sample by sample and the many after them through the kept table.
    Spline* line = Line(10);
    const std::vector<std::vector<Vector3>> layouts{
        {{0, 0, 0}, {0.01f, 0, 0}, {0.02f, 0, 0}, {0.03f, 0, 0}, {10, 0, 0}},
        {{0, 0, 0}, {9.97f, 0, 0}, {9.98f, 0, 0}, {9.99f, 0, 0}, {10, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}},
    };
    const int rates[] = {16, 16, 1};
    for (size_t layout = 0; layout < layouts.size(); ++layout)
    {
        line->SetPoints(layouts[layout]);
        line->SetSampleRate(rates[layout]);
        // Besides the even spread, these probe the crowded parts. In the first layout three of the
        // four segments lie below x = 0.03, so 0.001 and 0.002 fall inside them; in the second
        // 0.9985 is x = 9.985, between two close points near the end. The values 1e-9 from either
        // end check the edges of the sample search.
        std::vector<double> percents{0.0, 1e-9, 0.001, 0.002, 0.25, 0.5, 0.9985, 0.999, 1.0 - 1e-9, 1.0};
        for (int k = 0; k <= 200; ++k)
            percents.push_back(k / 200.0);
        percents.insert(percents.end(), percents.begin(), percents.begin() + 10);
        // The line runs from 0 to 10 along x, so a percent by arc length must land at x = 10 *
        // percent however the points are spaced.
        for (const double percent : percents)
            EXPECT_NEAR(line->EvaluatePosition(percent).x, 10.0 * percent, 1e-4)
                << "layout " << layout << " at " << percent;
    }
}

TEST_F(SplineTest, ACachedCurveSeesEveryMoveOfItsAncestorsAndKeepsItsRevisionWhenPutBack)
{
    Spline* line = Line(10);
    Transform* holder = GameObject::Create("holder")->transform();
    Transform* other = GameObject::Create("other")->transform();
    other->SetPosition({0, 7, 0});
    line->transform()->SetParent(holder, false);
    // Evaluating first settles the cache, so the revision read next stands for the samples at
    // rest.
    ExpectNear(line->EvaluatePosition(1), {10, 0, 0}, 1e-5f, "at rest");
    const uint64_t atRest = line->revision();

    holder->SetPosition({0, 0, 4});
    ExpectNear(line->EvaluatePosition(1), {10, 0, 4}, 1e-5f, "holder moved");
    EXPECT_NE(line->revision(), atRest);
    holder->SetLocalScale({2, 2, 2});
    EXPECT_NEAR(line->length(), 20, 1e-4) << "holder scaled";
    holder->SetRotation(Quaternion::Euler({0, 90, 0}));
    // A yaw of 90 degrees takes +x to -z. The end, at 20 after scaling, lands at z = -20 and the
    // holder's own 4 brings it to -16.
    ExpectNear(line->EvaluatePosition(1), {0, 0, -16}, 1e-4f, "holder turned");
    // Passing false keeps the local pose, so the line drops the holder's scale and turn and takes
    // on only the other parent's height of 7.
    line->transform()->SetParent(other, false);
    ExpectNear(line->EvaluatePosition(1), {10, 7, 0}, 1e-5f, "moved to another parent");
    const uint64_t underOther = line->revision();

    // Moved and put back: the samples are those it had, and so is the revision.
    other->SetPosition({0, 8, 0});
    // Nothing reads the spline between the two moves. A cache that counted moves instead of
    // comparing where it ended up would give a new revision here, and whatever is built from the
    // curve would be rebuilt for nothing.
    other->SetPosition({0, 7, 0});
    ExpectNear(line->EvaluatePosition(1), {10, 7, 0}, 1e-5f, "put back");
    EXPECT_EQ(line->revision(), underOther);
}

TEST_F(SplineTest, SeveralPercentsAtOnceMatchOneAtATimeAfterTheSplineMoves)
{
    Spline* loop = RoundedRectangle();
    // -0.2 and 1.5 lie outside the spline, so the batch must treat out-of-range percents just as
    // the single call does.
    const std::vector<double> percents{0.0, 0.1, 0.37, 0.5, 0.99, 1.0, -0.2, 1.5};
    std::vector<SplineSample> samples;
    loop->Evaluate(percents, samples); // fills the cache at the old place
    loop->transform()->SetPosition({1, 2, 3});
    loop->transform()->SetRotation(Quaternion::Euler({0, 30, 10}));
    // The batch call is the first to read after the move, so it must refresh the cached curve on
    // its own. The single calls below come later and could not hide a stale answer.
    loop->Evaluate(percents, samples);
    ASSERT_EQ(samples.size(), percents.size());
    for (size_t i = 0; i < percents.size(); ++i)
    {
        const SplineSample one = loop->Evaluate(percents[i]);
        EXPECT_EQ(samples[i].percent, one.percent);
        // A tolerance of 0 asks for equal values: both ways must do the same arithmetic, not
        // merely come close.
        ExpectNear(samples[i].position, one.position, 0, "position");
        ExpectNear(samples[i].forward, one.forward, 0, "forward");
        ExpectNear(samples[i].up, one.up, 0, "up");
    }
}

TEST_F(SplineTest, PositionAndTangentAloneAreThoseOfTheFullSample)
{
    // Every kind of curve, open and closed, with tilted normals, under a moved parent; and a
    // spline of one point, whose one place and default forward the shortcuts must answer too.
    const auto same = [](const Vector3& a, const Vector3& b)
    { return a.x == b.x && a.y == b.y && a.z == b.z; };
    for (const SplineType type : {SplineType::Linear, SplineType::CatmullRom, SplineType::Bezier})
        for (const bool closed : {false, true})
        {
            Spline* spline = MakeSpline();
            spline->SetType(type);
            spline->SetClosed(closed);
            std::vector<SplinePoint> points = {{{0, 0, 0}, {-1, 0, 0}, {1, 1, 0}},
                                               {{3, 1, 1}, {2, 1, 0}, {4, 1, 2}},
                                               {{4, 0, 4}, {4, 2, 3}, {4, -1, 5}}};
            points[1].normal = Vector3(0.3f, 1, 0).normalized();
            spline->SetPoints(std::move(points));
            GameObject* parent = GameObject::Create("parent");
            parent->transform()->SetPosition({1, -2, 3});
            parent->transform()->SetRotation(Quaternion::Euler({10, 40, -20}));
            // Uneven scale under a rotation bends directions as well as lengths, so a tangent
            // shortcut that skipped part of the parent's transform would differ from the full
            // sample.
            parent->transform()->SetLocalScale({2, 1, 0.5f});
            spline->transform()->SetParent(parent->transform(), false);
            for (const double percent : {0.0, 0.013, 0.25, 0.5, 0.777, 1.0, 1.2})
            {
                const SplineSample full = spline->Evaluate(percent);
                // Compared exactly, so callers can swap the full sample for a shortcut without
                // anything shifting. Percent 1.2 checks that all three treat a value past the end
                // alike.
                EXPECT_TRUE(same(spline->EvaluatePosition(percent), full.position)) << percent;
                EXPECT_TRUE(same(spline->EvaluateTangent(percent), full.forward)) << percent;
            }
        }
    testsupport::LogCapture log;
    Spline* single = MakeSpline();
    single->SetPoints(std::vector<Vector3>{{1, 2, 3}});
    const SplineSample full = single->Evaluate(0.4);
    EXPECT_TRUE(same(single->EvaluatePosition(0.4), full.position));
    EXPECT_TRUE(same(single->EvaluateTangent(0.4), full.forward));
}

TEST_F(SplineTest, TooFewPointsOrNoLengthGiveOnePlaceAndAWarning)
{
    testsupport::LogCapture log;
    Spline* single = MakeSpline("single");
    single->SetPoints(std::vector<Vector3>{{1, 2, 3}});
    EXPECT_EQ(single->length(), 0);
    EXPECT_TRUE(log.Contains("\"single\" has 1 point(s)", LogLevel::Warning));
    Spline* flat = MakeSpline("flat");
    flat->SetPoints(std::vector<Vector3>{{1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(flat->length(), 0);
    EXPECT_TRUE(log.Contains("\"flat\" has no length", LogLevel::Warning));
    // With no points at all, the one place left to answer is the spline's own position.
    Spline* empty = MakeSpline("empty");
    empty->transform()->SetPosition({4, 0, 0});
    for (Spline* spline : {single, flat, empty})
    {
        const Vector3 place = spline == empty
                                  ? Vector3(4, 0, 0)
                                  : Vector3(1, spline == single ? 2.f : 1.f, spline == single ? 3.f : 1.f);
        ExpectNear(spline->EvaluatePosition(0.7), place, 1e-6f, "degenerate position");
        // Projection answers 0 for a spline without length, while travel hands back the percent it
        // was given and a distance of 0. Callers that add up moves or divide by the length need to
        // expect this.
        EXPECT_EQ(spline->Project({9, 9, 9}), 0.0);
        const SplineTravel travel = spline->Travel(0.3, 2);
        EXPECT_EQ(travel.percent, 0.3);
        EXPECT_EQ(travel.moved, 0.f);
    }
}

TEST_F(SplineTest, FollowerGoesRoundALoopAndStopsAtTheEndOfALine)
{
    Spline* square = Square(4); // 16 long
    auto* rider = GameObject::Create("rider")->AddComponent<SplineFollower>();
    rider->SetSpline(square);
    rider->SetMotionOffset({0, 0.1f, 0});
    rider->SetFollowSpeed(2);
    rider->SetPercent(0.9); // (0, 0, 1.6) on the last side, heading to the start
    // Setting the percent places the follower at once: no Step has run yet. 0.9 of 16 is 14.4, or
    // 2.4 along the last side, which leaves z at 1.6; the motion offset lifts it by 0.1.
    ExpectNear(rider->transform()->position(), {0, 0.1f, 1.6f}, 1e-4f, "placed");
    ExpectNear(rider->transform()->forward(), {0, 0, -1}, 1e-4f, "facing");
    Step(8, 0.25f); // 4 units: across the start and on along the first side
    // 14.4 + 4 = 18.4 passes the end by 2.4, and 2.4 / 16 = 0.15. Unlike a plain Travel call, the
    // follower carries on round a closed spline.
    EXPECT_NEAR(rider->percent(), 0.15, 1e-6);
    ExpectNear(rider->transform()->position(), {2.4f, 0.1f, 0}, 1e-4f, "wrapped");
    ExpectNear(rider->transform()->forward(), {1, 0, 0}, 1e-4f, "facing");

    rider->SetDirection(SplineDirection::Backward);
    Step(6, 0.25f); // 3 units back across the start
    // 2.4 - 3 is 0.6 short of the start, so it wraps to 0.6 before the end.
    EXPECT_NEAR(rider->percent(), 1.0 - 0.6 / 16, 1e-6);

    Spline* line = Line(10);
    auto* walker = GameObject::Create("walker")->AddComponent<SplineFollower>();
    walker->SetSpline(line);
    walker->SetFollowSpeed(4);
    walker->SetPercent(0.5);
    Step(6, 0.25f);
    // It has 5 units left and time for 6, and on an open spline it stays at the end.
    EXPECT_DOUBLE_EQ(walker->percent(), 1.0);
    walker->SetFollow(false);
    walker->SetPercent(0.2);
    Step(6, 0.25f);
    // With following off, steps leave the percent alone, but it can still be set by hand.
    EXPECT_DOUBLE_EQ(walker->percent(), 0.2);

    // Facing taken ahead of the follower: just before a corner it already looks round it.
    rider->SetDirection(SplineDirection::Forward);
    rider->SetFollow(false);
    rider->SetRotationEvaluationOffset(0.05);
    rider->SetPercent(0.24);
    // The rider stands at 0.24, still on the first side, but its facing is read at 0.24 + 0.05 =
    // 0.29, which is past the corner at 0.25 and so looks along +z.
    ExpectNear(rider->transform()->forward(), {0, 0, 1}, 1e-4f, "facing ahead");
}

TEST_F(SplineTest, PositionerHoldsItsPercentWhenTheSplineMoves)
{
    Spline* line = Line(10);
    auto* marker = GameObject::Create("marker")->AddComponent<SplinePositioner>();
    marker->SetSpline(line);
    marker->SetPercent(0.3);
    ExpectNear(marker->transform()->position(), {3, 0, 0}, 1e-5f, "placed");
    line->transform()->SetPosition({0, 2, 0});
    // Moving the spline does not call the positioner; it catches up in its update, so a frame has
    // to pass first.
    Step();
    ExpectNear(marker->transform()->position(), {3, 2, 0}, 1e-5f, "followed");
}

TEST_F(SplineTest, MeshCoversItsAnimatedClipRange)
{
    Spline* square = Square(4);
    GameObject* holder = GameObject::Create("swirl");
    auto* mesh = holder->AddComponent<SplineMesh>();
    mesh->SetSpline(square);
    mesh->SetSides(6);
    mesh->SetSegments(8);
    mesh->SetSize(0.1f);
    struct Case
    {
        double from, to;
        float minX, maxX, minZ, maxZ; // where the tube's centre line may lie
    } cases[] = {
        {0.0, 0.25, 0, 4, 0, 0},      // the first side
        {0.25, 0.5, 4, 4, 0, 4},      // the second
        {0.9, 0.1, 0, 1.6f, 0, 1.6f}, // across the start of the loop
    };
    for (const Case& c : cases)
    {
        mesh->SetClipRange(c.from, c.to);
        Step();
        // The mesh reaches the renderer through a filter on the same object. It is fetched anew on
        // each pass, so the test does not depend on whether a rebuild keeps the same mesh.
        ASSERT_NE(holder->GetComponent<MeshFilter>()->sharedMesh(), nullptr);
        const Mesh& built = *holder->GetComponent<MeshFilter>()->sharedMesh();
        // 8 segments have 9 rings, and each ring has 7 vertices for 6 sides, one more than the
        // sides need.
        ASSERT_EQ(built.vertexCount(), 9 * 7);
        for (const Vector3& v : built.vertices())
        {
            // The holder sits at the origin, so mesh coordinates are world ones. The margin is the
            // tube's radius of 0.1 and a little slack.
            EXPECT_GE(v.x, c.minX - 0.11f);
            EXPECT_LE(v.x, c.maxX + 0.11f);
            EXPECT_GE(v.z, c.minZ - 0.11f);
            EXPECT_LE(v.z, c.maxZ + 0.11f);
        }
        // Each segment has 6 quads of two triangles, 6 indices a quad, so 8 * 6 * 6 = 288.
        EXPECT_EQ(built.triangles().size(), 8u * 6u * 6u);
    }
    // On an open spline a range that ends before it starts draws nothing.
    mesh->SetSpline(Line(10));
    mesh->SetClipRange(0.6, 0.2);
    Step();
    // On a closed spline the same reversed range would run across the start, as the 0.9 to 0.1
    // case does.
    EXPECT_EQ(mesh->mesh()->vertexCount(), 0);
}

TEST_F(SplineTest, MeshRebuiltAfterAChangeMatchesAFreshBuild)
{
    // A mesh rebuilt with the same layout keeps its triangles and texture coordinates; one
    // whose mesh was changed by someone else, or whose layout changed, is built whole again.
    const auto build = [&](GameObject* holder, int sides, SplineMesh::Shape shape, double to)
    {
        auto* mesh = holder->GetComponent<SplineMesh>();
        // The component is made only on an object's first build. Later calls on "reused" change
        // the existing one and take the path that may keep old data, while each "fresh" object is
        // built from nothing to compare with.
        if (!mesh)
        {
            mesh = holder->AddComponent<SplineMesh>();
            mesh->SetSpline(Square(4));
            mesh->SetSegments(6);
        }
        mesh->SetSides(sides);
        mesh->SetShape(shape);
        mesh->SetClipRange(0.1, to);
        // Built directly instead of through a Step, so the mesh returned is up to date with the
        // settings just made.
        mesh->Rebuild();
        return mesh->mesh();
    };
    const auto same = [](const Mesh& a, const Mesh& b)
    {
        std::vector<Vector4> uvA, uvB;
        a.GetUVs(0, uvA);
        b.GetUVs(0, uvB);
        // Compares the data exactly, including bounds and submeshes, because leftovers from an
        // earlier build could hide in the parts a quick rebuild leaves alone.
        return a.vertices() == b.vertices() && a.normals() == b.normals() && uvA == uvB &&
               a.triangles() == b.triangles() && a.colors() == b.colors() &&
               a.subMeshCount() == b.subMeshCount() && a.bounds() == b.bounds();
    };
    GameObject* reused = GameObject::Create("reused");
    build(reused, 5, SplineMesh::Shape::Tube, 0.4);
    struct Case
    {
        int sides;
        SplineMesh::Shape shape;
        double to;
        bool meddle; // the mesh is changed from outside first
    } cases[] = {
        {5, SplineMesh::Shape::Tube, 0.7, false},   {5, SplineMesh::Shape::Tube, 0.9, true},
        {7, SplineMesh::Shape::Tube, 0.9, false},   {7, SplineMesh::Shape::Ribbon, 0.5, false},
        {7, SplineMesh::Shape::Ribbon, 0.6, false}, {7, SplineMesh::Shape::Tube, 0.6, false},
    };
    // The cases run in order on one object, so each starts from what the last one left. Changing
    // only the end of the range keeps the layout; going from 5 to 7 sides, to a ribbon and back to
    // a tube changes it.
    for (const Case& c : cases)
    {
        if (c.meddle)
        {
            const std::shared_ptr<Mesh>& shared = reused->GetComponent<MeshFilter>()->sharedMesh();
            shared->SetColors(std::vector<Color>(static_cast<size_t>(shared->vertexCount()), Color::red()));
            // Leaves a single triangle and red vertices. A rebuild that trusted its layout alone
            // would renew the positions and keep both.
            shared->SetTriangles({0, 1, 2});
        }
        const std::shared_ptr<Mesh> again = build(reused, c.sides, c.shape, c.to);
        const std::shared_ptr<Mesh> fresh = build(GameObject::Create("fresh"), c.sides, c.shape, c.to);
        EXPECT_TRUE(same(*again, *fresh)) << c.sides << " sides, to " << c.to;
    }
}

TEST_F(SplineTest, MeshUnderTurnedAndScaledParentsLiesOnItsTubeInTheWorld)
{
    Spline* square = Square(4);
    GameObject* root = GameObject::Create("root");
    root->transform()->SetPosition({3, -1, 2});
    root->transform()->SetRotation(Quaternion::Euler({20, 45, 0}));
    root->transform()->SetLocalScale({2, 0.5f, 1.5f});
    GameObject* middle = GameObject::Create("middle");
    middle->transform()->SetParent(root->transform(), false);
    middle->transform()->SetLocalPosition({0.5f, 1, -2});
    middle->transform()->SetLocalRotation(Quaternion::Euler({0, -70, 15}));
    GameObject* holder = GameObject::Create("swirl");
    holder->transform()->SetParent(middle->transform(), false);
    // Uneven scales at several levels, with turns between them, would squash a tube built naively
    // in local space. The vertices have to cancel all of that to come out round in the world.
    holder->transform()->SetLocalScale({0.25f, 3, 1});
    auto* mesh = holder->AddComponent<SplineMesh>();
    mesh->SetSpline(square);
    mesh->SetSides(6);
    mesh->SetSegments(8);
    mesh->SetSize(0.1f);
    mesh->SetClipRange(0.1, 0.6);
    Step();
    const Mesh& built = *mesh->mesh();
    ASSERT_EQ(built.vertexCount(), 9 * 7);
    const Transform* own = holder->transform();
    for (const Vector3& v : built.vertices())
    {
        const Vector3 world = own->TransformPoint(v);
        // The search is kept to the clip range so that a vertex cannot match a part of the square
        // that has no tube. Spread evenly, the rings lie 1 unit apart from 1.6 to 9.6 and at least
        // 0.4 from a corner, so the nearest place is the ring's own centre, 0.1 away.
        const Vector3 centre = square->EvaluatePosition(square->Project(world, 0.1, 0.6));
        EXPECT_NEAR(Vector3::Distance(world, centre), 0.1f, 1e-3f);
    }
    // Normals go back to the world's directions through the object's rotation alone.
    for (size_t i = 0; i < built.normals().size(); ++i)
    {
        const Vector3 world = own->TransformPoint(built.vertices()[i]);
        const Vector3 centre = square->EvaluatePosition(square->Project(world, 0.1, 0.6));
        // In a round tube the normal points straight out from the centre line. Rotation alone is
        // applied here because the uneven scale would tilt the direction.
        ExpectNear(own->rotation() * built.normals()[i], (world - centre).normalized(), 2e-2f, "normal");
    }
}

TEST_F(SplineTest, MeshFacesLookTheWayTheirNormalsDo)
{
    // Front faces wind clockwise (their cross product points at the viewer); a face that winds
    // against its normals is culled from outside and shows its inside.
    GameObject* holder = GameObject::Create("belt");
    auto* mesh = holder->AddComponent<SplineMesh>();
    mesh->SetSpline(RoundedRectangle());
    mesh->SetSegments(64);
    for (const SplineMesh::Shape shape : {SplineMesh::Shape::Tube, SplineMesh::Shape::Ribbon})
    {
        mesh->SetShape(shape);
        mesh->Rebuild();
        const Mesh& built = *mesh->mesh();
        const std::vector<Vector3>& v = built.vertices();
        const std::vector<Vector3>& n = built.normals();
        const std::vector<int>& t = built.triangles();
        ASSERT_FALSE(t.empty());
        int wrong = 0;
        for (size_t i = 0; i + 2 < t.size(); i += 3)
        {
            const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            // The sum of the three normals is enough, as only the sign matters. Writing it as not
            // greater than 0 also counts faces without area and results that are not numbers.
            if (!(Vector3::Dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) > 0)) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << (shape == SplineMesh::Shape::Tube ? "tube" : "ribbon");
    }
}

TEST_F(SplineTest, PlacerSpreadsCopiesOverTheClipRange)
{
    Spline* square = Square(4);
    GameObject* prefab = GameObject::Create("arrow");
    // The template is inactive so that it does not show itself; its copies must be switched on
    // nonetheless.
    prefab->SetActive(false);
    auto* placer = GameObject::Create("arrows")->AddComponent<SplineObjectPlacer>();
    placer->SetSpline(square);
    placer->SetTemplate(prefab);
    placer->SetCount(4);
    Step();
    ASSERT_EQ(placer->objects().size(), 4u);
    EXPECT_TRUE(placer->objects()[0]->activeInHierarchy());
    const Vector3 corners[] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    // Over the whole loop the four copies stand at 0, 0.25, 0.5 and 0.75. The end is left out,
    // since a copy there would sit on top of the first.
    for (int i = 0; i < 4; ++i)
        ExpectNear(placer->objects()[static_cast<size_t>(i)]->transform()->position(), corners[i], 1e-4f,
                   "whole loop");

    placer->SetClipRange(0.125, 0.375); // half of one side to half of the next, both ends taken
    Step();
    // Part of a loop has two distinct ends, so four copies leave three gaps of 0.25 / 3. The last,
    // at 0.375, is 6 units along: past the corner at 4 and 2 up the second side.
    const double expected[] = {0.125, 0.125 + 0.25 / 3, 0.125 + 0.5 / 3, 0.375};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(placer->PercentOf(i), expected[i], 1e-9);
    ExpectNear(placer->objects()[3]->transform()->position(), {4, 0, 2}, 1e-4f, "range end");
    EXPECT_EQ(placer->objects()[0]->transform()->parent(), placer->transform());
}
} // namespace
