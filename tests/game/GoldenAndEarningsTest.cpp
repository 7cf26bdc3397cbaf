/*
 * Runs a started café through its timed boosters, golden-dish odds and prices, and the VIP cash
 * offer. Tests put JSON settings in place before the café starts, find the live buttons in the
 * scene or through the singletons, and move the clock with StepSeconds. Settings changed while the
 * café runs are followed by the update event before the result is read. The VIP tests reuse the
 * same fixture and check how the cool-down, the unlock flag and the claim decide whether the tab
 * shows.
 */
#include "CafeFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progression/EarningsRv.h"
#include "game/progression/GoldCupRv.h"
#include "game/progression/GoldenCupValues.h"
#include "game/settings/Skill.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/ui/UIManager.h"
#include "game/ui/VIPTabButton.h"
#include "settings/manager/GameSettingsEvents.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Tazzaroll::EarningsRv;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::GoldCupRv;
using Tazzaroll::GoldenCupValues;
using Tazzaroll::UIManager;

// Durations are in milliseconds: 90000 becomes 90 s for each earnings use and 60000 becomes 60 s
// of golden cups.
constexpr const char* EARNINGS =
    R"({"gameplaySettings":{"economy":{"earningsRvSettings":)"
    R"({"earningsRvEnabled":true,"earningsRvMultiplier":2,"earningsRvDuration":90000}},)"
    R"("goldenCup":{"goldenCupsEnabled":true,"basepercentageGoldenCups":2,)"
    R"("percentageGoldenCupsIncrease":0.5,"goldenCupsRvMultiplier":4,)"
    R"("goldenCupsRVEnabled":true,"goldenCupsRVTime":60000,)"
    R"("goldenCupsValueMultiplier":0.5,"goldenCupsMinimumBaseValue":20}}})";

class GoldenAndEarningsTest : public gametest::CafeTest
{
protected:
    UIManager& UI() { return *UIManager::instance; }
    GameManagerInGame& Manager() { return *GameManagerInGame::instance; }
    // The search has to include inactive objects, because a test below reads this button while it
    // is hidden.
    EarningsRv& Earnings() { return *engine::FindObjectOfType<EarningsRv>(true); }
    GoldCupRv& GoldCups(int station)
    {
        for (auto* button : engine::FindObjectsOfType<GoldCupRv>(true))
            if (button->m_trackUpgradesController->trackIndex == station) return *button;
        // The function returns a reference, so a station without a button ends the test with an
        // exception instead of a null.
        throw std::runtime_error("no golden-cup button");
    }
};

TEST_F(GoldenAndEarningsTest, Labels)
{
    // Minutes are cut, not rounded: 90 s gives 1. The countdowns drop the fraction too, so 125.7 s
    // is 2 minutes and 5 seconds.
    EXPECT_EQ(EarningsRv::SetTime(90.f), "+1 mins");
    EXPECT_EQ(EarningsRv::CountdownText(125.7f), "2:05");
    // This countdown has its own format, with spaces and no leading zero in the seconds.
    EXPECT_EQ(GoldCupRv::CountdownText(125.7f), "2 : 5 ");
    EXPECT_EQ(EarningsRv::CountdownText(59.9f), "0:59");
}

TEST_F(GoldenAndEarningsTest, EarningsUsesStackAndStandStillWhileHidden)
{
    UseSettings(EARNINGS);
    StartCafePastIntro();
    auto& earnings = Earnings();
    ASSERT_TRUE(earnings.gameObject()->activeSelf());
    EXPECT_EQ(earnings.m_headerText->text(), "X2 Earnings");
    EXPECT_EQ(earnings.m_totalDurationText->text(), "+1 mins");
    // Two passes pay for the two clicks, one each, and the second click adds its time to the
    // first: 2 × 90 s less the 10 s played leaves 170 s.
    Manager().rvSkipIts->SetValue(2);
    earnings.OnEarningsRvClicked();
    earnings.OnEarningsRvClicked();
    EXPECT_EQ(Manager().rvSkipIts->Value(), 0);
    EXPECT_TRUE(Manager().IsEarningsRvActive);
    StepSeconds(10.0, DT);
    EXPECT_NEAR(earnings.m_rvTime, 170.f, 0.1f);
    earnings.gameObject()->SetActive(false);
    StepSeconds(40.0, 0.25f);
    earnings.gameObject()->SetActive(true);
    EXPECT_NEAR(earnings.m_rvTime, 170.f, 0.1f) << "the hidden time is kept";
    // Takes the clock just past the 170 s left, which must end the booster.
    StepSeconds(171.0, 0.25f);
    EXPECT_FALSE(Manager().IsEarningsRvActive);
}

TEST_F(GoldenAndEarningsTest, WithoutItsSettingsTheEarningsButtonHides)
{
    UseSettings(R"({"gameplaySettings":{"economy":{"cityPriceMultiplier":1}}})");
    StartCafePastIntro();
    EXPECT_FALSE(Earnings().gameObject()->activeSelf());
    EXPECT_FALSE(Manager().IsEarningsRvActive);
}

// Unlike the earnings booster, this clock runs on while its button is hidden: 60 s less 40 s
// hidden leaves 20 s.
TEST_F(GoldenAndEarningsTest, GoldenCupsLoseTheirHiddenTime)
{
    UseSettings(EARNINGS);
    StartCafePastIntro();
    auto& golden = GoldCups(0);
    ASSERT_TRUE(golden.gameObject()->activeInHierarchy());
    EXPECT_EQ(golden.m_timeGiven->text(), "+1 mins");
    golden.Success();
    EXPECT_TRUE(Manager().tracks[0]->RvGoldenCup);
    golden.gameObject()->SetActive(false);
    StepSeconds(40.0, 0.25f);
    golden.gameObject()->SetActive(true);
    EXPECT_NEAR(golden.m_rvTime, 20.f, 0.1f);
    // One second more than is left, so both the button's state and the station's flag must be
    // cleared.
    StepSeconds(21.0, 0.25f);
    EXPECT_FALSE(golden.m_rv);
    EXPECT_FALSE(Manager().tracks[0]->RvGoldenCup);
}

TEST_F(GoldenAndEarningsTest, ChanceFollowsTheSkillTheBoosterAndTheSettings)
{
    UseSettings(EARNINGS);
    StartCafePastIntro();
    auto& values = *GoldenCupValues::Instance();
    // At level 3 the base of 2 has grown by two steps of 0.5 to 3, and the booster multiplies that
    // by 4 to give 12.
    values.m_skill->currentLevel = 3;
    EXPECT_FLOAT_EQ(values.GoldenCupChance(false), 3.f);
    EXPECT_FLOAT_EQ(values.GoldenCupChance(true), 12.f);

    UseSettings(
        R"({"gameplaySettings":{"goldenCup":{"goldenCupsEnabled":true,"basepercentageGoldenCups":100}}})");
    VTGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    // At 100 percent no draw may miss; repeating it makes a chance failure likely to show.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(values.CanSpawnGoldenCup(false));

    UseSettings(R"({"gameplaySettings":{"goldenCup":{"goldenCupsEnabled":false,)"
                R"("basepercentageGoldenCups":100,"goldenCupsRvMultiplier":4}}})");
    VTGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    // The disabled switch must win even over a full base chance with the booster on.
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(values.CanSpawnGoldenCup(true));
}

TEST_F(GoldenAndEarningsTest, GoldenDishPrice)
{
    // The price of 10 grows by half to 15. A minimum of 20 lifts it to 20, while a minimum of 12
    // leaves 15 as it is.
    for (const auto& [minimum, price] : {std::pair{20, 20.f}, std::pair{12, 15.f}})
    {
        UseSettings(R"({"gameplaySettings":{"goldenCup":{"goldenCupsMinimumBaseValue":)" +
                    std::to_string(minimum) + "}}}");
        StartCafePastIntro();
        auto& dish = *Manager().tracks[0]->availableCups.front();
        dish.price = 10.f;
        dish.GoldenCupPriceMultiplier(0.5f);
        EXPECT_FLOAT_EQ(dish.price, price) << minimum;
        // The next round starts its own café with another minimum, so the scene is loaded afresh
        // and given one frame.
        engine::SceneManager::Get().LoadScene(tazzaroll::app::kCafeScene);
        Step(1, DT);
    }
}

TEST_F(GoldenAndEarningsTest, EverySpawnedDishIsGoldenAtFullChance)
{
    UseSettings(
        R"({"gameplaySettings":{"goldenCup":{"goldenCupsEnabled":true,"basepercentageGoldenCups":100,)"
        R"("goldenCupsValueMultiplier":2}}})");
    StartCafePastIntro();
    auto& track = *Manager().tracks[0];
    ASSERT_FALSE(track.availableCups.empty());
    for (const auto& dish : track.availableCups)
    {
        // Dishes present at the start are checked, so the golden choice must already be made when
        // they spawn.
        EXPECT_TRUE(dish->m_isGolden);
        // The multiplier is added on top of the price: 4 + 4 × 2 = 12.
        EXPECT_FLOAT_EQ(dish->price, 12.f) << "4 and twice that";
    }
}

class VipTest : public GoldenAndEarningsTest
{
protected:
    Tazzaroll::VIPTabButton& Tab() { return *UI().vip().views()._vipTabButtons.front(); }
};

TEST_F(VipTest, DefaultsWithoutRemoteSettings)
{
    // The unlock flag is stored before the start, since a locked offer stays hidden even after its
    // cool-down.
    Prefs().SetInt(Tazzaroll::VipCashBooster::KEY_VIP_BUTTON_UNLOCKED, 1);
    StartCafePastIntro();
    EXPECT_FLOAT_EQ(UI().vip().vipTabResetTimeStep(), 180.f);
    EXPECT_EQ(Tab().cashRewardText->text(), "+1000");
    EXPECT_EQ(Tab().coffeeCoinRewardText->text(), "+5");
    EXPECT_FALSE(Tab().vipTab->activeSelf()) << "the cool-down runs from the level start";
    StepSeconds(170.0, 0.25f);
    EXPECT_FALSE(Tab().vipTab->activeSelf());
    StepSeconds(10.0, 0.25f);
    EXPECT_TRUE(Tab().vipTab->activeSelf());

    UI().OpenVipScreen();
    UI().CloseCashBoosterNoReward();
    EXPECT_TRUE(Tab().vipTab->activeSelf()) << "declining keeps them";
    const float cash = Manager().money->Value();
    const int coins = Manager().coffeeCoins->Value();
    UI().OpenVipScreen();
    UI().GiveCashBoosterReward();
    EXPECT_FALSE(Tab().vipTab->activeSelf());
    EXPECT_FLOAT_EQ(UI().vip().vipTabResetTimer(), 0.f);
    // The balances are read after three seconds, not straight after the claim. Those seconds count
    // towards the new cool-down: 3 + 178 = 181, just over 180.
    StepSeconds(3.0, DT);
    EXPECT_FLOAT_EQ(Manager().money->Value(), cash + 1000.f);
    EXPECT_EQ(Manager().coffeeCoins->Value(), coins + 5);
    StepSeconds(178.0, 0.25f);
    EXPECT_TRUE(Tab().vipTab->activeSelf());
}

TEST_F(VipTest, RemoteCooldownInWholeSecondsAndLockedOffer)
{
    UseSettings(R"({"adRewardSettings":{"rvCashBooster2":{"cooldownAfterWatched":90500,)"
                R"("cashReward":1000,"coffeeCoinReward":5}}})");
    StartCafePastIntro();
    // The half second is dropped: 90500 ms gives 90 s, not 90.5.
    EXPECT_FLOAT_EQ(UI().vip().vipTabResetTimeStep(), 90.f);
    StepSeconds(100.0, 0.25f);
    EXPECT_FALSE(Tab().vipTab->activeSelf()) << "not unlocked yet";
    // The cool-down has already run out, so unlocking is enough to show the tab, and the unlock is
    // also stored.
    UI().EnableVIPTabButton();
    StepSeconds(0.5, DT);
    EXPECT_TRUE(Tab().vipTab->activeSelf());
    EXPECT_EQ(Prefs().GetInt(Tazzaroll::VipCashBooster::KEY_VIP_BUTTON_UNLOCKED), 1);
}

} // namespace
