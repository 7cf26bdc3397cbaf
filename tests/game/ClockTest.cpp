#include "CafeFixture.h"

#include "engine/storage/PreferenceStore.h"
#include "game/quests/LoyaltyCardController.h"
#include "game/quests/OfflineEarningsController.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/LocalDates.h"
#include "game/simulation/TimeManager.h"
#include "game/ui/UIManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
using Tazzaroll::LoyaltyCardController;
using Tazzaroll::TimeManager;
using Tazzaroll::UIManager;

constexpr std::int64_t DAY_MS = 86'400'000;
// Tuesday 10 March 2026, noon.
constexpr std::int64_t TUESDAY_NOON = 1'773'144'000'000;
// 1 January 12000: past the years a stored date holds.
constexpr std::int64_t YEAR_12000 = 316'516'204'800'000;

class ClockTest : public gametest::CafeTest
{
};

// The device clock moved between two runs of the café: back by a day or a year, on by a day, or
// past the years a stored date can hold.
TEST_F(ClockTest, AClockSetBackGivesNoTimeAwayDrainsNoCupsAndStampsNothing)
{
    struct Case
    {
        const char* label;
        std::int64_t nextStart;
        bool back;
        bool beyond;
    };
    const Case cases[] = {
        {"a day back", TUESDAY_NOON - DAY_MS, true, false},
        {"a year back", TUESDAY_NOON - 365 * DAY_MS, true, false},
        {"a day on", TUESDAY_NOON + DAY_MS, false, false},
        {"past the stored years", YEAR_12000, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        Prefs().DeleteAll();
        Prefs().SetInt(
            Tazzaroll::FTUEController::ShownKey(Tazzaroll::FTUEController::FTUEType::TapToMoveFTUE), 1);
        m_clock.SetNow(TUESDAY_NOON);
        StartCafePastIntro();
        Tazzaroll::CupResourceController& stock = *Track(0).GetCupCounter();
        stock.resourceCount = 30;
        stock.UpdateText();
        // The stamps of the time away are written as the café runs.
        StepSeconds(2.0, DT);
        const int streak = Prefs().GetInt(LoyaltyCardController::KEY_DAYS_LOGGED_IN_A_ROW, -1);
        Prefs().Save();

        RestartEngine();
        // The last stamp, written as the game stopped.
        const std::string stamp = Prefs().GetString(TimeManager::KEY_LAST_LOGIN);
        ASSERT_FALSE(stamp.empty());
        m_clock.SetNow(c.nextStart);
        tazzaroll::app::RegisterCafe();
        testsupport::LogCapture log;
        StartCafe();
        const float away = TimeManager::instance->minutesElapsedSinceLastLogin;
        EXPECT_GE(away, 0.f);
        if (c.back)
        {
            EXPECT_FLOAT_EQ(away, 0.f);
        }
        // The stock as the restart counted it: time away refills, never drains.
        EXPECT_GE(Track(0).GetCupCounter()->resourceCount, 30);
        StepSeconds(4.5, DT);
        const int offline = UIManager::instance->offlineEarningsController->GetTotalEarningsValue(false);
        EXPECT_GE(offline, 0);
        if (c.back)
        {
            EXPECT_EQ(offline, 0);
            EXPECT_FALSE(UIManager::instance->loyaltyCardWindowIsUp) << "an earlier date brought the card";
            EXPECT_EQ(Prefs().GetInt(LoyaltyCardController::KEY_DAYS_LOGGED_IN_A_ROW, -1), streak);
        }
        if (!c.back && !c.beyond)
        {
            EXPECT_TRUE(UIManager::instance->loyaltyCardWindowIsUp);
        }
        StepSeconds(2.0, DT);
        if (c.beyond)
        {
            // Refused, with a warning: the last stamp that reads back stays.
            EXPECT_EQ(Prefs().GetString(TimeManager::KEY_LAST_LOGIN), stamp);
            EXPECT_TRUE(log.Contains("lies beyond the stored range", engine::LogLevel::Warning));
        }
        else
        {
            EXPECT_TRUE(Tazzaroll::LocalDates::Read(TimeManager::KEY_LAST_LOGIN).has_value());
        }
    }
}

} // namespace
