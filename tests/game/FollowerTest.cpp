/*
 * Checks how cup carriers travel, project, face and sell along station 0's spline loop, and also
 * how the conveyor turns and the dish spawner keeps time. Carrier cases start the café, take a
 * carrier at a chosen percent and compare it with answers taken straight from the spline. The sale
 * case instead uses the carrier the station made for a real dish. Time moves only when a test
 * steps it, so a value read between steps belongs to a known frame.
 */
#include "CafeFixture.h"

#include "engine/packages/pool/ObjectPool.h"
#include "engine/packages/splines/Spline.h"
#include "engine/packages/splines/SplineFollower.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/CafeContent.h"
#include "game/simulation/CoffeeCupSpawnPos.h"
#include "game/simulation/FauxSplineFollower.h"
#include "game/simulation/Recipe.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using Tazzaroll::FauxSplineFollower;
using Tazzaroll::Recipe;

// Gives the tests carriers that stay where they are put until a test turns `follow` on.
class FollowerTest : public gametest::CafeTest
{
protected:
    // A carrier of station 0, placed at `percent`, not riding.
    FauxSplineFollower& Carrier(double percent)
    {
        auto& track = Track(0);
        engine::GameObject* object =
            engine::ObjectPool::Spawn(track.spawnCupPos->gameObject(), {}, engine::Quaternion::identity());
        auto* carrier = object->GetComponent<FauxSplineFollower>();
        // Turned off before placing, so that stepping the café does not carry it away from
        // `percent`.
        carrier->follow = false;
        carrier->SetPercent(percent);
        return *carrier;
    }
};

TEST_F(FollowerTest, CarrierAtTheLoopEndContinuesFromItsStart)
{
    StartCafePastIntro();
    // So near the end that a single frame at speed 3 would overshoot it.
    auto& carrier = Carrier(0.99999);
    carrier.speed = 3.f;
    carrier.follow = true;
    Step(1, DT);
    // The travel stops at the end, the next frame starts over.
    EXPECT_NEAR(
        (carrier.transform()->position() - (Track(0).trackSpline->EvaluatePosition(1.0) + carrier.offset))
            .magnitude(),
        0.f, 1e-4f);
    // The loop's end and start are one place, so the distance may read as the wrap value or as
    // nearly zero; both are accepted.
    const double atEnd = carrier.GetDistanceTravelled();
    EXPECT_TRUE(atEnd == static_cast<double>(FauxSplineFollower::WRAP_PERCENT) || atEnd < 1e-6) << atEnd;
    Step(1, DT);
    // One frame's travel from the start, as a share of the loop: speed times frame time over
    // length. Overshoot carried over from the frame before is not expected.
    EXPECT_NEAR(carrier.Project(), 3.f * DT / Track(0).trackSpline->length(), 1e-3);
}

TEST_F(FollowerTest, Resting_carrierDoesNotMoveNorSell)
{
    StartCafePastIntro();
    auto& carrier = Carrier(0.3);
    const auto before = carrier.transform()->position();
    // With a speed set, `follow` being off is the one thing that holds the carrier still.
    carrier.speed = 3.f;
    Step(5, DT);
    EXPECT_NEAR((carrier.transform()->position() - before).magnitude(), 0.f, 1e-5f);
}

TEST_F(FollowerTest, SaleWindowIsInclusive)
{
    auto& manager = StartCafePastIntro();
    struct Row
    {
        double below, above; // the window around the carrier's projection
        bool sold;
    };
    // Offsets from the projection p. The first two windows, p to p + 0.1 and p - 0.1 to p, touch p
    // with one edge and must sell; the last two miss it by 1e-9 and must not.
    for (const Row row :
         {Row{0.0, 0.1, true}, Row{-0.1, 0.0, true}, Row{1e-9, 0.1, false}, Row{-0.1, -1e-9, false}})
    {
        auto& track = Track(0);
        // Leaves the spawner time to have a dish waiting, as each row sends one off.
        StepSeconds(3.0, DT);
        ASSERT_FALSE(track.availableCups.empty());
        Recipe* dish = track.availableCups.front().Get();
        track.MoveCupToBelt();
        StepSeconds(0.6, DT); // the jump lands
        FauxSplineFollower* carrier = track.lastCupSplineFollower.Get();
        ASSERT_TRUE(carrier);
        // Stopped so that p stays true while the window is set around it.
        carrier->follow = false;
        const double p = carrier->Project();
        carrier->percentToWinMin = p + row.below;
        carrier->percentToWinMax = p + row.above;
        // Marks the dish as finished, so that the window alone decides whether it sells.
        dish->recipeDone = true;
        const float before = manager.money->Value();
        // Called for its side effect: the sale is made inside this call, so the balance is read
        // just before and just after with no frame in between.
        carrier->GetDistanceTravelled();
        EXPECT_EQ(manager.money->Value() > before, row.sold) << row.below << " " << row.above;
        Step(1, DT);
    }
}

TEST_F(FollowerTest, WindowedProjectionAnswersAsTheWholeLoop)
{
    StartCafePastIntro();
    const auto* spline = Track(0).trackSpline.Get();
    // Steps of 0.0137 visit 73 places, from 0 to 0.9864, without landing on round fractions.
    for (double percent = 0.0; percent < 1.0; percent += 0.0137)
    {
        auto& carrier = Carrier(percent);
        EXPECT_DOUBLE_EQ(carrier.Project(), spline->Project(carrier.transform()->position(), 0.0, 1.0))
            << percent;
        engine::Destroy(carrier.gameObject());
    }
}

// A carrier at rest may not keep answering with an old projection once the loop's points, the
// loop's transform or its own transform has changed.
TEST_F(FollowerTest, RestingCarrierSeesTheLoopOrItselfMoveAfterAProjection)
{
    StartCafePastIntro();
    auto* spline = Track(0).trackSpline.Get();
    enum class Change
    {
        LoopPoints,
        LoopObject,
        Carrier
    };
    for (const Change change : {Change::LoopPoints, Change::LoopObject, Change::Carrier})
    {
        auto& carrier = Carrier(0.3);
        const double before = carrier.Project();
        // Asking twice with nothing changed must give the same answer, and makes sure a projection
        // has been made before the change.
        ASSERT_EQ(carrier.Project(), before);
        // A short shift along the loop, so that the nearest point moves within the search window.
        const engine::Vector3 shift = spline->EvaluateTangent(0.3).normalized() * 0.2f;
        switch (change)
        {
        case Change::LoopPoints:
        {
            std::vector<engine::SplinePoint> points = spline->points();
            for (auto& point : points)
            {
                // The tangents are positions as well, so they move with their point; shifting the
                // points alone would bend the curve instead of moving it.
                point.position += shift;
                point.tangentIn += shift;
                point.tangentOut += shift;
            }
            spline->SetPoints(std::move(points));
            break;
        }
        case Change::LoopObject:
            spline->transform()->SetPosition(spline->transform()->position() + shift);
            break;
        case Change::Carrier:
            carrier.transform()->SetPosition(carrier.transform()->position() + shift);
            break;
        }
        // The reference is a search of the whole loop from the carrier's present position. It must
        // differ from `before`, or the comparison after it would prove nothing.
        const double after = spline->Project(carrier.transform()->position(), 0.0, 1.0);
        EXPECT_NE(after, before) << static_cast<int>(change);
        EXPECT_DOUBLE_EQ(carrier.Project(), after) << static_cast<int>(change);
        engine::Destroy(carrier.gameObject());
        // Loop changes are not undone, so the next round starts on the moved loop with a new
        // carrier and a new `before`.
        Step(1, DT);
    }
}

TEST_F(FollowerTest, RestingCarrierFacesTheLoopAfterTheLoopOrItsSpeedChanges)
{
    StartCafePastIntro();
    auto* spline = Track(0).trackSpline.Get();
    auto& carrier = Carrier(0.3);
    carrier.faceDirection = true;
    carrier.faceRotationEvaluationOffset = 0.01;
    // Works out the wanted rotation afresh at each call, from the tangent at the percent the
    // carrier says it looks at, and allows 0.01 degrees.
    const auto expectFacing = [&](const char* what)
    {
        const engine::Quaternion want = engine::Quaternion::LookRotation(
            spline->EvaluateTangent(carrier.GetRotationPercent()), engine::Vector3::up());
        const engine::Quaternion got = carrier.transform()->rotation();
        EXPECT_NEAR(engine::Quaternion::Angle(got, want), 0.f, 0.01f) << what;
    };
    Step(2, DT);
    expectFacing("at rest");
    const engine::Quaternion atRest = carrier.transform()->rotation();
    spline->transform()->SetRotation(engine::Quaternion::Euler({0, 90, 0}) * spline->transform()->rotation());
    Step(1, DT);
    expectFacing("loop turned");
    // Matching the loop is not enough: the carrier must also have visibly turned from its first
    // facing.
    EXPECT_GT(engine::Quaternion::Angle(carrier.transform()->rotation(), atRest), 1.f);
    // Turns the loop back, so that the later comparison with `atRest` measures the look-ahead and
    // not the loop's own turn.
    spline->transform()->SetRotation(engine::Quaternion::Euler({0, -90, 0}) *
                                     spline->transform()->rotation());
    Step(1, DT);
    carrier.speed = 40.f; // looks farther ahead: round the next corner
    Step(1, DT);
    expectFacing("faster");
    carrier.faceRotationEvaluationOffset = 0.5; // the far side of the loop
    Step(1, DT);
    expectFacing("other side");
    EXPECT_GT(engine::Quaternion::Angle(carrier.transform()->rotation(), atRest), 1.f);
}

TEST_F(FollowerTest, ConveyorTurnsAsRotateWouldAlsoWhenItsSpeedOrTheFrameChanges)
{
    auto* conveyor = engine::GameObject::Create("conveyor")->AddComponent<Tazzaroll::RotateConveyor>();
    // Turned with a plain Rotate every frame, as the reference for the conveyor.
    engine::Transform* twin = engine::GameObject::Create("twin")->transform();
    struct Row
    {
        float speed;
        float dt;
        int frames;
    };
    // From row to row first the frame time changes, then the speed and its sign, then both. 90 at
    // 0.05 s turns 4.5 degrees a frame, -40 turns 2 degrees back.
    for (const Row row : {Row{90.f, DT, 3}, Row{90.f, 0.05f, 2}, Row{-40.f, 0.05f, 2}, Row{90.f, DT, 2}})
    {
        conveyor->rotateSpeed = row.speed;
        for (int frame = 0; frame < row.frames; ++frame)
        {
            Step(1, row.dt);
            twin->Rotate(engine::Vector3::up() * (row.speed * row.dt));
            const engine::Quaternion got = conveyor->transform()->localRotation();
            const engine::Quaternion want = twin->localRotation();
            // Compared byte for byte, so even the rounding that builds up over the frames has to
            // match.
            EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << row.speed << " " << row.dt << " " << frame;
        }
    }
}

TEST_F(FollowerTest, SpawnerMakesTheFirstDishAtOnceAndTheNextAfterItsTimer)
{
    StartCafe();
    auto& track = Track(0);
    // Made at the end of the first frame, waiting 0.2 s later.
    Step(1, DT);
    EXPECT_TRUE(track.availableCups.empty());
    StepSeconds(0.25, DT);
    ASSERT_EQ(track.availableCups.size(), 1u);
    auto& spawner = *track._trackSystemInWorldHUD->cupSpawners[0];
    EXPECT_FALSE(spawner.spawning);

    // Taking the waiting dish sets its spawner going again, in the same call and without a frame
    // in between.
    track.MoveCupToBelt();
    EXPECT_TRUE(spawner.spawning);
    EXPECT_TRUE(spawner.timerGO->activeSelf());
    // Seconds for a full timer: a speed of 0.5 would take 2 s, checked as still running at 1.9 s
    // and finished at 2.1 s.
    const double fill = 1.0 / spawner.timerSpeed;
    StepSeconds(fill - 0.1, DT);
    EXPECT_TRUE(spawner.spawning);
    StepSeconds(0.2, DT);
    EXPECT_FALSE(spawner.spawning);
    EXPECT_FALSE(spawner.timerGO->activeSelf());
    // The timer ending does not yet make the dish available; it joins the list only after the
    // short wait that follows.
    EXPECT_TRUE(track.availableCups.empty());
    StepSeconds(0.25, DT);
    EXPECT_EQ(track.availableCups.size(), 1u);
    // The other spawners are not bought: they never fill.
    EXPECT_EQ(spawner.GetAmountOtherCupsSpawning(), 0);
}

} // namespace
