// A station the player has not bought, reached as a player reaches it: its buy pads and upgrade
// lines take no cash and store nothing, across a restart too; once bought, the same taps buy.
#include "engine/core/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/progression/CupUpgradePanelController.h"
#include "game/progression/UpgradeButton.h"
#include "game/progression/UpgradeMachinePanelController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/CheckPurchase.h"
#include "game/ui/TabController.h"
#include "game/ui/UIManager.h"
#include "support/LogCapture.h"
#include "support/PlayerState.h"
#include "support/ScriptedControls.h"
#include "support/ScriptedGameTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
using Tazzaroll::FTUEController;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::UnlockableMachineController;

constexpr float DT = 1.f / 30.f;
constexpr float CASH = 100000.f;
const engine::Vector2 MIDDLE{540.f, 960.f};

class LockedStationTest : public testsupport::ScriptedGameTest
{
protected:
    void SetUp() override
    {
        ScriptedGameTest::SetUp();
        PastTheScreensTutorial();
        // Past the belt's first steps and the first machine, with swiping on.
        for (auto type :
             {FTUEController::FTUEType::TapToMoveFTUE, FTUEController::FTUEType::TapAndHoldToSpeedUpFTUE,
              FTUEController::FTUEType::UnlockMachineFTUE, FTUEController::FTUEType::SwipeEnableFTUE,
              FTUEController::FTUEType::AutoCupFTUE, FTUEController::FTUEType::RVLoopSpeedFTUE})
            Prefs().SetInt(FTUEController::ShownKey(type), 1);
    }

    static engine::PreferenceStore& Prefs() { return engine::Engine::Instance().Prefs(); }

    // Boots the game on the profile and steps past the splash and the café's intro.
    void StartApp()
    {
        Boot();
        ASSERT_TRUE(RunPastIntro(5.0, DT));
    }

    static GameManagerInGame& Manager() { return *GameManagerInGame::instance; }
    static Tazzaroll::UIManager& UI() { return *Tazzaroll::UIManager::instance; }
    static Tazzaroll::TrackSystem& Track(int index) { return *Manager().tracks[index]; }

    // The station's buy pads that show, machines and cup spawners.
    static std::vector<UnlockableMachineController*> Pads(int station)
    {
        std::vector<UnlockableMachineController*> pads;
        for (const auto& pad : Track(station).stationMachineUnlocks)
            if (pad && !pad->isUnlocked && pad->GetButtonGO()->activeInHierarchy()) pads.push_back(pad.Get());
        for (const auto& pad : Track(station)._trackSystemInWorldHUD->cupSpawnUnlocks)
            if (pad && !pad->isUnlocked && pad->GetButtonGO()->activeInHierarchy()) pads.push_back(pad.Get());
        return pads;
    }

    // Where a pad shows on the screen, when no control of the interface lies over it there (the
    // locked station's purchase panel stands over its middle).
    static std::optional<engine::Vector2> OnScreen(const UnlockableMachineController& pad)
    {
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) return std::nullopt;
        const engine::Vector3 at =
            camera->WorldToScreenPoint(pad.m_unlockButtonCollider->transform()->position());
        if (at.z <= 0) return std::nullopt;
        const engine::Vector2 point(at.x, at.y);
        if (const auto* events = engine::EventSystem::current())
            for (const auto& hit : events->RaycastAll(point))
                if (const engine::GameObject* object = hit.gameObject.Get())
                    if (const auto* canvas = object->GetComponentInParent<engine::Canvas>();
                        canvas && canvas->renderMode() != engine::RenderMode::WorldSpace)
                        return std::nullopt;
        return point;
    }

    void Tap(engine::Vector2 at)
    {
        input.Tap(at);
        StepSeconds(0.5, DT);
    }

    // Taps each upgrade line of the station tab, then the machines tab and its cup-speed line.
    void TapTheUpgradeLines()
    {
        const auto tab = [](std::size_t index)
        { return UI().m_tabController->m_tabTransforms[index]->gameObject(); };
        for (int round = 0; round < 2; ++round)
        {
            if (auto at = testsupport::PressPoint(tab(1))) Tap(*at);
            if (const auto* machines = UI().m_machineUpgradePanelController.Get())
                if (engine::GameObject* line = machines->m_cupsSpawnDurationUpgradeButton.Get())
                    if (auto at = testsupport::ReachablePressPoint(line)) Tap(*at);
            if (auto at = testsupport::PressPoint(tab(0))) Tap(*at);
            for (auto* line :
                 UI().m_scrollablePanel->GetComponentsInChildren<Tazzaroll::UI::Upgrades::UpgradeButton>())
                if (auto at = testsupport::ReachablePressPoint(line->gameObject())) Tap(*at);
        }
    }

    engine::InputSimulator input;
};

TEST_F(LockedStationTest, ItsBuyPadsAndUpgradeLinesTakeNoCashUntilItIsBought)
{
    testsupport::LogCapture log;
    StartApp();
    if (HasFatalFailure()) return;
    Manager().money->SetValue(CASH);
    StepSeconds(0.5, DT);
    // A stroke towards the left shows station 1, not bought yet.
    input.Drag(MIDDLE + engine::Vector2(250.f, 0.f), MIDDLE - engine::Vector2(250.f, 0.f), 6, DT);
    StepSeconds(1.0, DT);
    ASSERT_EQ(Manager().GetSelectedTrackNo(), 1);
    ASSERT_TRUE(Track(1).isLocked);

    const std::vector<UnlockableMachineController*> pads = Pads(1);
    ASSERT_FALSE(pads.empty());
    int tapped = 0;
    for (const UnlockableMachineController* pad : pads)
    {
        EXPECT_FALSE(pad->CanBeTapped());
        if (auto at = OnScreen(*pad)) Tap(*at), ++tapped;
    }
    EXPECT_GT(tapped, 0) << "no pad shows uncovered";
    TapTheUpgradeLines();
    EXPECT_FLOAT_EQ(Manager().money->Value(), CASH);
    EXPECT_FALSE(log.Contains("Bought "));
    EXPECT_FALSE(log.Contains("Upgraded "));

    // Nothing of it was stored: the profile reads the same after the app is quit and started.
    Engine().RequestQuit();
    const testsupport::PlayerState before = testsupport::ReadPlayerState(Engine());
    RestartEngine();
    StartApp();
    if (HasFatalFailure()) return;
    EXPECT_EQ(testsupport::Differences(before, testsupport::ReadPlayerState(Engine())), "");
    EXPECT_FLOAT_EQ(Manager().money->Value(), CASH);
    for (const auto& pad : Track(1).stationMachineUnlocks)
        EXPECT_NE(Prefs().GetInt(pad->playerPrefsName), 1) << pad->playerPrefsName;

    // Bought, the station's pads take the same taps.
    input.Drag(MIDDLE + engine::Vector2(250.f, 0.f), MIDDLE - engine::Vector2(250.f, 0.f), 6, DT);
    StepSeconds(1.0, DT);
    ASSERT_EQ(Manager().GetSelectedTrackNo(), 1);
    const auto buy = testsupport::ReachablePressPoint(UI().trackUnlockPurchaseControllers[1]->gameObject());
    ASSERT_TRUE(buy);
    Tap(*buy);
    StepSeconds(2.0, DT);
    ASSERT_FALSE(Track(1).isLocked);
    // The station's reward comes first, its pop-up over the station.
    if (UI().RewardPopUpShowing())
    {
        const auto claim = testsupport::ReachablePressPoint(
            testsupport::FindDeep(UI().gameObject()->transform()->root()->gameObject(), "Claim Button"));
        ASSERT_TRUE(claim);
        Tap(*claim);
        StepSeconds(2.0, DT);
    }
    UnlockableMachineController* pad = nullptr;
    std::optional<engine::Vector2> at;
    for (UnlockableMachineController* candidate : Pads(1))
        if ((at = OnScreen(*candidate)))
        {
            pad = candidate;
            break;
        }
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->CanBeTapped());
    Tap(*at);
    EXPECT_TRUE(pad->isUnlocked);
    EXPECT_TRUE(log.Contains("Bought "));
    // Nothing ran on the disabled station meanwhile.
    EXPECT_FALSE(log.Contains("Coroutine couldn't be started", engine::LogLevel::Warning));
}

} // namespace
