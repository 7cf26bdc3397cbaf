/*
 * Runs a started café's belt and checks when a dish is placed on it, where it lands, and how fast
 * the belt and the dish spawners run. Some tests go through simulated touches and frame steps, so
 * the belt's own input handling decides. Others write the belt's fields and call its methods
 * directly, which takes press timing out of the result. A belt test starts the café first and only
 * then takes the track, because the track belongs to that run. Saved preferences outlive a café
 * and carry levels from one to the next.
 */
#include "CafeFixture.h"

#include "engine/input/InputSimulator.h"
#include "engine/packages/splines/Spline.h"
#include "engine/packages/splines/SplineFollower.h"
#include "game/progression/SkillsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/CafeContent.h"
#include "game/simulation/CoffeeCupSpawnPos.h"
#include "game/simulation/FauxSplineFollower.h"

#include <gtest/gtest.h>

namespace
{
using Tazzaroll::FauxSplineFollower;
using Tazzaroll::SkillsManager;
using Tazzaroll::TrackSystem;

class BeltTest : public gametest::CafeTest
{
protected:
    // A hundredth of a second per frame, fine enough to land on either side of the 0.1 s speed-up
    // threshold and to tell a 0.15 s press from a 0.25 s one.
    static constexpr float FINE_DT = 0.01f;

    // Past the intro, with dishes waiting at station 0.
    TrackSystem& ReadyBelt()
    {
        StartCafePastIntro();
        return Track(0);
    }

    // Counts the followers now riding the loop; a refused press leaves the number unchanged.
    size_t Placed(TrackSystem& track) { return track._splineFollowersActive.size(); }
    engine::InputSimulator finger;
};

TEST_F(BeltTest, ShortPressPlacesLongPressOnlySpeedsUp)
{
    struct Row
    {
        float seconds;
        bool placed;
    };
    for (const Row row : {Row{0.15f, true}, Row{0.25f, false}, Row{0.05f, true}})
    {
        // The café starts afresh for each row, so the count checked below is 0 or 1 and carries
        // nothing over from the row before.
        auto& track = ReadyBelt();
        ASSERT_FALSE(track.availableCups.empty());
        finger.Press({5.f, 5.f});
        Step(1, FINE_DT);
        bool spedUp = false;
        // The half-step margin keeps float rounding from adding or dropping a frame: 0.15 s gives
        // 15 steps, the last with held near 0.14. The step just after the press comes on top of
        // these.
        for (float held = 0.f; held < row.seconds - FINE_DT / 2; held += FINE_DT)
        {
            Step(1, FINE_DT);
            // The belt speeds up after 0.1 s of pressing.
            if (track.speedingTrackUp && !spedUp)
            {
                spedUp = true;
                EXPECT_GT(track.timeHeld, 0.1f) << row.seconds;
            }
        }
        // Speeding up and placing overlap: the 0.15 s press speeds the belt up and still places a
        // dish, 0.05 s only places, and 0.25 s only speeds up.
        EXPECT_EQ(spedUp, row.seconds > 0.1f) << row.seconds;
        finger.Release();
        Step(2, FINE_DT);
        EXPECT_FALSE(track.speedingTrackUp) << row.seconds;
        EXPECT_EQ(Placed(track), row.placed ? 1u : 0u) << row.seconds;
        EXPECT_FLOAT_EQ(track.timeHeld, 0.f);
    }
}

TEST_F(BeltTest, ReleaseSlowsDownAlsoWithoutControls)
{
    auto& track = ReadyBelt();
    finger.Press({5.f, 5.f});
    Step(20, FINE_DT);
    ASSERT_TRUE(track.speedingTrackUp);
    // Controls go off while the finger is still down, so the release is handled without them and
    // must still end the speed-up.
    Tazzaroll::GameManagerInGame::instance->controlsActive = false;
    finger.Release();
    Step(2, FINE_DT);
    EXPECT_FALSE(track.speedingTrackUp);
    EXPECT_EQ(Placed(track), 0u);
}

TEST_F(BeltTest, SpeedsFollowTheSkillTheHoldAndTheBooster)
{
    auto& track = ReadyBelt();
    auto& skill = *SkillsManager::instance->beltSpeed;
    struct Row
    {
        int level;
        bool held;
        bool boosted;
        // The factor is the speed in use divided by the first level's 1.5: level 3 gives 3 / 1.5 =
        // 2, a hold at level 1 gives 3 / 1.5 = 2, and the booster gives 7.5 / 1.5 = 5. With the
        // booster on, all three speeds are equal, so holding adds nothing.
        float normal, spedUp, fastest, factor;
    };
    // Belt skill 1.5 + 0.75 per level; factor 0.5 * (level + 1).
    const Row rows[] = {
        {1, false, false, 1.5f, 3.f, 7.5f, 1.f}, {1, true, false, 1.5f, 3.f, 7.5f, 2.f},
        {3, false, false, 3.f, 6.f, 15.f, 2.f},  {1, false, true, 7.5f, 7.5f, 7.5f, 5.f},
        {1, true, true, 7.5f, 7.5f, 7.5f, 5.f},
    };
    for (const Row& row : rows)
    {
        skill.currentLevel = row.level;
        track.speedingTrackUp = row.held;
        track.rvSpeedBoosted = row.boosted;
        // No frame runs between setting the flags and this call, so input handling cannot reset
        // them first.
        track.SetBeltSpeed();
        EXPECT_FLOAT_EQ(track.speedWhileNormal, row.normal) << row.level << row.held << row.boosted;
        EXPECT_FLOAT_EQ(track.speedWhileSpedUp, row.spedUp) << row.level << row.held << row.boosted;
        EXPECT_FLOAT_EQ(track.speedWhileBoosted, row.fastest) << row.level << row.held << row.boosted;
        EXPECT_FLOAT_EQ(track.currentTrackSpeed, row.factor) << row.level << row.held << row.boosted;
    }
}

// A station without a skills manager runs its belt as the skill's first level does: a dish
// tapped on moves along the loop.
TEST_F(BeltTest, WithoutASkillsManagerTheBeltRunsAtTheFirstSkillLevel)
{
    auto& track = ReadyBelt();
    SkillsManager::instance = nullptr;
    track.SetBeltSpeed();
    EXPECT_FLOAT_EQ(track.speedWhileNormal, 1.5f);
    finger.Tap({5.f, 5.f});
    Step(3, FINE_DT);
    ASSERT_EQ(Placed(track), 1u);
    FauxSplineFollower& carrier = *track._splineFollowersActive.front();
    EXPECT_FLOAT_EQ(carrier.speed, 1.5f);
    // It rides once the dish has landed on it.
    const double from = carrier.Project();
    Step(150, FINE_DT);
    // Positions are fractions of the loop, so this comparison holds only while the dish does not
    // pass the loop's start during the 1.5 s.
    EXPECT_GT(carrier.Project(), from);
}

TEST_F(BeltTest, GapBehindTheLastDishWrapsOverTheLoopStart)
{
    auto& track = ReadyBelt();
    const double length = track.trackSpline->length();
    struct Row
    {
        bool byDistance;
        double last;
        double expected;
    };
    // On a loop 20 units long, the 1.2 unit gap is 0.06 of it: a last dish at 0.02 puts the next
    // at 0.96, and one at 0.5 puts it at 0.44. By percentage, 0.02 - 0.07 wraps to 0.95.
    const Row rows[] = {
        {false, 0.02, 0.95},
        // 0.02 of the loop is travelled back to its start, the rest back from its end.
        {true, 0.02, 1.0 - (1.2 - 0.02 * length) / length},
        {true, 0.5, 0.5 - 1.2 / length},
    };
    for (const Row& row : rows)
    {
        track.useDistanceInsteadOfPercentBetweenCups = row.byDistance;
        track.percentDifferenceBetweenCups = 0.07;
        StepSeconds(3.0, DT); // a dish waits again
        ASSERT_FALSE(track.availableCups.empty());
        track.CalculatePosition(row.last);
        EXPECT_NEAR(track.lastCupSplineFollower->Project(), row.expected, 2e-3) << row.byDistance << row.last;
    }
}

TEST_F(BeltTest, PlacementFollowsTheLastDishPosition)
{
    auto& track = ReadyBelt();
    const double spawn = track.spawnCupPos->percent();
    // Nothing placed yet: the spawn point.
    track.MoveCupToBelt();
    ASSERT_TRUE(track.lastCupSplineFollower);
    EXPECT_NEAR(track.lastCupSplineFollower->Project(), spawn, 1e-3);

    struct Row
    {
        double last;
        bool placed;
        double expected; // < 0: at the spawn point
    };
    const double gap = 1.2 / track.trackSpline->length();
    // With a 20 unit loop the gap is 0.06, so the first row expects 0.99 and the second 0.04.
    // Refused rows never read their expected value.
    const Row rows[] = {
        {0.05, true, 1.05 - gap}, // range 1: behind the last dish, over the loop's start
        {0.10, true, 0.10 - gap}, // range 2, not ignored
        {0.50, true, -1},         // room enough: the spawn point
        {0.97, false, 0},         // too close behind the spawn point
        {0.005, false, 0},
    };
    for (const Row& row : rows)
    {
        StepSeconds(3.0, DT);
        ASSERT_FALSE(track.availableCups.empty());
        FauxSplineFollower* last = track.lastCupSplineFollower.Get();
        ASSERT_TRUE(last);
        // Stops the belt from carrying this dish on, so it stays at the position the row sets.
        last->follow = false;
        last->SetPercent(row.last);
        track.MoveCupToBelt();
        if (!row.placed)
        {
            // A refusal shows as the last follower being the same object as before; a placement
            // replaces it.
            EXPECT_EQ(track.lastCupSplineFollower.Get(), last) << row.last;
            continue;
        }
        ASSERT_NE(track.lastCupSplineFollower.Get(), last) << row.last;
        EXPECT_NEAR(track.lastCupSplineFollower->Project(), row.expected == -1 ? spawn : row.expected, 2e-3)
            << row.last;
    }
}

TEST_F(BeltTest, CupSpawnUpgradesAddToTheAuthoredSpeedOnce)
{
    auto& manager = StartCafePastIntro();
    auto& spawner = *Track(0)._trackSystemInWorldHUD->cupSpawners[0];
    const float authored = manager.content->station.timerSpeed;
    EXPECT_FLOAT_EQ(spawner.timerSpeed, authored);
    // The second pass must give authored + 0.16, not authored + 0.24, which shows that each
    // upgrade starts from the authored speed and not from the current one.
    for (int k = 1; k <= 2; ++k)
    {
        Prefs().SetInt("New Cup Speed0 Level 0", k);
        manager.UpgradeCupSpawns();
        EXPECT_FLOAT_EQ(spawner.timerSpeed, authored + 0.08f * static_cast<float>(k));
    }
    // The same after the café is built again.
    StartCafe();
    Step(2, DT);
    // The spawner is looked up again because the earlier reference belongs to the previous café.
    EXPECT_FLOAT_EQ(Track(0)._trackSystemInWorldHUD->cupSpawners[0]->timerSpeed, authored + 0.16f);
}

TEST_F(BeltTest, StationLevelPastTheTablesUsesTheirLastEntry)
{
    // Stored before the café starts, so the station is built with this level. The level itself
    // stays 14; only the price lookup falls back to the table's end.
    Prefs().SetInt("Station Level0 Level 0", 14);
    StartCafePastIntro();
    auto& track = Track(0);
    EXPECT_EQ(track.stationLevel, 14);
    ASSERT_FALSE(track.availableCups.empty());
    EXPECT_FLOAT_EQ(track.availableCups.front()->price, track.basePricePerStationUpgradeLevel->back());
}

} // namespace
