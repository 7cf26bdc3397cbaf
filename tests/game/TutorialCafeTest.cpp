/*
 * Checks how the tutorial is tied to a running café: the state it reads from the screen, the
 * targets its tap indicators take, and the way the ad pass window ends its step. Each test first
 * starts the café past its intro, since the managers, bars and buttons it refers to come from
 * there. Settings and marks that steer a choice are written before the component that reads them
 * is created or asked.
 */
#include "game/CafeFixture.h"

#include "engine/scene/GameObject.h"
#include "game/capture/CreativeManager.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/tutorial/AdPassFTUEWindowController.h"
#include "game/tutorial/FTUEController.h"
#include "game/tutorial/FTUEScreen.h"
#include "game/tutorial/TapIndicators.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtilityComponents.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
using Tazzaroll::FTUEController;
using Tazzaroll::FTUEScreenState;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::UIManager;

class TutorialCafeTest : public gametest::CafeTest
{
protected:
    UIManager& UI() { return *UIManager::instance; }

    // An indicator: its follow component and the component that points it.
    template <typename Follow, typename Pointer> static Follow* Indicator(const char* name)
    {
        // The follow component is added first because the pointer component writes its target into
        // it, for the booster indicators already at creation. The caller gets the follow
        // component, whose target is what the tests check.
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* follow = go->AddComponent<Follow>();
        go->AddComponent<Pointer>();
        return follow;
    }
};

TEST_F(TutorialCafeTest, TheCafesScreenAnswersFromItsManagerInterfaceAndCaptureSwitches)
{
    auto& manager = StartCafePastIntro();
    const Tazzaroll::CafeFTUEScreen screen;
    // A snapshot by value, so it does not change with the café; the checks below call Read() again
    // after each switch.
    const FTUEScreenState calm = screen.Read();
    // The starting point for the rows: with these flags clear, a true value later comes from the
    // switch under test.
    EXPECT_FALSE(calm.introCamRunning || calm.gameLoading || calm.rewardPopUpUp || calm.tutorialDisabled);
    EXPECT_EQ(calm.selectedTrackID, manager.GetSelectedTrack()->trackID);

    // Pairs a way to switch something in the café with the member of the state that has to follow
    // it, so one loop can cover direct flags and windows alike.
    struct Row
    {
        const char* flag;
        std::function<void(bool)> set;
        // A pointer to member, applied to a fresh snapshot in the loop.
        bool FTUEScreenState::*read;
    };
    UIManager& ui = UI();
    // Plain flags are written directly, while screens with their own open and close calls go
    // through those, so these rows also cover the calls' bookkeeping. The VIP screen is closed
    // through CloseCashBoosterNoReward, which has to clear its flag too.
    const std::vector<Row> rows{
        {"loadingGame", [&](bool on) { manager.loadingGame = on; }, &FTUEScreenState::gameLoading},
        {"vanMetaOpen", [&](bool on) { manager.vanMetaOpen = on; }, &FTUEScreenState::vanDecorationOpen},
        {"showingIntroCam", [&](bool on) { manager.showingIntroCam = on; },
         &FTUEScreenState::introCamRunning},
        {"currentlySwiping", [&](bool on) { manager.currentlySwiping = on; }, &FTUEScreenState::swiping},
        {"sleeveShopUp", [&](bool on) { ui.sleeveShopUp = on; }, &FTUEScreenState::sleeveShopUp},
        {"vipScreenUp", [&](bool on) { on ? ui.OpenVipScreen() : ui.CloseCashBoosterNoReward(); },
         &FTUEScreenState::vipScreenUp},
        {"offlineEarningsUp", [&](bool on) { ui.offlineEarningsUp = on; },
         &FTUEScreenState::offlineEarningsUp},
        {"loyaltyCardWindowIsUp", [&](bool on) { ui.loyaltyCardWindowIsUp = on; },
         &FTUEScreenState::loyaltyCardUp},
        {"restockMenuOpen",
         [&](bool on) { on ? ui.OpenRestockCupMenuClicked(0) : ui.CloseRestockCupMenus(); },
         &FTUEScreenState::restockMenuOpen},
        {"brewLadderWindowUp", [&](bool on) { on ? ui.OpenBrewLadderWindow() : ui.CloseBrewLadderWindow(); },
         &FTUEScreenState::brewLadderUp},
        {"machineUpgradePanelUp", [&](bool on) { ui.machineUpgradePanelUp = on; },
         &FTUEScreenState::machineUpgradePanelUp},
        {"reward pop-up", [&](bool on) { ui.rewardPopup()->SetActive(on); }, &FTUEScreenState::rewardPopUpUp},
    };
    // Each row is switched off again before the next, which shows that the state follows in both
    // directions and keeps one open screen from affecting the following row.
    for (const Row& row : rows)
    {
        // The checks are the same for every row, so the trace is what names the failing switch.
        SCOPED_TRACE(row.flag);
        row.set(true);
        EXPECT_TRUE(screen.Read().*row.read);
        row.set(false);
        EXPECT_FALSE(screen.Read().*row.read);
    }

    // A reward shown through the interface holds the tutorial until it is claimed.
    ui.ShowRewardPopUp(1, UIManager::RewardPopUpType::CoffeeCoin);
    EXPECT_TRUE(screen.Read().rewardPopUpUp);

    // Created only now because the first snapshot expects the tutorial to be enabled, and this
    // component is what turns it off.
    auto* capture =
        engine::GameObject::Create("Capture")->AddComponent<Tazzaroll::DebugConsole::CreativeManager>();
    capture->disableTutorial = true;
    EXPECT_TRUE(screen.Read().tutorialDisabled);
}

TEST_F(TutorialCafeTest, IndicatorsPointAtTheirTargetsWhenTheyStart)
{
    StartCafePastIntro();
    UIManager& ui = UI();
    // Without global boosters the indicators should point into this bar, the one of the selected
    // track.
    Tazzaroll::TrackUpgradesController* bar = ui.GetSelectedTrackController();
    ASSERT_NE(bar, nullptr);

    auto* autoCups = Indicator<Tazzaroll::FollowUITarget, Tazzaroll::SetFollowTargetToAutoCup>("AutoCups");
    auto* speed = Indicator<Tazzaroll::FollowUITarget, Tazzaroll::SetFollowTargetToSpeedBoostButton>("Speed");
    auto* machine = Indicator<Tazzaroll::FollowSceneObjectUI, Tazzaroll::SetTapTarget>("Machine");
    auto* restock = Indicator<Tazzaroll::FollowUITarget, Tazzaroll::SetTargetToFirstRestockButton>("Restock");
    // Checked before any frame has run: these two have to be pointed as soon as they are created.
    EXPECT_EQ(autoCups->uiTarget.Get(), bar->autoCupsButton->transform()) << "set at creation";
    EXPECT_EQ(speed->uiTarget.Get(), bar->loopSpeedRVButton->transform());
    // The machine and restock indicators are read one frame later, once their start has run.
    Step(1, DT);
    EXPECT_EQ(machine->target.Get(), Track(0).stationMachineUnlocks.front()->transform());
    // The track's ID serves as the index into the list of upgrade bars.
    const auto first = static_cast<std::size_t>(Track(0).trackID);
    EXPECT_EQ(restock->uiTarget.Get(), ui.trackUpgradeControllers[first]->cupCounter->transform());

    // With the boosters global, the booster indicators point at the global buttons.
    UseSettings(R"({"gameplaySettings":{"autoCupsGlobalEnabled":true,"speedBoostGlobalEnabled":true}})");
    // New indicators are made after the settings change, because the target is chosen when the
    // pointer component is created.
    autoCups = Indicator<Tazzaroll::FollowUITarget, Tazzaroll::SetFollowTargetToAutoCup>("AutoCups");
    speed = Indicator<Tazzaroll::FollowUITarget, Tazzaroll::SetFollowTargetToSpeedBoostButton>("Speed");
    EXPECT_EQ(autoCups->uiTarget.Get(), ui.m_globalAutoCupsButton->transform());
    EXPECT_EQ(speed->uiTarget.Get(), ui.m_globalSpeedBoostButton->transform());
}

TEST_F(TutorialCafeTest, EitherAdPassWindowButtonEndsTheStepAndShowsTheCounter)
{
    StartCafePastIntro();
    using Press = void (Tazzaroll::AdPassFTUEWindowController::*)();
    // Declining and buying have to end the step in the same way, so both handlers run through the
    // same checks.
    for (Press press : {&Tazzaroll::AdPassFTUEWindowController::DenyAdPassPopUpFTUE,
                        &Tazzaroll::AdPassFTUEWindowController::PurchaseComplete})
    {
        // The mark and the counter are put back on each pass, so the second handler cannot succeed
        // or fail on what the first one left behind.
        Prefs().DeleteKey(FTUEController::ShownKey(FTUEController::FTUEType::AdPassFTUE));
        UI().adPassCounter->SetActive(false);
        auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<FTUEController>();
        auto* window = engine::GameObject::Create("AdPassWindow");
        // Hidden before it is handed over, so it is TryShowFTUE that brings the step up.
        window->SetActive(false);
        tutorial->AddFTUE(FTUEController::FTUEType::AdPassFTUE, window);
        tutorial->TryShowFTUE(FTUEController::FTUEType::AdPassFTUE);
        ASSERT_TRUE(tutorial->IsFTUEUp(FTUEController::FTUEType::AdPassFTUE));

        (window->AddComponent<Tazzaroll::AdPassFTUEWindowController>()->*press)();
        // The step has to end within the handler's own call, as no frame runs between the press
        // and this check.
        EXPECT_FALSE(tutorial->IsFTUEUp(FTUEController::FTUEType::AdPassFTUE));
        EXPECT_TRUE(UI().adPassCounter->activeSelf());
        // The controller is destroyed and a frame run for that to take effect, so the next pass
        // does not start with two tutorials in the scene.
        engine::Destroy(tutorial->gameObject());
        Step(1, DT);
    }
}

} // namespace
