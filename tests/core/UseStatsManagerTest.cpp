/*
 * Moves a hand-driven device clock past a UseStatsManager while sending it focus, ad and play
 * notices, then checks its getters and the keys it leaves in the save store. The fixture builds a
 * new manager over the store at boot, so a Restart separates what is persisted from what lives in
 * memory. Session values depend on an analytics id that the tests change at will, and ad values on
 * the order started, focus lost, focus regained, completed. The last cases run a separate manager,
 * once with fake device measurements and once without a store.
 */
#include "SaveStoreFixture.h"
#include "ads/AdType.h"

#include "core/events/CoreEvents.h"
#include "core/save/buckets/BucketGameCore.h"
#include "core/save/buckets/BucketUseStats.h"
#include "core/stats/UseStatsManager.h"
#include "core/time/TimeUtils.h"
#include "core/utils/Application.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace
{

using VTCore::BucketUseStats;
using VTCore::TimeEvent;
using VTCore::TimeEventType;
using VTCore::UseStatsManager;

class UseStatsTest : public savetest::SaveStoreTest
{
protected:
    // The base boot comes first because Initialise needs the store it provides. By the first
    // test's numbers, one boot is already counted when this returns.
    void Boot() override
    {
        SaveStoreTest::Boot();
        // The source is asked for the id when the manager wants it, so a test changes the session
        // just by assigning m_sessionId. It is in place before the manager is initialised.
        UseStatsManager::SetAnalyticsSessionIdSource([this] { return m_sessionId; });
        m_stats = std::make_unique<UseStatsManager>();
        m_stats->Initialise(m_save.get());
    }
    void ShutDown() override
    {
        // The manager holds a raw pointer into the store, so it has to go before the base class
        // shuts the store down.
        m_stats.reset();
        SaveStoreTest::ShutDown();
    }
    void TearDown() override
    {
        SaveStoreTest::TearDown();
        // The version is process-wide state and one test raises it; without this, later tests that
        // expect 1.9.1.1120 would depend on the running order.
        VTCore::Application::SetApplicationVersion(VTCore::Application::BUILD_VERSION);
    }

    // Moves the device clock; the use statistics read epoch time only.
    void Wait(double seconds) { m_clock.Advance(seconds); }
    // Focus is the inverse of the pause flag: gaining focus is sent as pause = false.
    void Focus(bool focused) { m_stats->DoOnApplicationPause(!focused); }
    std::int64_t Now() const { return m_clock.NowMilliseconds(); }
    // The -1 default tells an absent key from a stored zero.
    std::int64_t StoredLong(const char* key) const { return m_save->GetLong(key, "", -1); }

    std::unique_ptr<UseStatsManager> m_stats;
    std::string m_sessionId = "session-1";
};

TEST_F(UseStatsTest, CountsBootsAndSessionsPerInstallAndPerVersion)
{
    // The clock stands still between Wait calls, so this equals the moment taken during Boot.
    const std::int64_t installed = Now();
    EXPECT_EQ(m_stats->GetInstallTime(), installed);
    EXPECT_EQ(m_stats->GetNumberOfBoots(), 1);
    // The boot that first sees a version is not counted for it: one boot in all, zero for this
    // version. The second boot under the same version makes it 2 and 1.
    EXPECT_EQ(m_stats->GetNumberOfBootsThisVersion(), 0);
    EXPECT_EQ(m_save->GetString(BucketUseStats::CURRENT_INSTALL_VERSION, "", ""), "1.9.1.1120");
    EXPECT_EQ(m_save->GetString(BucketUseStats::ORIGINAL_INSTALL_VERSION, "", ""), "1.9.1.1120");
    // Booting alone opens no session; the first focus does.
    EXPECT_EQ(m_stats->GetNumberOfSessions(), 0);
    Focus(true);
    EXPECT_EQ(m_stats->GetNumberOfSessions(), 1);
    EXPECT_TRUE(m_stats->GetEventsTimeline().empty()); // the first focus ends no background period
    EXPECT_FALSE(m_stats->GetHasBeenUpdated());

    Wait(60);
    Restart();
    Focus(true);
    EXPECT_EQ(m_stats->GetNumberOfBoots(), 2);
    EXPECT_EQ(m_stats->GetNumberOfBootsThisVersion(), 1);
    EXPECT_EQ(m_stats->GetNumberOfSessions(), 2);
    EXPECT_EQ(m_stats->GetNumberOfSessionsThisVersion(), 2);
    EXPECT_EQ(m_stats->GetInstallTime(), installed);
    // The install time is kept across the restart, so the 60 s waited before it show up here as
    // 60,000 ms.
    EXPECT_EQ(m_stats->GetTimeSinceInstallTime(), 60'000);

    // The version has to change before the restart, because the boot is where the stored version
    // is compared with the running one.
    VTCore::Application::SetApplicationVersion("1.9.2.1200");
    Restart();
    EXPECT_EQ(m_stats->GetNumberOfBoots(), 3);
    EXPECT_EQ(m_stats->GetNumberOfBootsThisVersion(), 0);
    // A new version zeroes the per-version counters but leaves the totals: sessions go from 2 and
    // 2 to 2 overall and 0 for this version.
    EXPECT_EQ(m_stats->GetNumberOfSessionsThisVersion(), 0);
    EXPECT_EQ(m_stats->GetNumberOfSessions(), 2);
    EXPECT_TRUE(m_stats->GetHasBeenUpdated());
    EXPECT_EQ(m_save->GetString(BucketUseStats::CURRENT_INSTALL_VERSION, "", ""), "1.9.2.1200");
    // An update moves only the current version; the original one stays as first written.
    EXPECT_EQ(m_save->GetString(BucketUseStats::ORIGINAL_INSTALL_VERSION, "", ""), "1.9.1.1120");
    EXPECT_EQ(m_stats->GetInstallTime(), installed);
}

TEST_F(UseStatsTest, ABackgroundPeriodIsAPauseAndOnlyBackgroundNoticesStoreForegroundTime)
{
    Focus(true);
    Wait(5);
    // Losing focus is what writes the finish time and the foreground time so far, here 5 s.
    Focus(false);
    EXPECT_EQ(StoredLong(BucketUseStats::STATS_SESSION_FINISHED_TIME_STAMP), Now());
    EXPECT_EQ(StoredLong(BucketUseStats::ACCUMULATIVE_SESSION_TIME), 5'000);
    const std::int64_t pausedAt = Now();
    Wait(10);
    EXPECT_EQ(m_stats->GetAccumulativeSessionTime(), 5'000); // the background does not count
    Focus(true);
    // The id is still session-1, so this check resets nothing and the timeline below survives it.
    EXPECT_FALSE(m_stats->CheckSessionIDChanged());
    EXPECT_EQ(m_stats->GetEventsTimeline(),
              (std::vector<TimeEvent>{{pausedAt, pausedAt + 10'000, TimeEventType::PAUSE}}));
    // Coming back to the foreground counts a session even though the analytics id is unchanged.
    // The two notions of session are separate.
    EXPECT_EQ(m_stats->GetNumberOfSessions(), 2);
    EXPECT_EQ(m_stats->GetSessionStartTime(), Now());
    Wait(3);
    // Gameplay adds up over both foreground stretches, 5 s + 3 s = 8 s, while the session start
    // moved to the second focus and so gives only 3 s.
    EXPECT_EQ(m_stats->GetSessionGameplayDuration(), 8'000);
    EXPECT_EQ(m_stats->GetTimeSinceSessionStartTime(), 3'000);
    EXPECT_EQ(m_stats->GetAccumulativeSessionTime(), 8'000);
    EXPECT_EQ(m_stats->GetAccumulativeSessionTimeSeconds(), 8);

    // Ended while in the foreground: the 3 s since the last background notice are lost.
    Restart();
    EXPECT_EQ(StoredLong(BucketUseStats::ACCUMULATIVE_SESSION_TIME), 5'000);
}

TEST_F(UseStatsTest, AFullScreenAdStopsThePlayClockAndIsNoPause)
{
    std::vector<std::int64_t> durations;
    UseStatsManager::OnAdDisplayedDurationEvent.Add([&](std::int64_t ms) { durations.push_back(ms); });
    Focus(true);
    Wait(5);
    const std::int64_t adStart = Now();
    // The ad notice comes before the focus loss. That order lets the manager treat the following
    // background stretch as part of the ad and add no PAUSE entry.
    m_stats->HandleAdStartedEvent("provider");
    Focus(false); // the ad takes the focus
    Wait(30);
    Focus(true);
    m_stats->HandleAdCompletedEvent(VTAds::AdType::INTERSTITIAL);
    Wait(2);

    EXPECT_EQ(durations, (std::vector<std::int64_t>{30'000}));
    EXPECT_EQ(m_stats->GetEventsTimeline(),
              (std::vector<TimeEvent>{{adStart, adStart + 30'000, TimeEventType::INTERSTITIAL}}));
    // Regaining focus after the ad still counts a session, as it does after a pause.
    EXPECT_EQ(m_stats->GetNumberOfSessions(), 2);
    // Play time is the 5 s before and the 2 s after the ad. With the 30 s of the ad, the total
    // below is 37 s.
    EXPECT_EQ(m_stats->GetSessionGameplayDuration(), 7'000);
    EXPECT_EQ(m_stats->GetSessionAdWatchedDuration(), 30'000);
    EXPECT_EQ(m_stats->GetSessionInterstitialAdWatchedDuration(), 30'000);
    EXPECT_EQ(m_stats->GetTotalSessionDuration(), 37'000);

    // A rewarded video goes to its own total; other ad types add no timeline entry.
    m_stats->HandleAdStartedEvent("provider");
    // No focus change this time: the duration comes from the two ad notices alone.
    Wait(15);
    m_stats->HandleAdCompletedEvent(VTAds::AdType::REWARD);
    m_stats->HandleAdStartedEvent("provider");
    Wait(1);
    m_stats->HandleAdCompletedEvent(VTAds::AdType::BANNER);
    EXPECT_EQ(m_stats->GetSessionRewardAdWatchedDuration(), 15'000);
    // All three ads count here, 30 + 15 + 1 = 46 s, although the banner leaves the timeline at two
    // entries.
    EXPECT_EQ(m_stats->GetSessionAdWatchedDuration(), 46'000);
    EXPECT_EQ(m_stats->GetEventsTimeline().size(), 2u);
    EXPECT_EQ(m_stats->GetEventsTimeline().back().type, TimeEventType::REWARD);
    EXPECT_EQ(durations.back(), 1'000);
}

TEST_F(UseStatsTest, ANewAnalyticsSessionResetsTheSessionValues)
{
    std::vector<std::int64_t> durations;
    UseStatsManager::OnAdDisplayedDurationEvent.Add([&](std::int64_t ms) { durations.push_back(ms); });
    Focus(true);
    m_stats->HandleAdStartedEvent("provider");
    Wait(20);
    // The id changes while the ad is still showing, so the completion notice is the first one to
    // meet the new session.
    m_sessionId = "session-2";
    m_stats->HandleAdCompletedEvent(VTAds::AdType::INTERSTITIAL);
    // The 20 s belong to the old session. The listener is still called, but with 0, and the new
    // session's ad total starts at 0.
    EXPECT_EQ(durations, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(m_stats->GetSessionAdWatchedDuration(), 0);

    Wait(4);
    Focus(false);
    Wait(200);
    Focus(true);
    // The id stayed session-2 during the 200 s away, so a long absence by itself clears nothing.
    EXPECT_EQ(m_stats->GetEventsTimeline().size(), 2u);
    m_sessionId = "session-3"; // renewed after the long background period
    // Assigning the id notifies nobody; the manager finds out when it asks the source, and this
    // call then drops the timeline and the play time. No time passes afterwards, so gameplay reads
    // 0.
    EXPECT_TRUE(m_stats->CheckSessionIDChanged());
    EXPECT_TRUE(m_stats->GetEventsTimeline().empty());
    EXPECT_EQ(m_stats->GetSessionGameplayDuration(), 0);
}

TEST_F(UseStatsTest, RecordsPlaysAndLevelValues)
{
    int announced = 0;
    VTCore::Events::CoreEvents::newPlayRecorded.Add([&] { ++announced; });
    m_stats->RecordANewPlay();
    m_stats->RecordANewPlay();
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(m_stats->GetNumberOfPlaysThisBoot(), 2);
    EXPECT_EQ(m_stats->LevelClientId, "NONE");
    EXPECT_EQ(m_stats->LevelAttemptCount, -1);
    m_stats->SaveGameSessionValues("cafe-3", 4);
    // An empty id puts NONE in memory but leaves the stored cafe-3 alone, which is why the restart
    // below brings cafe-3 back.
    m_stats->SetLevelClientID("");
    EXPECT_EQ(m_stats->LevelClientId, "NONE"); // not written
    // Written straight to the store, to show that the getter reads this key and that it outlives
    // the restart.
    m_save->SetInt(BucketUseStats::INTERSTITIALS_WATCHED, "", 6);

    Restart();
    // Plays of this boot live in memory and start over; the total comes from the store.
    EXPECT_EQ(m_stats->GetNumberOfPlaysThisBoot(), 0);
    EXPECT_EQ(m_stats->GetTotalNumberOfPlays(), 2);
    EXPECT_EQ(m_stats->GetInterstitialsWatched(), 6);
    EXPECT_EQ(m_stats->LevelClientId, "cafe-3");
    EXPECT_EQ(m_stats->LevelAttemptCount, 4);
    EXPECT_EQ(m_stats->GetLevelAttemptCount("cafe-3"), 4);
    // Only the stored level has an attempt count; asking for another level gives -1, not the
    // stored 4.
    EXPECT_EQ(m_stats->GetLevelAttemptCount("cafe-9"), -1);
}

TEST_F(UseStatsTest, DaysSinceInstallCompareLocalNowWithTheUtcInstallMoment)
{
    const char* previous = std::getenv("TZ");
    // Copied at once, because the setenv calls below may invalidate the pointer getenv returned.
    // After that, the pointer serves only to tell whether TZ was set.
    const std::string saved = previous ? previous : "";
    struct Case
    {
        const char* zone;
        int installHourUtc;
        double hoursLater;
        int days;
        int daysIgnoringTime;
    };
    // In the first row, 22:00 plus 3 h is 01:00 the next day: no full 24 h, but one date change.
    // In the last, 20:00 UTC plus 2 h is 22:00 UTC but 01:00 local time, since the POSIX form
    // ABC-3 means three hours east of UTC. Local now minus UTC install is then 5 h, still 0 days,
    // and the date has changed.
    const Case cases[] = {
        {"UTC0", 22, 3, 0, 1},
        {"UTC0", 1, 46, 1, 1},
        {"UTC0", 1, 49, 2, 2},
        {"ABC-3", 20, 2, 0, 1}, // local midnight has passed, the UTC date has not
    };
    for (const Case& c : cases)
    {
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        const std::int64_t install =
            VTCore::TimeUtils::GetTimeMills(2024, 3, 5) + c.installHourUtc * 3'600'000LL;
        // The install time is replaced in the store without a restart, so this relies on the
        // manager reading it from there at each call.
        m_save->SetLong(BucketUseStats::STATS_INSTALL_TIME, "", install);
        m_clock.SetNow(install + static_cast<std::int64_t>(c.hoursLater * 3'600'000));
        EXPECT_EQ(m_stats->NumberOfDaysSinceInstall(), c.days) << c.zone << " " << c.hoursLater;
        EXPECT_EQ(m_stats->NumberOfDaysSinceInstallIgnoringTime(), c.daysIgnoringTime)
            << c.zone << " " << c.hoursLater;
        // Must hold in the shifted zone too: the install moment converts back without picking up
        // the local offset.
        EXPECT_EQ(VTCore::TimeUtils::ConvertDateTimeToEpochTime(m_stats->DateTimeSinceInstall()), install);
    }
    // An unset TZ and an empty one mean different things to the C library, so an unset variable is
    // removed again, not set to an empty string.
    if (previous)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

// Answers fixed measurements and notes each pause notice in a vector owned by the test, which has
// to outlive this object.
class FakeDeviceTests : public VTCore::LowEndDeviceTests
{
public:
    explicit FakeDeviceTests(std::vector<bool>& pauses) : m_pauses(pauses) {}
    void DoOnApplicationPause(bool paused) override { m_pauses.push_back(paused); }
    float GetDownloadSpeed() const override { return 256'000.f; }
    float GetAverageFPSPerStage() const override { return 30.f; }
    int GetAvailableDiskSpaceInMB() const override { return 512; }
    int GetAvailableRAMSpaceInMB() const override { return 300; }

private:
    std::vector<bool>& m_pauses;
};

TEST_F(UseStatsTest, HandsOutTheDeviceMeasurementsOnceTheyExist)
{
    EXPECT_EQ(m_stats->GetDownloadSpeed(), 0.f);
    EXPECT_EQ(m_stats->GetAverageFPSPerStage(), 0.f);
    EXPECT_EQ(m_stats->GetAvailableDiskSpaceInMB(), 0);
    EXPECT_EQ(m_stats->GetAvailableRAMSpaceInMB(), 0);

    std::vector<bool> pauses;
    // The fixture's manager was initialised without a factory and reads zeros, so the test sets
    // one and builds a second manager, which picks it up.
    UseStatsManager::SetLowEndDeviceTestsFactory([&] { return std::make_unique<FakeDeviceTests>(pauses); });
    UseStatsManager stats;
    stats.Initialise(m_save.get());
    stats.DoOnApplicationPause(true);
    stats.DoOnApplicationPause(false);
    // The pause flag is passed on as it came, in order, not inverted as in Focus.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(stats.GetDownloadSpeed(), 256'000.f);
    EXPECT_EQ(stats.GetAverageFPSPerStage(), 30.f);
    EXPECT_EQ(stats.GetAvailableDiskSpaceInMB(), 512);
    EXPECT_EQ(stats.GetAvailableRAMSpaceInMB(), 300);
}

TEST_F(UseStatsTest, WithoutAStoreTheCountersReadZero)
{
    UseStatsManager stats;
    stats.Initialise(nullptr);
    stats.DoOnApplicationPause(false);
    stats.RecordANewPlay();
    EXPECT_EQ(stats.GetNumberOfBoots(), 0);
    EXPECT_EQ(stats.GetNumberOfSessions(), 0);
    EXPECT_EQ(stats.GetTotalNumberOfPlays(), 0);
    // The per-boot play counter needs no store and still counts, while the persisted counters stay
    // at 0 despite the same calls.
    EXPECT_EQ(stats.GetNumberOfPlaysThisBoot(), 1);
    EXPECT_EQ(stats.GetInstallTime(), 0);
    EXPECT_EQ(stats.LevelClientId, "NONE");
}

} // namespace
