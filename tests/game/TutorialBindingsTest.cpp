// The café's bindings of the machine-upgrade panel and the machine checks, reached through taps.
#include "game/CafeFixture.h"

#include "engine/animation/Animator.h"
#include "engine/input/InputSimulator.h"
#include "engine/packages/pool/ObjectPool.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/simulation/UnlockNextCafeStation.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/ui/CheckPurchase.h"
#include "game/ui/ParticleManager.h"
#include "game/ui/TabController.h"
#include "game/ui/UIManager.h"
#include "support/LogCapture.h"
#include "support/ScriptedControls.h"

#include <gtest/gtest.h>

namespace
{
using Tazzaroll::UIManager;

// Works the café through simulated taps on its real controls, so a binding that is missing or a
// control that is covered fails the test.
class TutorialBindingsTest : public gametest::CafeTest
{
protected:
    UIManager& UI() { return *UIManager::instance; }

    // Index 0 is the station tab and 1 the machines tab. The index is not checked against the
    // number of tabs.
    engine::GameObject* Tab(std::size_t index)
    {
        return UI().m_tabController->m_tabTransforms[index]->gameObject();
    }

    // The panel hides the parent of the meter, not the meter itself, so the tests look at the
    // parent's active flag.
    engine::GameObject* TipMeterHolder()
    {
        return UI().tips().views().tipMeter->transform()->parent()->gameObject();
    }

    // Taps where the control can really be pressed and then runs three frames for the interface to
    // respond. The assertion leaves only this helper when there is no such point, so the calling
    // test goes on and its own checks fail as well.
    void Tap(engine::GameObject* control)
    {
        const auto at = testsupport::ReachablePressPoint(control);
        ASSERT_TRUE(at) << (control ? control->name() : "missing control") << " cannot be pressed";
        m_input.Tap(*at);
        Step(3, DT);
    }

    engine::InputSimulator m_input;
};

TEST_F(TutorialBindingsTest, TheMachinesTabHoldsThePanelUpAndTheTipMeterAwayUntilTheStationTabIsBack)
{
    auto& manager = StartCafePastIntro();
    UI().ToggleScrollableUI(true);
    Step(1, DT);
    ASSERT_TRUE(TipMeterHolder()->activeSelf());
    ASSERT_NE(TipMeterHolder(), UI().inGameUI.Get()) << "the meter has a holder of its own";

    // Opened before the first tap and kept to the end, so the final check for the coroutine
    // warning covers every step in between.
    testsupport::LogCapture log;
    Tap(Tab(1));
    EXPECT_TRUE(UI().machineUpgradePanelUp);
    EXPECT_FALSE(TipMeterHolder()->activeSelf());
    EXPECT_TRUE(UI().inGameUI->activeSelf());
    EXPECT_TRUE(log.Contains("Open Window"));

    // Switched off by hand, so that finding it on again proves the return to the station tab did
    // it.
    manager.controlsActive = false;
    Tap(Tab(0));
    EXPECT_FALSE(UI().machineUpgradePanelUp);
    EXPECT_TRUE(TipMeterHolder()->activeSelf());
    EXPECT_TRUE(manager.controlsActive);
    // A refresh of the hidden machines panel waits for it to show, without a warning.
    UI().OnNewMachineUnlocked();
    Step(2, DT);

    // The machines panel goes down with the upgrade area as well.
    Tap(Tab(1));
    ASSERT_TRUE(UI().machineUpgradePanelUp);
    // The second way down: the whole upgrade area closes while the machines tab is still selected,
    // and the flag and the meter have to recover just as they do on a tab change.
    UI().ToggleScrollableUI(false);
    Step(2, DT);
    EXPECT_FALSE(UI().machineUpgradePanelUp);
    EXPECT_TRUE(TipMeterHolder()->activeSelf());
    EXPECT_FALSE(log.Contains("Coroutine couldn't be started", engine::LogLevel::Warning));
}

TEST_F(TutorialBindingsTest, TheThirdMachineOfTheFirstStationEnablesTheMachineUpgrades)
{
    const std::string key =
        Tazzaroll::FTUEController::ShownKey(Tazzaroll::FTUEController::FTUEType::UpgradeMachine);
    auto& manager = StartCafePastIntro();
    // Enough money that no price stands in the way of the three purchases.
    manager.money->SetValue(1e6f);
    testsupport::LogCapture log;
    auto& unlocks = Track(0).stationMachineUnlocks;
    // Fatal, because the machines are indexed up to 2 below.
    ASSERT_GE(unlocks.size(), 3u);
    for (int i = 0; i < 2; ++i)
    {
        unlocks[static_cast<std::size_t>(i)]->TryPurchaseMachine();
        Step(2, DT);
    }
    // Compared with 1 and not with 0, so a key that was never written passes whatever its default.
    EXPECT_NE(Prefs().GetInt(key), 1) << "two machines are not enough";
    unlocks[2]->TryPurchaseMachine();
    Step(2, DT);
    EXPECT_TRUE(log.Contains("Show Upgrade Machine FTUE"));
    EXPECT_EQ(Prefs().GetInt(key), 1);
}

TEST_F(TutorialBindingsTest, BuyingTheNextCafePlaysThePurchaseEffectAtIt)
{
    auto& manager = StartCafePastIntro();
    // Station pages count from 0, so the station count is itself the index of the page after the
    // last station, where the next café is sold.
    const int page = manager.LevelStationCount;
    manager.money->SetValue(1e7f);
    manager.SetPageNo(page);
    Step(15, DT);
    auto* effects = Tazzaroll::ParticleManager::instance.Get();
    ASSERT_TRUE(effects && effects->spawnTrackFX);
    // The count is compared before and after the tap, so effects already playing do not matter.
    const int before = engine::ObjectPool::Instance().CountActive(effects->spawnTrackFX.Get());
    testsupport::LogCapture log;
    Tap(UI().trackUnlockPurchaseControllers[static_cast<std::size_t>(page)]->gameObject());
    ASSERT_TRUE(log.Contains("Next café bought"));
    EXPECT_EQ(engine::ObjectPool::Instance().CountActive(effects->spawnTrackFX.Get()), before + 1);
    bool atTheNextCafe = false;
    // Taken after the purchase, from the model's place at that moment plus the effect's own
    // offset.
    const engine::Vector3 expected =
        manager.unlockNextStationModel->transform()->position() + effects->spawnTrackFXOffset;
    // The pool's count does not say where the effect is, so the scene is searched for an active
    // clone within 0.01 of the expected place. Only root objects are looked at, so an effect
    // spawned under a parent would not be found.
    for (engine::GameObject* root : engine::SceneManager::Get().GetActiveScene().GetRootGameObjects())
        if (root->activeSelf() && root->name() == effects->spawnTrackFX->name() + "(Clone)" &&
            (root->transform()->position() - expected).magnitude() < 0.01f)
            atTheNextCafe = true;
    EXPECT_TRUE(atTheNextCafe);
}

} // namespace
