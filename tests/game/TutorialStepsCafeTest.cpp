/*
 * Plays tutorial steps in the running café and checks what each one takes from the player and
 * gives back. A step goes up by a direct request or by the game event that asks for it, gets a few
 * frames where its control has to be lifted into its window, and ends by a close, a tap, a hold, a
 * swipe, a purchase or its own timer. The steps share the controls flag, the HUD's visibility, the
 * queue and the stored keys, so the tests with several rows close or reset what would disturb the
 * next row. Delays are checked shortly before and shortly after they run out.
 */
#include "game/CafeFixture.h"

#include "engine/input/InputSimulator.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/AutoCupPurchase.h"
#include "game/progression/AutoCupPurchaseGlobal.h"
#include "game/progression/LoopSpeedRV.h"
#include "game/progression/LoopSpeedRVGlobal.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
using Tazzaroll::FTUEController;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::UIManager;
using FTUEType = FTUEController::FTUEType;

// The helpers look up the singletons on each call instead of keeping them, so they stay right
// after a test restarts the engine.
class TutorialStepsCafeTest : public gametest::CafeTest
{
protected:
    UIManager& UI() { return *UIManager::instance; }
    FTUEController& Tutorial() { return *FTUEController::instance; }
    bool Up(FTUEType type) { return Tutorial().IsFTUEUp(type); }
    bool HudShown() { return UI().inGameUI->activeSelf(); }
    bool Controls() { return GameManagerInGame::instance->controlsActive; }
    // The answer depends on the selected station. The row tables call this inside lambdas, so a
    // button is looked up when its row runs and not when the table is built.
    Tazzaroll::TrackUpgradesController& Bar() { return *UI().GetSelectedTrackController(); }
    // Puts a step up as a request would, also one this run already counts as seen.
    void ShowStep(FTUEType type)
    {
        // The second argument skips the seen-before test and puts the step at the head of the
        // queue. It does not push aside a step that is already up, so close that one first.
        Tutorial().TryShowFTUE(type, true);
        ASSERT_TRUE(Up(type)) << FTUEController::FTUETypeName(type);
        // The lift runs at the end of a frame, so callers can look for the control in the step's
        // window only after stepping.
        Step(2, DT);
    }
    // Climbs from the control to the root, so it finds the window at any depth above the control,
    // and also when both are the same object.
    static bool Inside(const engine::GameObject* control, const engine::GameObject* window)
    {
        for (const engine::Transform* at = control->transform(); at; at = at->parent())
            if (at == window->transform()) return true;
        return false;
    }
    const engine::Vector2 middle{540.f, 960.f};
    engine::InputSimulator input;
};

// A fresh profile: the café's first steps come as a new player meets them.
class FreshTutorialTest : public TutorialStepsCafeTest
{
protected:
    // GoogleTest runs the constructor before SetUp, so the flag is in place before the café
    // starts.
    FreshTutorialTest() { m_cafeTutorial = true; }
};

TEST_F(TutorialStepsCafeTest, StepsLiftTheirControlTakeTheControlsAndGiveThemBack)
{
    StartCafePastIntro();
    struct Row
    {
        FTUEType type;
        std::function<engine::GameObject*()> lifted;
        // The booster's free mode, read after the show and again after the close.
        std::function<bool()> free;
    };
    const std::vector<Row> rows{
        {FTUEType::AutoCupFTUE, [&] { return Bar().autoCupsButton.Get(); },
         [&] { return Bar().autoCupsButton->GetComponent<Tazzaroll::AutoCupPurchase>()->isFree; }},
        {FTUEType::RVLoopSpeedFTUE, [&] { return Bar().loopSpeedRVButton.Get(); },
         [&] { return Bar().loopSpeedRVButton->GetComponent<Tazzaroll::LoopSpeedRV>()->isFree; }},
        {FTUEType::AutoCupsGlobalFTUE, [&] { return UI().m_globalAutoCupsButton.Get(); },
         [&]
         { return UI().m_globalAutoCupsButton->GetComponent<Tazzaroll::AutoCupPurchaseGlobal>()->isFree; }},
        {FTUEType::RVLoopSpeedGlobalFTUE, [&] { return UI().m_globalSpeedBoostButton.Get(); },
         [&] { return UI().m_globalSpeedBoostButton->GetComponent<Tazzaroll::LoopSpeedRVGlobal>()->isFree; }},
        {FTUEType::CupCounterFTUE, [&] { return Bar().cupCounter->gameObject(); }, nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(FTUEController::FTUETypeName(row.type));
        engine::GameObject* control = row.lifted();
        // Parent and sibling index are read before the show, because the lift changes them;
        // together they name the exact slot the control must return to.
        engine::Transform* home = control->transform()->parent();
        const int index = control->transform()->GetSiblingIndex();
        ShowStep(row.type);
        FTUEController::FTUEToShow& step = *Tutorial().GetFTUE(row.type);
        EXPECT_FALSE(Controls());
        EXPECT_TRUE(control->activeInHierarchy());
        EXPECT_TRUE(Inside(control, step.ftueWindow.Get())) << "lifted above the step's window";
        // The cup counter's row has no free mode, and calling an empty std::function throws.
        if (row.free)
        {
            EXPECT_TRUE(row.free());
        }

        Tutorial().TryCloseFTUE(row.type);
        Step(1, DT);
        EXPECT_EQ(control->transform()->parent(), home) << "put back in its place";
        EXPECT_EQ(control->transform()->GetSiblingIndex(), index);
        if (row.free)
        {
            EXPECT_TRUE(row.free()) << "free mode stays on";
        }
        // The cup counter's close is not checked for giving the controls back. The flag is set by
        // hand below instead, because the swipe step after the loop expects it to be true.
        if (row.type != FTUEType::CupCounterFTUE)
        {
            EXPECT_TRUE(Controls());
        }
        // Each booster step activates the station bars' booster buttons of its kind.
        GameManagerInGame::instance->controlsActive = true;
    }

    // The swipe step leaves the belt to the player, hides the HUD and allows swiping for good.
    ShowStep(FTUEType::SwipeEnableFTUE);
    EXPECT_TRUE(Controls());
    EXPECT_FALSE(HudShown());
    EXPECT_TRUE(GameManagerInGame::instance->panEnabled);
    EXPECT_EQ(Prefs().GetInt(FTUEController::ShownKey(FTUEType::SwipeEnableFTUE)), 1);
}

// A player taps where the step points, the middle of the lifted booster button: that tap uses the
// free booster and ends the step, whichever station is in view.
TEST_F(TutorialStepsCafeTest, ATapInTheMiddleOfTheLiftedBoosterEndsItsStep)
{
    auto& manager = StartCafePastIntro();
    struct Row
    {
        FTUEType type;
        int page;
        std::function<engine::GameObject*()> lifted;
    };
    // The loop speed step runs on pages 0 and 1, so its second row has to work with the button on
    // another station's bar.
    const std::vector<Row> rows{
        {FTUEType::AutoCupFTUE, 0, [&] { return Bar().autoCupsButton.Get(); }},
        {FTUEType::RVLoopSpeedFTUE, 0, [&] { return Bar().loopSpeedRVButton.Get(); }},
        {FTUEType::RVLoopSpeedFTUE, 1, [&] { return Bar().loopSpeedRVButton.Get(); }},
        {FTUEType::AutoCupsGlobalFTUE, 0, [&] { return UI().m_globalAutoCupsButton.Get(); }},
        {FTUEType::RVLoopSpeedGlobalFTUE, 0, [&] { return UI().m_globalSpeedBoostButton.Get(); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(FTUEController::FTUETypeName(row.type)) + " on page " +
                     std::to_string(row.page));
        manager.SetPageNo(row.page);
        // The page change gets a second to finish, because the press point is taken from where the
        // button lies on the screen.
        StepSeconds(1.0, DT);
        Prefs().SetInt(FTUEController::ShownKey(row.type), 0);
        ShowStep(row.type);
        // Taken after ShowStep, when the button already sits in the step's window, since the tap
        // has to land on the lifted button.
        const auto at = testsupport::PressPoint(row.lifted());
        ASSERT_TRUE(at.has_value());
        input.Press(*at);
        // Press and release each get their own frame, so the game sees the pointer down in one
        // frame and up in the next.
        Step(1, DT);
        input.Release();
        Step(1, DT);
        EXPECT_FALSE(Up(row.type));
        EXPECT_TRUE(Controls());
        // A step the tap missed would hold the next rows' steps back.
        Tutorial().TryCloseFTUE(row.type);
        Step(1, DT);
    }
}

TEST_F(FreshTutorialTest, TapThenHoldOpenTheCafeAndTheHoldStepAlsoEndsByItsTimeOut)
{
    StartCafe();
    // The step is due between this check at 3.5 s and the next one at 4.1 s after the start.
    StepSeconds(3.5, DT);
    EXPECT_FALSE(Up(FTUEType::TapToMoveFTUE)) << "a second after the intro";
    StepSeconds(0.6, DT);
    ASSERT_TRUE(Up(FTUEType::TapToMoveFTUE));
    EXPECT_FALSE(HudShown());
    StepSeconds(0.3, DT);
    EXPECT_TRUE(Controls()) << "the step gives the belt to the player";

    input.Press(middle);
    Step(1, DT);
    input.Release();
    Step(1, DT);
    EXPECT_FALSE(Up(FTUEType::TapToMoveFTUE));
    // The wait is caught between 0.8 s, when the hold step must still be missing, and 1.1 s, when
    // it must be up.
    StepSeconds(0.8, DT);
    EXPECT_FALSE(Up(FTUEType::TapAndHoldToSpeedUpFTUE)) << "the hold step waits its delay";
    StepSeconds(0.3, DT);
    ASSERT_TRUE(Up(FTUEType::TapAndHoldToSpeedUpFTUE));

    // Holds add up: 1 s, let go, then 0.6 s more.
    input.Press(middle);
    // One second of holding is not enough, but 1.0 + 0.6 = 1.6 s is. If letting go reset the
    // count, the second hold of 0.6 s would fall short as well.
    StepSeconds(1.0, DT);
    input.Release();
    Step(2, DT);
    EXPECT_TRUE(Up(FTUEType::TapAndHoldToSpeedUpFTUE));
    input.Press(middle);
    StepSeconds(0.6, DT);
    input.Release();
    // No frame runs between the release and this check, so the step ended while the pointer was
    // still down.
    EXPECT_FALSE(Up(FTUEType::TapAndHoldToSpeedUpFTUE));
    EXPECT_FALSE(HudShown());
    StepSeconds(0.6, DT);
    EXPECT_TRUE(HudShown()) << "half a second after the hold step";

    // On another fresh profile the hold step ends by itself past its time-out.
    RestartEngine();
    tazzaroll::app::RegisterCafe();
    // A tap step counted as shown is refused when asked for, so it cannot go up first and keep the
    // hold step waiting.
    Prefs().SetInt(FTUEController::ShownKey(FTUEType::TapToMoveFTUE), 1);
    StartCafePastIntro();
    Prefs().DeleteKey(FTUEController::ShownKey(FTUEType::TapAndHoldToSpeedUpFTUE));
    ShowStep(FTUEType::TapAndHoldToSpeedUpFTUE);
    // Nothing is pressed from here on, so only the time-out can end the step: it must still be up
    // at 4.8 s and gone by 5.1 s.
    StepSeconds(4.8, DT);
    EXPECT_TRUE(Up(FTUEType::TapAndHoldToSpeedUpFTUE));
    StepSeconds(0.3, DT);
    EXPECT_FALSE(Up(FTUEType::TapAndHoldToSpeedUpFTUE));
}

TEST_F(TutorialStepsCafeTest, TimedStepsCloseThemselves)
{
    StartCafePastIntro();
    struct Row
    {
        FTUEType type;
        double hudBackAt; // 0: the step leaves the HUD alone
        double closesAt;
    };
    for (const Row& row :
         {Row{FTUEType::UpgradeLoopMultipliesPrice, 0.0, 3.0},
          Row{FTUEType::SaveUpToUnlockNewRecipes, 0.5, 3.5}, Row{FTUEType::CompleteOrdersFTUE, 0.0, 3.0}})
    {
        SCOPED_TRACE(FTUEController::FTUETypeName(row.type));
        // Hidden by hand, so the check that the HUD returns cannot pass on one that was showing
        // all along.
        UI().inGameUI->SetActive(false);
        // ShowStep would run two extra frames, which would count against the times checked below.
        Tutorial().TryShowFTUE(row.type, true);
        ASSERT_TRUE(Up(row.type));
        if (row.hudBackAt > 0)
        {
            StepSeconds(row.hudBackAt - 0.1, DT);
            EXPECT_FALSE(HudShown());
            StepSeconds(0.2, DT);
            EXPECT_TRUE(HudShown());
            // For the step with times 0.5 and 3.5, the waits are 0.4, 0.2 and 2.8 s. That makes
            // 3.4 s, just before the close, and the last 0.2 s ends at 3.6 s, just after it.
            StepSeconds(row.closesAt - row.hudBackAt - 0.2, DT);
        }
        else
            StepSeconds(row.closesAt - 0.1, DT);
        EXPECT_TRUE(Up(row.type));
        StepSeconds(0.2, DT);
        EXPECT_FALSE(Up(row.type));
        UI().inGameUI->SetActive(true);
    }
}

TEST_F(TutorialStepsCafeTest, TheTutorialsUnlockButtonBuysTheFirstMachine)
{
    auto& manager = StartCafePastIntro();
    // Cleared so that the request made by the money change passes the seen-before test.
    Tutorial().GetFTUE(FTUEType::UnlockMachineFTUE)->shownFTUEBefore = false;
    // The van step a machine unlock asks for is another test's.
    Tutorial().GetFTUE(FTUEType::UnlockVanButtonFTUE)->shownFTUEBefore = true;
    Tazzaroll::UnlockableMachineController& first = *Track(0).stationMachineUnlocks.front();
    // Twice the cost pays for the machine and leaves exactly one cost over, so a second charge
    // would show as a balance of 0. The step is checked with no frame in between: the change of
    // value itself asks for it.
    manager.money->SetValue(2.f * static_cast<float>(first.cost));
    ASSERT_TRUE(Up(FTUEType::UnlockMachineFTUE)) << "asked for at the first affordable machine";
    EXPECT_FALSE(Controls());
    EXPECT_TRUE(HudShown());
    Step(2, DT);
    engine::GameObject* own = Tutorial().unlockMachineFTUEButton.Get();
    EXPECT_EQ(own->GetComponentInChildren<engine::Text>()->text(), std::to_string(first.cost));

    own->GetComponent<engine::Button>()->onClick.Invoke();
    // The second press comes before any frame has passed, when the machine is already unlocked,
    // and must not take money again.
    own->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(first.isUnlocked);
    EXPECT_FLOAT_EQ(manager.money->Value(), static_cast<float>(first.cost)) << "paid once";
    EXPECT_FALSE(Up(FTUEType::UnlockMachineFTUE));
    EXPECT_TRUE(Controls());
    for (const auto& button : Track(0).stationMachineUnlocks)
        if (!button->isUnlocked)
        {
            EXPECT_TRUE(button->GetButtonGO()->activeSelf()) << "every buy button back";
        }
}

TEST_F(TutorialStepsCafeTest, AMachineBoughtWhileItsStepWaitsShowsTheOtherButtons)
{
    auto& manager = StartCafePastIntro();
    Tutorial().GetFTUE(FTUEType::UnlockMachineFTUE)->shownFTUEBefore = false;
    // The van step a machine unlock asks for is another test's.
    Tutorial().GetFTUE(FTUEType::UnlockVanButtonFTUE)->shownFTUEBefore = true;
    // This step holds the screen, so the machine step that the money change asks for has to wait
    // behind it in the queue.
    Tutorial().TryShowFTUE(FTUEType::CompleteOrdersFTUE, true);
    Tazzaroll::UnlockableMachineController& first = *Track(0).stationMachineUnlocks.front();
    manager.money->SetValue(static_cast<float>(first.cost));
    first.TryPurchaseMachine();
    EXPECT_EQ(Tutorial().ftuesToShowQueue.size(), 1u) << "the machine step left the queue";
    // The key is written although the step never went up, so a later run does not ask for a
    // machine that is already bought.
    EXPECT_EQ(Prefs().GetInt(FTUEController::ShownKey(FTUEType::UnlockMachineFTUE)), 1);
    for (const auto& button : Track(0).stationMachineUnlocks)
        if (!button->isUnlocked)
        {
            EXPECT_TRUE(button->GetButtonGO()->activeSelf());
        }
}

TEST_F(TutorialStepsCafeTest, CupCounterStepTakesTheLastShownCounterAndOnlyItsTapIsFree)
{
    StartCafePastIntro();
    // Two counters now show, and the stock that runs low belongs to the other one. The step is
    // expected to take the counter found last, not the one that asked.
    UI().trackUpgradeControllers[1]->gameObject()->SetActive(true);
    auto& counter = *UI().trackUpgradeControllers[1]->cupCounter;
    // The stock of station 0 running low asks for the step.
    auto& stock = *UI().trackUpgradeControllers[0]->cupCounter;
    // The loop normally ends when the request writes its key. The bound on the stock ends it if no
    // request comes, so the test fails at the assertion below instead of running on forever.
    while (Prefs().GetInt(Tazzaroll::CupResourceController::KEY_SHOWN_RESTOCK_TAP) != 1 &&
           stock.resourceCount > 0)
        stock.DecreaseResourceByOne();
    ASSERT_TRUE(Up(FTUEType::CupCounterFTUE));
    EXPECT_EQ(Tutorial().cupCounterButton.Get(), counter.gameObject()) << "found last";
    EXPECT_TRUE(Tutorial().restockTapFTUEUp);
    Step(2, DT);
    EXPECT_TRUE(Inside(counter.gameObject(), Tutorial().cupCounterFTUE.Get()));

    // The same call is made twice in this test: with the step up it opens the free menu and ends
    // the step, and after the claim it opens the paid one.
    counter.OpenRestockMenuClicked();
    EXPECT_FALSE(Up(FTUEType::CupCounterFTUE));
    EXPECT_TRUE(UI().restockMenus().views().restockCupMenuFree->activeSelf());
    EXPECT_FALSE(Tutorial().restockTapFTUEUp);
    UI().FreeRestockCupsClaim();
    Step(1, DT);

    counter.OpenRestockMenuClicked();
    EXPECT_TRUE(UI().restockMenus().views().restockCupMenuClicked->activeSelf())
        << "a later tap opens the paid menu";
    EXPECT_FALSE(UI().restockMenus().views().restockCupMenuFree->activeSelf());
}

// A stock that runs low under a window (the auto cups go on placing dishes) waits with its step
// until the window is gone and the counter shows: lifting a hidden counter would leave the dim with
// nothing to press.
TEST_F(TutorialStepsCafeTest, CupCounterStepWaitsUntilTheCounterShows)
{
    Prefs().SetInt(FTUEController::ShownKey(FTUEType::TapAndHoldToSpeedUpFTUE), 1);
    auto& manager = StartCafePastIntro();
    auto& stock = *Bar().cupCounter;
    UI().OpenQuestScreen();
    Step(2, DT);
    ASSERT_FALSE(Controls());
    // Watches the asked flag and not the stored key, because the key stays unwritten while the
    // quest screen is open.
    while (!stock.alreadyAskedResourceLow && stock.resourceCount > 0)
        stock.DecreaseResourceByOne();
    Step(3, DT);
    EXPECT_FALSE(Up(FTUEType::CupCounterFTUE)) << "not over the quest screen";
    EXPECT_NE(Prefs().GetInt(Tazzaroll::CupResourceController::KEY_SHOWN_RESTOCK_TAP), 1);

    UI().CloseQuestScreen();
    Step(3, DT);
    ASSERT_TRUE(Up(FTUEType::CupCounterFTUE));
    EXPECT_EQ(Tutorial().cupCounterButton.Get(), stock.gameObject());
    Step(2, DT);
    EXPECT_TRUE(Inside(stock.gameObject(), Tutorial().cupCounterFTUE.Get()));
    EXPECT_FALSE(manager.controlsActive);
}

TEST_F(TutorialStepsCafeTest, SwipeStepComesPastItsCashAndEndsWithASwipeToTheNextPage)
{
    auto& manager = StartCafePastIntro();
    // Adds exactly the trigger amount and then one more, so the edge itself is tested: reaching
    // the amount is not enough.
    manager.AddToTotalMoney(manager.amountOfMoneyAccruedToTriggerNextStationFTUE);
    EXPECT_FALSE(Up(FTUEType::SwipeEnableFTUE)) << "only past the amount";
    manager.AddToTotalMoney(1.f);
    ASSERT_TRUE(Up(FTUEType::SwipeEnableFTUE));
    EXPECT_FALSE(HudShown());
    Step(2, DT);

    // The player strokes the way the step's instruction says; that stroke shows the next page.
    const engine::Transform* instruction =
        Tutorial().GetFTUE(FTUEType::SwipeEnableFTUE)->ftueWindow->transform()->Find("Instruction");
    ASSERT_TRUE(instruction);
    const std::string said = instruction->gameObject()->GetComponent<engine::Text>()->text();
    const bool left = said.find("left") != std::string::npos;
    // The two searches must disagree. A text that names both directions, or neither, fails here,
    // since the stroke below could not be chosen from it.
    ASSERT_NE(left, said.find("right") != std::string::npos) << "one direction named: " << said;
    // For "left" the stroke runs from x 540 + 250 = 790 to 290; for "right" the sign flips and it
    // runs from 290 to 790.
    const engine::Vector2 half(left ? 250.f : -250.f, 0.f);
    input.Drag(middle + half, middle - half, 6, DT);
    EXPECT_FALSE(Up(FTUEType::SwipeEnableFTUE));
    EXPECT_EQ(manager.pageNo->Value(), 1);
    EXPECT_TRUE(HudShown());
    // Lets the first page change finish before the stroke back begins.
    StepSeconds(1.0, DT);
    input.Drag(middle - engine::Vector2(250.f, 0.f), middle + engine::Vector2(250.f, 0.f), 6, DT);
    EXPECT_EQ(manager.pageNo->Value(), 0) << "and one towards the right the page before";
}

} // namespace
