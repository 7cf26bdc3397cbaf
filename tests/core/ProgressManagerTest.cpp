/*
 * Drives the progress manager through the game core access, as game code would, on top of a real
 * save store. Starting, completing, failing or quitting a stage sends a progress event to a sink,
 * and the first three also raise game core events; the fixture records both kinds. Time is moved
 * by hand on the test clock, so play times come out exact. Several tests restart in the middle to
 * see which values were saved and are read back.
 */
#include "SaveStoreFixture.h"

#include "core/facade/CoreAccess.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/progress/ProgressManager.h"
#include "core/save/buckets/BucketGameCore.h"
#include "core/save/project/BucketGameplaySubmodule.h"
#include "core/stats/UseStatsManager.h"
#include "support/LogCapture.h"

#include <string>
#include <vector>

namespace
{

using VTCore::BucketGameCore;
using VTCore::UseStatsManager;
using VTCore::Zirodadu;
using VTGameCore::ProgressManager;
using VTGameCore::Events::GameCoreEvents;
using State = ProgressManager::ProgressState;

// A frame rate of 42 cannot be mistaken for a default, so an event that carries it must have asked
// this object.
class SteadyFrameRate : public VTCore::LowEndDeviceTests
{
public:
    void DoOnApplicationPause(bool) override {}
    float GetDownloadSpeed() const override { return 0.f; }
    float GetAverageFPSPerStage() const override { return 42.f; }
    int GetAvailableDiskSpaceInMB() const override { return 0; }
    int GetAvailableRAMSpaceInMB() const override { return 0; }
};

// The game core as the boot sequence builds it: store, use statistics, core access, progress.
class ProgressTest : public savetest::SaveStoreTest
{
protected:
    void Boot() override
    {
        SaveStoreTest::Boot();
        UseStatsManager::SetLowEndDeviceTestsFactory([] { return std::make_unique<SteadyFrameRate>(); });
        m_stats = std::make_unique<UseStatsManager>();
        m_stats->Initialise(m_save.get());
        Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, m_stats.get(), nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr);
        // The progress manager comes after the store, the statistics and the core access it works
        // with, and is then published through the game core access.
        m_progress = std::make_unique<ProgressManager>();
        Zirodadu::InitialiseGameCoreZirodadu(nullptr, m_progress.get(), nullptr);
        // The sink and the handlers below capture the fixture and append to its lists. The fixture
        // does not clear these lists on a restart, so events from before and after it end up in
        // one sequence.
        ProgressManager::SetLevelProgressEventSink([this](const ProgressManager::LevelProgressEvent& event)
                                                   { m_events.push_back(event); });
        for (auto [event, name] : {std::pair{&GameCoreEvents::GameStageStarted, "started"},
                                   {&GameCoreEvents::GameStageCompleted, "stage completed"},
                                   {&GameCoreEvents::LevelCompleted, "level completed"},
                                   {&GameCoreEvents::GameStageFailed, "failed"}})
            event->Add([this, name = std::string(name)] { m_raised.push_back(name); });
    }
    // Reverse order of Boot: the statistics manager was given the store and must go before it.
    void ShutDown() override
    {
        m_progress.reset();
        m_stats.reset();
        SaveStoreTest::ShutDown();
    }

    Zirodadu::GameCoreAccess::ProgressManagerAccess& Progress()
    {
        return *Zirodadu::GameCore()->ProgressManager();
    }
    // Moves the clock without stepping a frame; play time is measured from the clock alone.
    void Wait(double seconds) { m_clock.Advance(seconds); }

    std::unique_ptr<UseStatsManager> m_stats;
    std::unique_ptr<ProgressManager> m_progress;
    std::vector<ProgressManager::LevelProgressEvent> m_events;
    std::vector<std::string> m_raised;
};

TEST_F(ProgressTest, CompletingTheLastStageOfALevelMovesToTheNextLevel)
{
    Progress().OverrideLevel(2);
    Progress().OverrideStage(2);
    // -1 stands for the manager's current index, for the stage as well as the level.
    Progress().StartStage(-1, -1, "");
    Wait(4);
    // The first argument is the number of stages in the level. Stage 2 is the last of 3 (0 to 2),
    // so the stage wraps to 0, the level goes from 2 to 3, and the result is true.
    EXPECT_TRUE(Progress().CompleteStage(3, 100, -1, ""));
    EXPECT_EQ(Progress().GetCurrentStage(), 0);
    EXPECT_EQ(Progress().GetCurrentLevel(), 3);
    EXPECT_EQ(m_raised, (std::vector<std::string>{"started", "stage completed", "level completed"}));
    // Finishing the level raises its own game core event but sends no third progress event.
    ASSERT_EQ(m_events.size(), 2u);
    EXPECT_EQ(m_events[0].state, State::START);
    EXPECT_EQ(m_events[0].level, 2);
    EXPECT_EQ(m_events[0].stage, 2);
    EXPECT_EQ(m_events[0].frameRate, 0.f);
    EXPECT_EQ(m_events[1].state, State::COMPLETE);
    EXPECT_EQ(m_events[1].level, 2); // the level before the change
    EXPECT_EQ(m_events[1].stage, 2);
    EXPECT_EQ(m_events[1].playTime, 4'000);
    EXPECT_EQ(m_events[1].frameRate, 42.f);

    Restart();
    EXPECT_EQ(Progress().GetCurrentLevel(), 3);
    EXPECT_EQ(Progress().GetCurrentStage(), 0);
    // The last active pair is the one saved at the start of the stage, not the pair after the
    // move.
    EXPECT_EQ(Progress().GetLastActiveLevel(), 2);
    EXPECT_EQ(Progress().GetLastActiveStage(), 2);
}

TEST_F(ProgressTest, WithoutALevelSizeOnlyTheStageMovesAndAFailureMovesNothing)
{
    Progress().StartStage(-1, -1, "");
    // A level size of 0 or less means that the size is unknown: the stage goes from 0 to 1 to 2
    // and no level is ever completed.
    EXPECT_FALSE(Progress().CompleteStage(0, 0, -1, ""));
    EXPECT_FALSE(Progress().CompleteStage(-4, 0, -1, ""));
    EXPECT_EQ(Progress().GetCurrentStage(), 2);
    EXPECT_EQ(Progress().GetCurrentLevel(), 0);
    // Stage 7 goes into the event only; the manager's own stage stays at 2.
    Progress().FailStage(0, 7, "");
    EXPECT_EQ(Progress().GetCurrentStage(), 2);
    EXPECT_EQ(m_raised,
              (std::vector<std::string>{"started", "stage completed", "stage completed", "failed"}));
    EXPECT_EQ(m_events.back().state, State::FAIL);
    EXPECT_EQ(m_events.back().stage, 7);
    EXPECT_EQ(m_events.back().frameRate, 42.f);
}

TEST_F(ProgressTest, StartingReportsTheGivenOrCurrentIndicesAndRemembersTheCurrentOnes)
{
    Progress().OverrideLevel(4);
    Progress().OverrideStage(1);
    // The stage comes first and the level second, the reverse of the order in which the access
    // sets them above.
    Progress().StartStage(5, 7, "");
    EXPECT_EQ(m_events.back().level, 7);
    EXPECT_EQ(m_events.back().stage, 5);
    EXPECT_EQ(Progress().GetLastActiveLevel(), 4);
    EXPECT_EQ(Progress().GetLastActiveStage(), 1); // the manager's stage, not the one passed
    Progress().StartStage(-1, -3, "");
    EXPECT_EQ(m_events.back().level, 4);
    EXPECT_EQ(m_events.back().stage, 1);
    Progress().QuitStage(0, -1, "");
    EXPECT_EQ(m_events.back().state, State::QUIT);
    EXPECT_EQ(m_events.back().playTime, 0);
}

TEST_F(ProgressTest, PlayTimeLeavesOutPausesAndAddsFullScreenAds)
{
    Progress().StartStage(-1, -1, "");
    Wait(5);
    m_progress->DoOnApplicationPause(true); // an interstitial takes the focus
    Wait(30);
    m_progress->DoOnApplicationPause(false);
    // The 30 s of the advertisement fell into a pause and were left out of the play time; this
    // event reports them in milliseconds so they can be added back.
    UseStatsManager::OnAdDisplayedDurationEvent.Raise(30'000);
    Wait(2);
    m_progress->DoOnApplicationPause(true); // a background period of 10 s
    // 5 s before the advertisement and 2 s after it. Both times are written on pause, so they
    // survive if the app is ended in the background.
    EXPECT_EQ(m_save->GetLong(BucketGameCore::CURRENT_LEVEL_DURATION, "", 0), 7'000);
    EXPECT_EQ(m_save->GetLong(BucketGameCore::CURRENT_LEVEL_AD_WATCHED_DURATION, "", 0), 30'000);
    Wait(10);
    m_progress->DoOnApplicationPause(false);
    Wait(1);
    Progress().CompleteStage(0, 0, -1, "");
    EXPECT_EQ(m_events.back().adTime, 30'000);
    // 5 + 2 + 1 s of play, without the 10 s in the background, plus the 30 s of advertisement.
    EXPECT_EQ(m_events.back().playTime, 8'000 + 30'000);

    // The next start after a completion clears the level's stored times; a quit keeps them.
    Progress().StartStage(-1, -1, "");
    // The default of -1 tells a stored 0 from a missing value.
    EXPECT_EQ(m_save->GetLong(BucketGameCore::CURRENT_LEVEL_DURATION, "", -1), 0);
    Wait(3);
    m_progress->DoOnApplicationPause(true);
    Progress().QuitStage(0, -1, "");
    Restart();
    Progress().StartStage(-1, -1, "");
    Wait(2);
    Progress().FailStage(0, -1, "");
    // The 3 s saved before the quit and the 2 s after the restart belong to one attempt.
    EXPECT_EQ(m_events.back().playTime, 5'000);
    // A failure sets this flag too, so it marks an attempt that has ended, not a success.
    EXPECT_TRUE(m_save->GetBool(BucketGameCore::LAST_STAGE_COMPLETED, "", false));
}

TEST_F(ProgressTest, CountsAttemptsPerLevelId)
{
    testsupport::LogCapture log;
    Progress().StartStage(-1, -1, "cafe-1");
    Progress().StartStage(-1, -1, "cafe-1");
    // Quitting reports the count of the running attempt, still 1; only a start raises it.
    Progress().QuitStage(0, -1, "cafe-1");
    Progress().StartStage(-1, -1, "");
    ASSERT_EQ(m_events.size(), 4u);
    EXPECT_EQ(m_events[0].attemptCount, 0);
    EXPECT_EQ(m_events[1].attemptCount, 1);
    EXPECT_EQ(m_events[2].attemptCount, 1);
    EXPECT_EQ(m_events[2].levelId, "cafe-1");
    EXPECT_EQ(m_events[3].attemptCount, 0);
    EXPECT_EQ(m_events[3].levelId, "");
    EXPECT_TRUE(log.Contains("Level progress event: level 0, stage 0, QUIT, level id cafe-1",
                             engine::LogLevel::Debug));

    // Another level starts from 0, and going back continues the count.
    Progress().StartStage(-1, -1, "cafe-2");
    Progress().StartStage(-1, -1, "cafe-1");
    EXPECT_EQ(m_events[4].attemptCount, 0);
    // The starts with an empty id and with "cafe-2" in between do not disturb the count of
    // "cafe-1": 0, 1, then 2.
    EXPECT_EQ(m_events[5].attemptCount, 2);
    Restart();
    EXPECT_EQ(m_stats->LevelClientId, "cafe-1");
    EXPECT_EQ(m_stats->LevelAttemptCount, 2);
}

TEST_F(ProgressTest, AnOlderStoredLevelAboveTheIndexReplacesIt)
{
    // The managers are shut down first, so the preferences are emptied and rewritten with none of
    // them alive; the next Boot then reads the prepared values.
    ShutDown();
    Prefs().DeleteAll();
    VTCore::VariantTable core;
    core.Set(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, VTCore::Variant(2));
    Prefs().SetString("BUCKET_GAME_CORE", *VTCore::JsonSerializer::JsonEncode(VTCore::Variant(core)));
    // The older key holds 5 against the 2 in the bucket, and the larger value becomes the current
    // level.
    Prefs().SetInt(Tazzaroll::BucketGameplaySubmodule::PROGRESS_MANAGER_LEVEL, 5);
    RestartEngine();
    Boot();
    EXPECT_EQ(Progress().GetCurrentLevel(), 5);
}

TEST(ProgressAccessTest, AnswersNeutrallyWithoutItsManager)
{
    // Without a manager the access ignores a start and answers false or 0, so callers need no null
    // check of their own.
    Zirodadu::GameCoreAccess::ProgressManagerAccess access(nullptr);
    access.StartStage(0, 0, "x");
    EXPECT_FALSE(access.CompleteStage(1, 0, 0, "x"));
    EXPECT_EQ(access.GetCurrentLevel(), 0);
    EXPECT_EQ(access.GetLastActiveStage(), 0);
}

} // namespace
