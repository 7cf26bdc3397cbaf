// The skills tutorial played through the screen: a skill's upgrade pop-up opened without the
// coffee coins for it brings no purchase step, so the pop-up and the window close as usual and
// the café takes taps again; with the coins the step points at the purchase, which ends it for
// good, across a restart.
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/progression/SkillsController.h"
#include "game/progression/SkillsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/UIManager.h"
#include "support/LogCapture.h"
#include "support/ScriptedControls.h"
#include "support/ScriptedGameTest.h"

#include <gtest/gtest.h>

namespace
{
using Tazzaroll::FTUEController;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::SkillsController;
using FTUEType = FTUEController::FTUEType;

constexpr float DT = 1.f / 30.f;

class SkillStepsInPlayTest : public testsupport::ScriptedGameTest
{
protected:
    void SetUp() override
    {
        ScriptedGameTest::SetUp();
        // Every step but the skill steps has been seen: only those come up here.
        SeenEveryStepBut({FTUEType::SkillFTUE2, FTUEType::SkillFTUE3});
    }

    static engine::PreferenceStore& Prefs() { return engine::Engine::Instance().Prefs(); }

    void StartApp()
    {
        Boot();
        for (double t = 0; t < 40.0 && !Running(); t += DT)
            Engine().Tick(DT);
        ASSERT_TRUE(Running());
        StepSeconds(2.0, DT);
    }

    static bool Running()
    {
        const auto* manager = GameManagerInGame::instance.Get();
        return CafeRunning() && manager->showedIntroCamAlready && manager->controlsActive;
    }

    static Tazzaroll::UIManager& UI() { return *Tazzaroll::UIManager::instance; }
    static SkillsController& Skills() { return *UI()._skillsController; }
    static FTUEController& Tutorial() { return *FTUEController::instance; }
    static bool Up(FTUEType type) { return FTUEController::instance && Tutorial().IsFTUEUp(type); }
    static Tazzaroll::Skill& Belt() { return *Tazzaroll::SkillsManager::instance->beltSpeed; }
    static void SetCoins(int coins) { GameManagerInGame::instance->coffeeCoins->SetValue(coins); }
    static int BeltPrice()
    {
        return Belt().Price(Tazzaroll::SkillsManager::instance->priceAddedToUpgradeSkillPerLevel);
    }

    static engine::GameObject* SkillsButton()
    {
        return testsupport::FindDeep(UI().inGameUI.Get(), "Skills Button");
    }
    static engine::GameObject* SkillsWindow()
    {
        return Skills().skillUpgradePopup->transform()->parent()->gameObject();
    }
    // The belt-speed row, wherever a step has lifted it.
    static engine::GameObject* BeltRow()
    {
        for (const auto& row : Skills()._skillUpgradeButtonControllers)
            if (row && row->m_skill.get() == &Belt()) return row->gameObject();
        return nullptr;
    }
    static engine::GameObject* PopUp() { return Skills().skillUpgradePopup.Get(); }
    static engine::GameObject* PopUpClose() { return testsupport::ChildAt(PopUp(), "Panel/Close Button"); }
    static engine::GameObject* WindowClose()
    {
        return testsupport::ChildAt(SkillsWindow(), "Panel/Close Button");
    }
    static engine::GameObject* Purchase() { return Skills().purchaseSkillButton->gameObject(); }

    // A tap through the engine's input where the control shows uncovered, then a moment of play.
    void Tap(engine::GameObject* control, const char* what)
    {
        const auto at = testsupport::ReachablePressPoint(control);
        ASSERT_TRUE(at) << what << " cannot be tapped";
        m_input.Tap(*at);
        StepSeconds(0.5, DT);
    }

    // From the HUD: the skills window, then the belt-speed row's upgrade pop-up.
    void OpenBeltPopUp()
    {
        Tap(SkillsButton(), "the skills button");
        ASSERT_TRUE(SkillsWindow()->activeInHierarchy());
        StepSeconds(0.5, DT);
        Tap(BeltRow(), "the belt-speed row");
        ASSERT_TRUE(PopUp()->activeInHierarchy());
        StepSeconds(0.5, DT);
    }

    engine::InputSimulator m_input;
};

TEST_F(SkillStepsInPlayTest, WithoutTheCoinsThePopUpClosesAndTheStepWaitsForThem)
{
    testsupport::LogCapture log;
    // An earlier run showed the skills step; the coins went elsewhere.
    Prefs().SetInt(GameManagerInGame::KEY_COFFEE_COINS, 0);
    StartApp();
    if (HasFatalFailure()) return;
    ASSERT_LT(GameManagerInGame::instance->coffeeCoins->Value(), BeltPrice());

    // The window brings the step that points at the belt-speed row; its tap opens the pop-up.
    Tap(SkillsButton(), "the skills button");
    StepSeconds(1.0, DT);
    ASSERT_TRUE(Up(FTUEType::SkillFTUE2));
    Tap(BeltRow(), "the belt-speed row under its step");
    ASSERT_TRUE(PopUp()->activeInHierarchy());
    StepSeconds(1.0, DT);
    EXPECT_FALSE(Up(FTUEType::SkillFTUE2));
    EXPECT_FALSE(Up(FTUEType::SkillFTUE3)) << "nothing to buy, nothing to point at";
    EXPECT_FALSE(Tutorial().CheckShownFTUE(FTUEType::SkillFTUE3));
    for (const auto& row : Skills().skillButtons)
        EXPECT_TRUE(row->enabled()) << row->gameObject()->name() << " is left held off";

    // The pop-up's close takes the tap, then the window's; the café takes taps again.
    Tap(PopUpClose(), "the pop-up's close");
    EXPECT_FALSE(PopUp()->activeInHierarchy());
    EXPECT_FALSE(Purchase()->activeInHierarchy()) << "the purchase went with its pop-up";
    Tap(WindowClose(), "the window's close");
    EXPECT_FALSE(SkillsWindow()->activeInHierarchy());
    EXPECT_FALSE(Tutorial().currentFTUEUp && Tutorial().currentFTUEUp->ftueUp) << "no step holds the screen";
    EXPECT_TRUE(GameManagerInGame::instance->controlsActive);
    EXPECT_TRUE(testsupport::ReachablePressPoint(SkillsButton())) << "the HUD takes taps again";

    // With the coins, the same pop-up brings the step, which points at the purchase; it ends there.
    SetCoins(BeltPrice());
    const int level = Belt().currentLevel;
    OpenBeltPopUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Up(FTUEType::SkillFTUE3));
    engine::GameObject* stepWindow = Tutorial().purchaseSkillFTUETwo.Get();
    bool lifted = false;
    for (const engine::Transform* t = Purchase()->transform(); t; t = t->parent())
        lifted = lifted || t->gameObject() == stepWindow;
    EXPECT_TRUE(lifted) << "the purchase is lifted into the step's window";
    Tap(Purchase(), "the purchase");
    EXPECT_EQ(Belt().currentLevel, level + 1);
    EXPECT_FALSE(Up(FTUEType::SkillFTUE3));
    EXPECT_TRUE(testsupport::ReachablePressPoint(PopUpClose())) << "the purchase is back in the pop-up";
    Tap(PopUpClose(), "the pop-up's close");
    Tap(WindowClose(), "the window's close");
    EXPECT_TRUE(GameManagerInGame::instance->controlsActive);

    // At the next start the step is done, the level kept; the pop-up with coins brings no step.
    Engine().RequestQuit();
    RestartEngine();
    StartApp();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Prefs().GetInt(FTUEController::ShownKey(FTUEType::SkillFTUE3)), 1);
    EXPECT_EQ(Belt().currentLevel, level + 1);
    SetCoins(BeltPrice());
    OpenBeltPopUp();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Up(FTUEType::SkillFTUE3));
    Tap(PopUpClose(), "the pop-up's close");
    ExpectNoErrors(log);
}

TEST_F(SkillStepsInPlayTest, ThePopUpClosedWithoutThePurchaseEndsTheStep)
{
    // The earlier steps were seen in an earlier run.
    Prefs().SetInt(FTUEController::ShownKey(FTUEType::SkillFTUE2), 1);
    Prefs().SetInt(GameManagerInGame::KEY_COFFEE_COINS, 50);
    StartApp();
    if (HasFatalFailure()) return;
    const int level = Belt().currentLevel;
    OpenBeltPopUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Up(FTUEType::SkillFTUE3));

    // The player declines: the pop-up's close ends the step and puts the purchase back.
    Tap(PopUpClose(), "the pop-up's close");
    StepSeconds(0.5, DT);
    EXPECT_FALSE(PopUp()->activeInHierarchy());
    EXPECT_FALSE(Up(FTUEType::SkillFTUE3));
    EXPECT_FALSE(Purchase()->activeInHierarchy()) << "nothing of the step stays on the screen";
    Tap(WindowClose(), "the window's close");
    EXPECT_TRUE(GameManagerInGame::instance->controlsActive);
    EXPECT_TRUE(testsupport::ReachablePressPoint(SkillsButton())) << "the HUD takes taps again";
    EXPECT_EQ(Belt().currentLevel, level);

    // Seen once, it does not come again, at this run or the next.
    OpenBeltPopUp();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Up(FTUEType::SkillFTUE3));
    Engine().RequestQuit();
    RestartEngine();
    StartApp();
    if (HasFatalFailure()) return;
    OpenBeltPopUp();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Up(FTUEType::SkillFTUE3));
    EXPECT_TRUE(testsupport::ReachablePressPoint(Purchase()));
}

} // namespace
