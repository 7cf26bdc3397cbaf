/*
 * Drives the tip meter with sales on the first track and reads its fill and ready state back
 * through the interface. Each sale adds a step that shrinks with the number of times the tip
 * screen was opened in this café, and the fill is also kept in the preferences. The fill is
 * animated, so a test has to let time pass after a sale before it reads the result, which Sale()
 * does.
 */
#include "CafeFixture.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

namespace
{
using Tazzaroll::GameManagerInGame;
using Tazzaroll::UIManager;

class TipMeterTest : public gametest::CafeTest
{
protected:
    // Looked up on each call, so it still finds the right manager after a test has loaded the
    // scene again.
    UIManager& UI() { return *UIManager::instance; }
    float Fill() { return UI().tips().views().tipMeterFill->fillAmount(); }
    // Needs both the button and the animator flag, so a false result only says that at least one
    // of them is off.
    bool Ready()
    {
        return UI().tips().views().tipMeterButton->enabled() &&
               UI().tips().views().tipMeter->GetBool(Tazzaroll::TipMeter::ANIM_METER_FULL);
    }
    // One sale, then time for the meter's fill to settle.
    void Sale(double settle = 0.25)
    {
        Track(0).AddCash(10.f);
        StepSeconds(settle, DT);
    }
};

TEST_F(TipMeterTest, TwentySalesFillTheMeterAndTheNineteenthMakesItReady)
{
    StartCafePastIntro();
    ASSERT_EQ(Fill(), 0.f);
    EXPECT_FALSE(UI().tips().views().tipMeterButton->enabled());
    for (int sale = 1; sale <= 18; ++sale)
    {
        Sale();
        EXPECT_NEAR(Fill(), 0.05f * static_cast<float>(sale), 1e-5f) << sale;
    }
    // Guards the sum of 18 float steps: if it ended just under 0.9, the next sale would not find
    // the meter full.
    EXPECT_GE(Fill(), 0.9f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(Tazzaroll::TipMeter::KEY_TIP_METER), Fill());
    EXPECT_FALSE(Ready()) << "the fill is checked before each sale moves it";
    Sale();
    EXPECT_TRUE(Ready());
    EXPECT_TRUE(UI().tips().views().tipMeterButton->enabled());
}

TEST_F(TipMeterTest, StoredFullMeterIsReadyAtCreation)
{
    // Has to be stored before the café starts, because the meter takes up its saved fill when it
    // is created.
    Prefs().SetFloat(Tazzaroll::TipMeter::KEY_TIP_METER, 0.9f);
    StartCafe();
    StepSeconds(0.2, DT);
    EXPECT_FLOAT_EQ(Fill(), 0.9f);
    EXPECT_TRUE(Ready());
}

TEST_F(TipMeterTest, EachOpeningInTheCafeSlowsTheFilling)
{
    StartCafePastIntro();
    struct Case
    {
        int openings;
        float increment;
    };
    // The step is 0.05 / (openings + 1), so two openings give 0.05 / 3 = 1/60.
    for (const Case c : {Case{0, 0.05f}, Case{1, 0.025f}, Case{2, 1.f / 60.f}})
    {
        UI().SetTimesSpinScreenHasBeenUp(c.openings);
        UI().ResetTipMeter();
        Sale();
        EXPECT_NEAR(Fill(), c.increment, 1e-6f) << c.openings << " openings";
    }
    // Sales within the fill's 0.2 s land on the fill as shown, so a burst adds less.
    UI().SetTimesSpinScreenHasBeenUp(0);
    UI().ResetTipMeter();
    // Both sales come in the same frame, while the shown fill is still 0, so each aims at 0.05 and
    // the pair does not reach 0.1.
    Track(0).AddCash(10.f);
    Track(0).AddCash(10.f);
    StepSeconds(0.25, DT);
    EXPECT_NEAR(Fill(), 0.05f, 1e-6f);
}

TEST_F(TipMeterTest, OpeningEmptiesTheMeterAndSalesDoNotFillItUntilClosed)
{
    auto& manager = StartCafePastIntro();
    Prefs().SetFloat(Tazzaroll::TipMeter::KEY_TIP_METER, 0.f);
    for (int sale = 0; sale < 19; ++sale)
        Sale();
    ASSERT_TRUE(Ready());

    // A sale just before the opening: neither its running fill nor its ready check brings the
    // meter back.
    Track(0).AddCash(10.f);
    UI().ShowTipScreen();
    // Longer than the 0.2 s fill, so an animation left running by that last sale would show up in
    // the checks below.
    StepSeconds(0.3, DT);
    EXPECT_TRUE(UI().tips().spinScreenUp());
    EXPECT_TRUE(UI().tips().views().tipScreen->activeSelf());
    EXPECT_FALSE(UI().inGameUI->activeSelf());
    EXPECT_FALSE(manager.controlsActive);
    EXPECT_EQ(Fill(), 0.f);
    EXPECT_EQ(Prefs().GetFloat(Tazzaroll::TipMeter::KEY_TIP_METER), 0.f);
    EXPECT_FALSE(Ready());
    EXPECT_EQ(UI().GetTimesSpinScreenHasBeenUp(), 1);

    Sale();
    EXPECT_EQ(Fill(), 0.f) << "screen up";
    UI().CloseTipScreen();
    // The screen still counts as up 0.5 s after closing starts and is down by 0.75 s; a sale in
    // between must add nothing.
    Sale(0.5);
    EXPECT_EQ(Fill(), 0.f) << "screen closing";
    EXPECT_TRUE(UI().tips().spinScreenUp());
    StepSeconds(0.25, DT);
    EXPECT_FALSE(UI().tips().spinScreenUp());
    EXPECT_FALSE(UI().tips().views().tipScreen->activeSelf());
    EXPECT_TRUE(UI().inGameUI->activeSelf());
    EXPECT_TRUE(manager.controlsActive);
    Sale();
    // One opening has been counted by now, so the step is 0.05 / 2.
    EXPECT_NEAR(Fill(), 0.025f, 1e-6f);
}

TEST_F(TipMeterTest, MovingToTheNextCafeStartsWithAnEmptyMeterAndTheFullIncrement)
{
    auto& manager = StartCafePastIntro();
    // Leaves a fill of 0.25 and, with the count set next, two openings, so anything carried into
    // the next café would be noticed.
    for (int sale = 0; sale < 5; ++sale)
        Sale();
    UI().SetTimesSpinScreenHasBeenUp(2);
    manager.GoToLevelByNumber(1);
    // The map's move clears the fill as it sends the player on.
    Prefs().SetFloat(Tazzaroll::TipMeter::KEY_TIP_METER, 0.f);
    engine::SceneManager::Get().LoadScene(tazzaroll::app::kCafeScene);
    Step(2, DT);
    VTGameCore::Events::GameCoreEvents::GameStarted.Raise();
    StepSeconds(4.5, DT);
    // The managers are fetched again through their instances, as `manager` was taken before the
    // scene was loaded.
    ASSERT_NE(UIManager::instance.Get(), nullptr);
    ASSERT_EQ(GameManagerInGame::instance->levelNo, 1);
    EXPECT_EQ(UI().GetTimesSpinScreenHasBeenUp(), 0);
    EXPECT_EQ(Fill(), 0.f);
    // A full step shows that the count really went back to 0; two openings would have given 1/60.
    Sale();
    EXPECT_NEAR(Fill(), 0.05f, 1e-6f);
}

} // namespace
