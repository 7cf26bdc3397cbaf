/*
 * Plays the daily loyalty card through café starts on a settable clock and checks its cup, cash,
 * coffee coins and closing. A test sets the stored day and the clock through StartOnANewDay, steps
 * 1.2 s until the card is up, claims with ClaimStamp, then closes the card with MissOut if the
 * extra-stamp offer is showing. The stored preferences carry the streak from one start to the
 * next, so the order of starts within a test matters. Cups count from 0, and the first card of a
 * new profile stamps cup 1.
 */
#include "CafeFixture.h"

#include "engine/packages/formats/DateRules.h"
#include "engine/packages/formats/Rounding.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "game/quests/LoyaltyCardController.h"
#include "game/quests/OfflineEarningsController.h"
#include "game/simulation/LocalDates.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

namespace
{
using Tazzaroll::LoyaltyCardController;
using Tazzaroll::OfflineEarningsController;
using Tazzaroll::UIManager;

constexpr int64_t DAY_MS = 86'400'000;
// Tuesday 10 March 2026, noon.
constexpr int64_t TUESDAY_NOON = 1'773'144'000'000;

std::string DateText(int64_t epochMs)
{
    return engine::DateRules::FormatDateTime(Tazzaroll::LocalDates::FromMilliseconds(epochMs));
}

class LoyaltyCardTest : public gametest::CafeTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the noon set here is the time the test begins with.
        CafeTest::SetUp();
        m_clock.SetNow(TUESDAY_NOON);
    }

    UIManager& UI() { return *UIManager::instance; }
    LoyaltyCardController& Card() { return *UI().loyaltyCardController; }
    OfflineEarningsController& Offline() { return *UI().offlineEarningsController; }

    // A start on `nowMs`, the café last started the day before: the card is due.
    void StartOnANewDay(int64_t nowMs)
    {
        // A café is already running on the second and later starts of a test. Its preferences are
        // saved before the engine goes down, so that the streak and the coins are there for the
        // next start. The first start of a test skips all this.
        if (Tazzaroll::GameManagerInGame::instance)
        {
            Prefs().Save();
            RestartEngine();
            tazzaroll::app::RegisterCafe();
        }
        m_clock.SetNow(nowMs);
        // Has to be written before StartCafe, which then finds yesterday as the last day. For
        // Tuesday noon this stores midnight of Monday 9 March.
        Prefs().SetString(UIManager::KEY_CURRENT_DATE,
                          DateText(engine::DateRules::LocalMidnight(nowMs - DAY_MS)));
        StartCafe();
    }

    // Steps until the reward pop-up shows (or `seconds` run out).
    bool WaitForReward(double seconds = 6.0)
    {
        for (double t = 0; t < seconds && !UI().RewardPopUpShowing(); t += DT)
            Step(1, DT);
        // Reads the state afresh, so running out of time answers false and a pop-up shown by the
        // last step still counts.
        return UI().RewardPopUpShowing();
    }

    // Claims the cash and then the coffee coins of the stamp, each dialog closing 1.5 s after
    // its claim; answers the cash.
    int ClaimStamp()
    {
        EXPECT_TRUE(WaitForReward());
        EXPECT_EQ(UI().rewards().rewardPopUpType(), UIManager::RewardPopUpType::Cash);
        // Taken before the claim, because the coin reward follows in the same pop-up and replaces
        // the amount.
        const int cash = UI().rewards().rewardAmount();
        UI().ClaimedReward();
        // Just over the 1.5 s closing time, by when the coin dialog must be up.
        StepSeconds(1.6, DT);
        EXPECT_TRUE(UI().RewardPopUpShowing());
        EXPECT_EQ(UI().rewards().rewardPopUpType(), UIManager::RewardPopUpType::CoffeeCoin);
        UI().ClaimedReward();
        StepSeconds(1.7, DT);
        return cash;
    }

    bool OfferShown() { return Card().buttons->activeSelf(); }
};

TEST_F(LoyaltyCardTest, ConsecutiveDaysStampTheNextCupAndAFullCardStartsAgain)
{
    // The first start ever shows no card: it only writes the day.
    StartCafe();
    StepSeconds(3.0, DT);
    EXPECT_FALSE(UI().loyaltyCardWindowIsUp);

    struct Day
    {
        int cup;
        bool offer;
    };
    // Cup 4 is the last of the card: it comes without an offer, and the fifth day wraps round to
    // cup 0.
    const Day days[] = {{1, true}, {2, true}, {3, true}, {4, false}, {0, true}};
    for (int d = 0; d < 5; ++d)
    {
        SCOPED_TRACE(d + 1);
        // Runs from Wednesday (d = 0) to Sunday (d = 4), one day apart, so the streak never
        // breaks.
        StartOnANewDay(TUESDAY_NOON + (d + 1) * DAY_MS);
        StepSeconds(1.2, DT);
        ASSERT_TRUE(UI().loyaltyCardWindowIsUp);
        // Coins add up over the days, so the reward is checked as a difference.
        const int coinsBefore = Tazzaroll::GameManagerInGame::instance->coffeeCoins->Value();
        ClaimStamp();
        EXPECT_EQ(Card().currentDay, days[d].cup);
        EXPECT_EQ(Prefs().GetInt(LoyaltyCardController::KEY_DAYS_LOGGED_IN_A_ROW), days[d].cup);
        EXPECT_EQ(Tazzaroll::GameManagerInGame::instance->coffeeCoins->Value() - coinsBefore,
                  Card().coffeeCoinRewardsPerDayStreak[static_cast<std::size_t>(days[d].cup)]);
        EXPECT_EQ(OfferShown(), days[d].offer);
        // An open offer keeps the card up until it is declined. On the full card there is none,
        // and the window must have closed by itself after the coins.
        if (days[d].offer) Card().MissOut();
        EXPECT_FALSE(UI().loyaltyCardWindowIsUp);
        EXPECT_TRUE(Tazzaroll::GameManagerInGame::instance->controlsActive);
    }
}

TEST_F(LoyaltyCardTest, ADayWithoutTheCardStartsItAgainAtTheFirstCup)
{
    StartCafe();
    StartOnANewDay(TUESDAY_NOON + DAY_MS);
    StepSeconds(1.2, DT);
    ClaimStamp();
    EXPECT_EQ(Card().currentDay, 1);
    Card().MissOut();
    // Goes from Wednesday straight to Friday. StartOnANewDay still stores Thursday as the last
    // café day, so the streak breaks on the stamp missing for Thursday, not on that stored day.
    StartOnANewDay(TUESDAY_NOON + 3 * DAY_MS);
    StepSeconds(1.2, DT);
    ClaimStamp();
    EXPECT_EQ(Card().currentDay, 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs().GetInt(LoyaltyCardController::KEY_DAYS_LOGGED_IN_A_ROW, -1), 0);
}

TEST_F(LoyaltyCardTest, TheCashIsTheOfflineValueWithAFloorForNothingEarned)
{
    struct Case
    {
        const char* name;
        std::optional<double> awayMinutes; // none: no stamp
        bool testing;
        std::optional<int> expected; // none: the offline value itself
    };
    for (const Case& c :
         {Case{"earned away", 240.0, false, std::nullopt}, Case{"never stamped", std::nullopt, false, 1000},
          Case{"clock set back", -240.0, false, 1000}, Case{"developer test", 240.0, true, 100}})
    {
        SCOPED_TRACE(c.name);
        // Empties the profile before StartOnANewDay saves it, so that no stamp or streak of the
        // previous case reaches the next.
        Prefs().DeleteAll();
        StartOnANewDay(TUESDAY_NOON);
        // Written after the start but before the card works out its cash. A negative time away
        // puts the last login ahead of the clock: -240 minutes is four hours after noon.
        if (c.awayMinutes)
            Prefs().SetString(OfflineEarningsController::KEY_LAST_LOGIN,
                              DateText(TUESDAY_NOON - static_cast<int64_t>(*c.awayMinutes * 60'000.0)));
        if (c.testing) Card().testing = true;
        StepSeconds(1.2, DT);
        ASSERT_TRUE(WaitForReward());
        // Read while the cash pop-up is still up, since claiming moves the time on.
        const int value = Offline().GetTotalEarningsValue(false);
        const int cash = ClaimStamp();
        EXPECT_EQ(cash, c.expected.value_or(value));
        if (!c.expected)
        {
            // Four hours away are worth 240 times the rate per minute, rounded to a whole number.
            EXPECT_EQ(value, engine::Rounding::ToInt(240.f * Offline().moneyPerMinuteOffline));
        }
        Card().MissOut();
    }
}

TEST_F(LoyaltyCardTest, TheExtraStampPaysTwoAndAHalfTimesTheValueThenComputed)
{
    StartOnANewDay(TUESDAY_NOON);
    Prefs().SetString(OfflineEarningsController::KEY_LAST_LOGIN, DateText(TUESDAY_NOON - 240 * 60'000));
    // No new stamp of the time while the card runs, so the value stays that of the time away.
    Offline().saveTimeTimestep = 1000.f;
    StepSeconds(1.2, DT);
    ClaimStamp();
    ASSERT_TRUE(OfferShown());
    // An ad pass stands in for the video.
    Tazzaroll::GameManagerInGame::instance->rvSkipIts->SetValue(1);
    Card().PressDoubleRVButton();
    EXPECT_FALSE(OfferShown());
    ASSERT_TRUE(WaitForReward());
    // The product is rounded once, after the multiplication: a value of 1001 gives 2502.5 before
    // rounding.
    EXPECT_EQ(UI().rewards().rewardAmount(),
              engine::Rounding::ToInt(2.5f * static_cast<float>(Offline().GetTotalEarningsValue(false))));
    // The extra stamp pays cash and then coins like the first, and moves the card on by one more
    // cup on the same day.
    ClaimStamp();
    EXPECT_EQ(Card().currentDay, 2);
    // The offer is made once a showing: the card closes.
    EXPECT_FALSE(UI().loyaltyCardWindowIsUp);
}

TEST_F(LoyaltyCardTest, WithTheOfferSwitchedOffTheCardClosesAfterTheCoins)
{
    // Set before the start, so the café comes up with the offer already switched off.
    UseSettings(R"({"adRewardSettings":{"rvExtraDailyStampClaim":{"canShow":false}}})");
    StartOnANewDay(TUESDAY_NOON);
    StepSeconds(1.2, DT);
    ClaimStamp();
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(UI().loyaltyCardWindowIsUp);
}

} // namespace
