/*
 * Checks the pay for time spent away from the game, first as a bare calculation and then through
 * the window that shows and pays it. The input of the calculation is a last-login date in the
 * preference store, which the tests write a chosen number of seconds before now. The first fixture
 * puts a controller on an empty object and reads the amount directly. The second starts the whole
 * café, so the stamp and the current date have to be stored before the start, and the results are
 * read from the window, the cash balance and the UI flags.
 */
#include "CafeFixture.h"

#include "engine/packages/formats/DateRules.h"
#include "engine/packages/formats/Rounding.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progression/RVManager.h"
#include "game/quests/OfflineEarningsController.h"
#include "game/simulation/LocalDates.h"
#include "game/ui/UIManager.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
using Tazzaroll::OfflineEarningsController;
using Tazzaroll::UIManager;

constexpr double MINUTE = 60.0;
constexpr double HOUR = 60.0 * MINUTE;
constexpr double DAY = 24.0 * HOUR;

// "LAST_LOGIN" that many seconds ago.
void StampAgo(engine::PreferenceStore& prefs, double seconds)
{
    // Negative seconds put the stamp in the future: -2 hours gives a login two hours from now,
    // which is how a clock set back is imitated.
    const int64_t at = engine::DateRules::NowMilliseconds() - static_cast<int64_t>(seconds * 1000.0);
    prefs.SetString(OfflineEarningsController::KEY_LAST_LOGIN,
                    engine::DateRules::FormatDateTime(Tazzaroll::LocalDates::FromMilliseconds(at)));
}

class OfflineEarningsValueTest : public testsupport::EngineTest
{
protected:
    // With the built-in rates: one a minute the first day, a fifth of it for every further day.
    OfflineEarningsController& Controller()
    {
        // Each call builds a controller on a new object, so an amount left in an earlier one
        // cannot reach the next case.
        return *engine::GameObject::Create("Offline")->AddComponent<OfflineEarningsController>();
    }
};

TEST_F(OfflineEarningsValueTest, EarningsFallDayByDayAndGrowWithTheMultiplier)
{
    struct Case
    {
        const char* name;
        std::optional<double> awaySeconds;
        int multiplier;
        int expected;
    };
    // Minutes are paid at 1, then 0.2, then 0.04 as the days go by. 26 hours give 1440 + 120 * 0.2
    // = 1464, and two days and 30 minutes give 1440 + 288 + 1.2, shown as 1729. The series closes
    // in on 1440 / 0.8 = 1800, which is why a whole year pays no more than that. A stored
    // multiplier of 1 doubles 180 to 360.
    for (const Case& c : {Case{"3 hours", 3 * HOUR, 0, 180}, Case{"26 hours", 26 * HOUR, 0, 1464},
                          Case{"2 days 30 minutes", 2 * DAY + 30 * MINUTE, 0, 1729},
                          Case{"3 hours, multiplier 1", 3 * HOUR, 1, 360}, Case{"half a minute", 30.0, 0, 0},
                          Case{"a year", 365 * DAY, 0, 1800}, Case{"clock set back 2 hours", -2 * HOUR, 0, 0},
                          Case{"never stamped", std::nullopt, 0, 0}})
    {
        SCOPED_TRACE(c.name);
        // Clears the stamp and multiplier of the case before. Without this the half minute would
        // inherit multiplier 1, and the case without a stamp would find an old one.
        Engine().Prefs().DeleteAll();
        if (c.awaySeconds) StampAgo(Engine().Prefs(), *c.awaySeconds);
        if (c.multiplier) Engine().Prefs().SetInt(OfflineEarningsController::KEY_MULTIPLIER, c.multiplier);
        EXPECT_EQ(Controller().GetTotalEarningsValue(false), c.expected);
    }
    // A stamp that does not read back pays nothing.
    Engine().Prefs().SetString(OfflineEarningsController::KEY_LAST_LOGIN, "28/12/2026 10:00");
    EXPECT_EQ(Controller().GetTotalEarningsValue(false), 0);
}

TEST_F(OfflineEarningsValueTest, TheTestHookCountsFromItsOffsetsAndStampsEveryFiveSeconds)
{
    OfflineEarningsController& controller = Controller();
    // No stamp is stored in this test, so the amount can come from the offsets alone: one day is
    // 1440 minutes at the full rate.
    controller.daysPassedForTesting = 1;
    controller.TestOfflineEarnings();
    EXPECT_EQ(controller.totalEarnings, 1440);
    controller.daysPassedForTesting = 0;
    controller.minutesToAddForTesting = 90;
    EXPECT_EQ(controller.GetTotalEarningsValue(true), 90);

    EXPECT_FALSE(Engine().Prefs().HasKey(OfflineEarningsController::KEY_LAST_LOGIN));
    // The two steps bracket the five seconds: nothing is written by 4.9 s, and the stamp is there
    // by 5.2 s.
    StepSeconds(4.9, 0.1f);
    EXPECT_FALSE(Engine().Prefs().HasKey(OfflineEarningsController::KEY_LAST_LOGIN));
    StepSeconds(0.3, 0.1f);
    const auto stamp = engine::DateRules::ParseDateTime(
        Engine().Prefs().GetString(OfflineEarningsController::KEY_LAST_LOGIN));
    ASSERT_TRUE(stamp);
    // The stamp may be a few frames old when it is read, hence a tolerance of 200 ms and not
    // equality.
    EXPECT_NEAR(static_cast<double>(Tazzaroll::LocalDates::Milliseconds(*stamp)),
                static_cast<double>(engine::DateRules::NowMilliseconds()), 200.0);
}

// The window in the café: opened by the central UI's pre-game check on a start of the same day.
class OfflineEarningsWindowTest : public gametest::CafeTest
{
protected:
    void StartSameDayAfter(double awaySeconds)
    {
        // The stored date is today's midnight, whatever the login stamp says, so the start counts
        // as one of the same day even if three hours ago was yesterday.
        Prefs().SetString(UIManager::KEY_CURRENT_DATE,
                          engine::DateRules::FormatDateTime(Tazzaroll::LocalDates::FromMilliseconds(
                              engine::DateRules::TodayLocalMidnight())));
        StampAgo(Prefs(), awaySeconds);
        StartCafe();
        StepSeconds(1.5, DT);
    }
    OfflineEarningsController& Controller() { return *UIManager::instance->offlineEarningsController; }
    float Cash() { return Tazzaroll::GameManagerInGame::instance->money->Value(); }
    std::string Shown() { return Controller().offlineMoneyEarnedText->text(); }
};

TEST_F(OfflineEarningsWindowTest, ThreeHoursAwayOpenTheWindowWhoseCollectPaysAndCloses)
{
    StartSameDayAfter(3 * HOUR);
    OfflineEarningsController& controller = Controller();
    // The café's own rate, from its data.
    const int expected = engine::Rounding::ToInt(180.f * controller.moneyPerMinuteOffline);
    ASSERT_TRUE(UIManager::instance->offlineEarningsUp);
    EXPECT_TRUE(controller.window->activeSelf());
    EXPECT_FALSE(UIManager::instance->inGameUI->activeSelf());
    EXPECT_FALSE(Tazzaroll::GameManagerInGame::instance->controlsActive);
    EXPECT_EQ(controller.totalEarnings, expected);
    EXPECT_EQ(Shown(), std::to_string(expected));
    EXPECT_TRUE(controller.rvClaimButton->activeSelf());

    const float before = Cash();
    controller.PressClaimOfflineEarningsBaseReward();
    // The second press comes before the payment has run its course. The balance may still rise by
    // one amount only.
    controller.PressClaimOfflineEarningsBaseReward();
    StepSeconds(3.0, DT);
    EXPECT_FLOAT_EQ(Cash() - before, static_cast<float>(expected));
    EXPECT_FALSE(UIManager::instance->offlineEarningsUp);
    EXPECT_FALSE(controller.window->activeSelf());
    EXPECT_TRUE(UIManager::instance->inGameUI->activeSelf());
    EXPECT_TRUE(Tazzaroll::GameManagerInGame::instance->controlsActive);
}

TEST_F(OfflineEarningsWindowTest, AnAmountOfNothingOpensNoWindow)
{
    // A second away, at the café's rate, rounds to nothing.
    StartSameDayAfter(1.0);
    EXPECT_EQ(Controller().totalEarnings, 0);
    EXPECT_FALSE(UIManager::instance->offlineEarningsUp);
    EXPECT_FALSE(Controller().window->activeSelf());
}

TEST_F(OfflineEarningsWindowTest, TheDoubleVideoPaysTwiceTheAmount)
{
    StartSameDayAfter(1.0);
    OfflineEarningsController& controller = Controller();
    // The second away left the window shut, so the amount is set by hand and the window opened
    // directly. This makes the result independent of the café's rate.
    controller.totalEarnings = 1464;
    controller.ShowOfflineEarnings();
    // An ad pass stands in for the video.
    Tazzaroll::GameManagerInGame::instance->rvSkipIts->SetValue(1);
    const float before = Cash();
    controller.PressDoubleRewardRV();
    // The text doubles at once, 2 * 1464, while the window stays up until the payment is through.
    EXPECT_EQ(Shown(), "2928");
    EXPECT_TRUE(controller.window->activeSelf());
    StepSeconds(3.0, DT);
    EXPECT_FLOAT_EQ(Cash() - before, 2928.f);
    EXPECT_FALSE(controller.window->activeSelf());
}

TEST_F(OfflineEarningsWindowTest, TheSettingCanWithdrawTheDoubleVideo)
{
    // The setting has to be in place before the café starts. It takes away the video button alone;
    // the group with the claim buttons stays visible.
    UseSettings(R"({"adRewardSettings":{"rvDoubleOfflineEarnings":{"canShow":false}}})");
    StartSameDayAfter(3 * HOUR);
    EXPECT_TRUE(Controller().window->activeSelf());
    EXPECT_FALSE(Controller().rvClaimButton->activeSelf());
    EXPECT_TRUE(Controller().claimButtons->activeSelf());
}

} // namespace
