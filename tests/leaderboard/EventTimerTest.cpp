/*
 * Checks the countdown of the race event: how it resumes from stored texts, when it runs, and what
 * its end changes in the store. A test writes the stored values first and then makes the timer,
 * which reads them as it starts. SendTimerActive starts a race that is not yet under way, and
 * SendIntroSequenceEnded lets the clock advance. A full race here lasts 259200 seconds, which is
 * three days.
 */
#include "RaceFixture.h"

#include "engine/packages/formats/DateRules.h"
#include "game/glue/GameplayEvents.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Machine.h"

#include <chrono>

namespace
{
using Tazzaroll::EventTimer;
using Tazzaroll::GameplayEvents;
using Tazzaroll::Machine;

class EventTimerTest : public racetest::RaceTest
{
protected:
    // The wall-clock moment `secondsAgo` before now, as the snapshot writes it.
    std::string MomentAgo(double secondsAgo) const
    {
        // A negative argument gives a moment in the future, which the test of unusable texts
        // relies on.
        const auto ms = m_clock.NowMilliseconds() - static_cast<std::int64_t>(secondsAgo * 1000.0);
        return engine::DateRules::FormatDateTime(engine::DateTime(
            std::chrono::duration_cast<engine::DateTimeTicks>(std::chrono::milliseconds(ms))));
    }
    static Tazzaroll::PopupEventEnd* EndPopup()
    {
        return engine::FindObjectOfType<Tazzaroll::PopupEventEnd>();
    }
};

TEST_F(EventTimerTest, TimeTextRoundsMinutesUp)
{
    // Days and hours are rounded down and only the minutes up, with no carry into the hour: 3599.5
    // s gives 0 hours and 60 minutes. 90061 s is one day, one hour and 61 s, and those 61 s become
    // 2 minutes.
    const struct
    {
        float seconds;
        const char* text;
    } cases[] = {
        {3599.5f, "00d 00h 60m"}, {86400.f, "01d 00h 00m"},  {3600.2f, "00d 01h 01m"},
        {0.f, "00d 00h 00m"},     {259200.f, "03d 00h 00m"}, {90061.f, "01d 01h 02m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventTimer::TimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(EventTimerTest, RaceThatRanOutWhileClosedEndsAtFirstFrameAfterTheIntro)
{
    Prefs().SetInt(EventTimer::KEY_EVENT_STARTED, 1);
    // Four days away is longer than the whole race, so the time left is already below zero when
    // the timer starts.
    Prefs().SetString("LeaderboardRaceTimer", MomentAgo(4 * 86400.0));
    Prefs().SetString("LeaderboardRaceElapsedTime", "00:10:00");
    Prefs().SetFloat(EventTimer::KEY_EVENT_LEVEL_MONEY, 5000.f);
    EventTimer* timer = MakeTimer();
    EXPECT_TRUE(timer->m_isEventStarted);
    EXPECT_LT(timer->m_timeLeft, 0.f);
    // The café's intro is still running: the clock does not advance and nothing ends.
    Step(30, DT);
    EXPECT_TRUE(timer->m_isEventStarted);
    EXPECT_EQ(EndPopup(), nullptr);

    GameplayEvents::SendIntroSequenceEnded();
    Step(1, DT);
    EXPECT_FALSE(timer->m_isEventStarted);
    // The overrun is cut to exactly 0 at the end, not left negative.
    EXPECT_EQ(timer->m_timeLeft, 0.f);
    EXPECT_NE(EndPopup(), nullptr);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs().GetInt(EventTimer::KEY_EVENT_STARTED, -1), 0);
    EXPECT_EQ(Prefs().GetInt(EventTimer::KEY_REWARDS_CLAIMED, -1), 0);
    // The end moves the level's money into the event total and sets the level's own amount back to
    // 0.
    EXPECT_FLOAT_EQ(Prefs().GetFloat(EventTimer::KEY_EVENT_TOTAL_CASH), 5000.f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(EventTimer::KEY_EVENT_LEVEL_MONEY, -1.f), 0.f);
    EXPECT_FALSE(Prefs().HasKey("LeaderboardRaceTimer"));
    EXPECT_FALSE(Prefs().HasKey("LeaderboardRaceElapsedTime"));
}

TEST_F(EventTimerTest, ZeroDurationEndsAtTheFirstAdvancingFrame)
{
    Deliver(0, 400000, 1000, false, 100);
    EventTimer* timer = MakeTimer();
    EXPECT_FALSE(timer->m_isEventStarted);
    // Starting the race does not end it, even with no time to run. That takes a frame in which the
    // clock advances, so the intro must be over first.
    GameplayEvents::SendTimerActive();
    EXPECT_TRUE(timer->m_isEventStarted);
    GameplayEvents::SendIntroSequenceEnded();
    Step(1, DT);
    EXPECT_FALSE(timer->m_isEventStarted);
    EXPECT_NE(EndPopup(), nullptr);
}

TEST_F(EventTimerTest, EndDeletesOnlyTheEventCafeMachineLevelsOfItsFiveTracks)
{
    std::vector<std::string> deleted, kept;
    for (int type = 0; type < Machine::MACHINE_TYPE_COUNT; ++type)
    {
        const auto machine = static_cast<Machine::MachineType>(type);
        // Tracks 0 to 4 of café 1000 must go. Track 5, just past the limit, and the same machines
        // in café 2 must stay.
        for (int track = 0; track <= 5; ++track)
            (track < 5 ? deleted : kept).push_back(Machine::LevelKey(track, 1000, machine));
        kept.push_back(Machine::LevelKey(0, 2, machine));
    }
    for (const auto& key : deleted)
        Prefs().SetInt(key, 3);
    for (const auto& key : kept)
        Prefs().SetInt(key, 3);
    EventTimer* timer = MakeTimer();
    timer->OnTimerReachesZero();
    for (const auto& key : deleted)
        EXPECT_FALSE(Prefs().HasKey(key)) << key;
    // Comparing the value as well shows that kept levels were not rewritten.
    for (const auto& key : kept)
        EXPECT_EQ(Prefs().GetInt(key), 3) << key;
}

TEST_F(EventTimerTest, ReloadMidRaceLosesOnlyTheTimeBeforeTheIntroEnds)
{
    EventTimer* timer = MakeTimer();
    // Stored by hand after the first timer was made, so that the timer made after the reload finds
    // a race under way.
    Prefs().SetInt(EventTimer::KEY_EVENT_STARTED, 1);
    GameplayEvents::SendTimerActive();
    GameplayEvents::SendIntroSequenceEnded();
    // Running 22 s passes the snapshot at 20 s, so the last 2 s are not in the stored elapsed
    // time.
    StepSeconds(22.0, DT);
    const float before = timer->m_timeLeft;
    EXPECT_NEAR(before, 259200.f - 22.f, 0.2f);
    // The café reloads: the old timer goes and a new one starts from the snapshot of 20 s.
    engine::Destroy(timer->gameObject());
    Step(1, DT);
    Tazzaroll::EventTimer* next = MakeTimer();
    // Two frames are allowed for: the one stepped after the destroy and the one in which the new
    // timer starts. Without the wall clock the result would be about 2 s too high, well outside
    // the tolerance.
    EXPECT_NEAR(next->m_timeLeft, before - 2 * DT, 0.2f)
        << "the wall clock covers the time since the snapshot";
    StepSeconds(3.0, DT); // the new café's intro
    // Three seconds of intro leave the time unchanged; only the second after the intro counts.
    EXPECT_NEAR(next->m_timeLeft, before - 2 * DT, 0.2f);
    GameplayEvents::SendIntroSequenceEnded();
    StepSeconds(1.0, DT);
    EXPECT_NEAR(next->m_timeLeft, before - 1.f - 2 * DT, 0.2f);
    EXPECT_TRUE(Prefs().HasKey("LeaderboardRaceTimer"));
}

TEST_F(EventTimerTest, StoredTextsThatCannotCountAddNoTime)
{
    // The time left is 259200 less the gap since the moment and less the elapsed time. A part that
    // cannot be used counts as 0 while the other still counts; with both valid, 60 s and one hour
    // take off 3660 s.
    const struct
    {
        double secondsAgo; // 0: a text that is no date
        std::string elapsed;
        float timeLeft;
    } cases[] = {
        // A moment in the future (the clock was set back) adds no gap.
        {-3600.0, "01:00:00", 259200.f - 3600.f},
        {0.0, "01:00:00", 259200.f - 3600.f},
        {60.0, "garbage", 259200.f - 60.f},
        {60.0, "01:00:00", 259200.f - 3660.f},
    };
    for (const auto& c : cases)
    {
        Prefs().SetInt(EventTimer::KEY_EVENT_STARTED, 1);
        // The timer starts one frame later.
        const std::string moment = c.secondsAgo == 0.0 ? "not a date" : MomentAgo(c.secondsAgo - DT);
        Prefs().SetString("LeaderboardRaceTimer", moment);
        Prefs().SetString("LeaderboardRaceElapsedTime", c.elapsed);
        EventTimer* timer = MakeTimer();
        EXPECT_NEAR(timer->m_timeLeft, c.timeLeft, 0.05f) << moment << " / " << c.elapsed;
        // The old timer is destroyed and given a frame to go, so the next case starts with its
        // own.
        engine::Destroy(timer->gameObject());
        Step(1, DT);
    }
}

TEST_F(EventTimerTest, PublishesTheTimeLeftToTheCafeManager)
{
    // The manager is created before the timer, so it is there when the timer starts to publish.
    auto* managerObject = engine::GameObject::Create("Manager");
    auto* manager = managerObject->AddComponent<Tazzaroll::GameManagerInGame>();
    EventTimer* timer = MakeTimer();
    GameplayEvents::SendTimerActive();
    EXPECT_TRUE(manager->IsEventActive());
    GameplayEvents::SendIntroSequenceEnded();
    StepSeconds(61.0, DT);
    EXPECT_FLOAT_EQ(manager->EventDurationLeft(), timer->m_timeLeft);
    // After 61 s, 259139 s remain: 2 days, 23 hours and 3539 s, which rounds up to 59 minutes.
    EXPECT_EQ(manager->EventTimeSpan(), "02d 23h 59m");
}

} // namespace
