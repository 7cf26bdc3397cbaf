/*
 * Checks what the capture switches do, both in the whole café and on a few hand-made objects. In
 * the café the switches go into the developer options before the start, which then brings up a
 * creative manager; elsewhere a test adds the manager itself and sets its fields. Either way the
 * rest of the game finds it through CreativeManager::instance, so it has to exist, with its
 * switches set, before the objects it influences start. Several tests also run with the switch
 * off, to show that the effect comes from the switch.
 */
#include "game/CafeFixture.h"

#include "app/DeveloperOptions.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputSimulator.h"
#include "engine/packages/splines/Spline.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/capture/CreativeManager.h"
#include "game/simulation/DishCosmetics.h"
#include "game/simulation/FauxSplineFollower.h"
#include "game/simulation/HotCupDishes.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/ui/ChangeCamBasedOnAspectRatio.h"
#include "game/ui/UIManager.h"
#include "support/LogCapture.h"
#include "support/ScriptedControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Tazzaroll::UnlockableMachineController;
using tazzaroll::app::DeveloperOptions;
using Tazzaroll::DebugConsole::CreativeManager;

// The fixture sets the switches, gathers a station's machines and presses the unlock key for the
// tests below.
class CreativeCaptureTest : public gametest::CafeTest
{
protected:
    void TearDown() override
    {
        // The options are set through a free function and not held by the fixture, so they are
        // emptied here; otherwise the next test's café would start with this test's switches.
        tazzaroll::app::SetDeveloperOptions({});
        CafeTest::TearDown();
    }

    // The café with a creative manager carrying these switches, as --capture gives it.
    Tazzaroll::GameManagerInGame& StartCaptured(std::vector<std::string> switches)
    {
        // Builds the options from scratch, so only the given switches are on, and sets them before
        // the café starts.
        DeveloperOptions options;
        options.captureSwitches = std::move(switches);
        tazzaroll::app::SetDeveloperOptions(options);
        return StartCafePastIntro();
    }

    // Keeps the station's own unlock order, on which the front() and index checks depend. The
    // pointers own nothing and belong to the running café, so gather them again after a restart.
    std::vector<UnlockableMachineController*> StationMachines(int station)
    {
        std::vector<UnlockableMachineController*> out;
        for (auto& button : Track(station).stationMachineUnlocks)
            out.push_back(button.Get());
        return out;
    }

    void PressU()
    {
        engine::InputSimulator().Key(engine::KeyCode::U);
        Step(2, DT);
    }

    // Counts the machines' own flags rather than reading the manager's index. The U key test can
    // therefore compare the two, which differ once a machine is bought without the key.
    int Unlocked(int station)
    {
        int count = 0;
        for (auto* machine : StationMachines(station))
            count += machine->isUnlocked ? 1 : 0;
        return count;
    }
};

// The baseline for the tests that follow: with no manager the buy button shows, the U key unlocks
// nothing and a hot cup keeps its body kinematic.
TEST_F(CreativeCaptureTest, WithoutAManagerTheCafePlaysNormally)
{
    StartCafePastIntro();
    EXPECT_FALSE(CreativeManager::instance);
    EXPECT_TRUE(StationMachines(0).front()->GetButtonGO()->activeSelf()) << "the first buy button shows";
    PressU();
    EXPECT_EQ(Unlocked(0), 0);
    // The hot cups stay kinematic with their spill detector off.
    engine::GameObject* cup = engine::GameObject::Create("Cup");
    auto* body = cup->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    auto* spill = cup->AddComponent<Tazzaroll::SpillDetector>();
    auto* coffee = cup->AddComponent<Tazzaroll::CoffeeCupController>();
    coffee->rb = body;
    coffee->_spillDetector = spill;
    Step(1, DT);
    EXPECT_TRUE(body->isKinematic());
    // The detector was never disabled by the test, so it is the cup that turned it off.
    EXPECT_FALSE(spill->enabled());
}

// Starts with StartCafe, not past the intro, because the cameras are checked before any further
// time passes. The buttons, station camera and swiping are checked after 4.5 s, once play has
// begun.
TEST_F(CreativeCaptureTest, EachSwitchHasItsEffectInTheCafe)
{
    DeveloperOptions options;
    options.captureSwitches = {"purchaseMachineButtonsDisabled", "closeUpCamera", "autoEnableSwiping"};
    tazzaroll::app::SetDeveloperOptions(options);
    StartCafe();
    CreativeManager* creative = CreativeManager::instance.Get();
    ASSERT_NE(creative, nullptr);
    // An empty list would let the close-up loop pass without checking anything, and the later [0]
    // would read past its end.
    ASSERT_FALSE(creative->trackCloseUpCams.empty());
    for (const auto& camera : creative->trackNormalCams)
        EXPECT_FALSE(camera->activeSelf());
    for (const auto& camera : creative->trackCloseUpCams)
        EXPECT_TRUE(camera->activeSelf());
    StepSeconds(4.5, DT);
    for (auto* machine : StationMachines(0))
        EXPECT_FALSE(machine->GetButtonGO()->activeSelf());
    // The station's camera comes back with its page; its close-up is drawn over it.
    const auto* closeUp = creative->trackCloseUpCams[0]->GetComponent<engine::Camera>();
    // Both cameras may be active at once. The one with the greater depth is drawn later, so the
    // close-up is what shows.
    EXPECT_TRUE(closeUp->isActiveAndEnabled());
    EXPECT_GT(closeUp->depth(), Track(0).camera->GetComponentInChildren<engine::Camera>()->depth());
    EXPECT_TRUE(Tazzaroll::GameManagerInGame::instance->panEnabled);
    // The swipe tutorial is recorded as already shown, along with panning being enabled.
    EXPECT_EQ(Prefs().GetInt("Shown FTUESwipeEnableFTUE"), 1);
}

TEST_F(CreativeCaptureTest, TheTipBarGoesFromTheScreen)
{
    // The pass without the switch proves that the meter normally shows. Each pass restarts the
    // engine and registers the café again, so nothing of the first café reaches the second.
    for (const bool disabled : {false, true})
    {
        SCOPED_TRACE(disabled ? "tip bar disabled" : "tip bar on");
        RestartEngine();
        tazzaroll::app::RegisterCafe();
        if (disabled)
            StartCaptured({"disableTipBar"});
        else
            StartCafePastIntro();
        const auto& meter = Tazzaroll::UIManager::instance->tips().views().tipMeter;
        ASSERT_TRUE(meter);
        EXPECT_EQ(meter->gameObject()->activeSelf(), !disabled);
    }
}

TEST_F(CreativeCaptureTest, SwitchesOnTheScreensObjects)
{
    auto object = [](const char* name, bool active)
    {
        engine::GameObject* made = engine::GameObject::Create(name);
        made->SetActive(active);
        return made;
    };
    // The holder stays inactive while the fields are filled. Activating it is what makes the
    // manager apply its switches, and by then all its references must be set.
    engine::GameObject* holder = object("Creative", false);
    auto* creative = holder->AddComponent<CreativeManager>();
    creative->disableSettingsUI = creative->disableTipBar = creative->showTapToMoveTutorial = true;
    creative->changeOfflineEarningsToPurcaseMachineButton = true;
    creative->cornerButtons = object("Corner Buttons", true);
    creative->tipBar = object("Tip Bar", true);
    creative->tapToMoveTutorial = object("Tap To Move", false);
    creative->inGameUI = object("HUD", false);
    creative->offlineEarningsUpgradeButton = object("Offline Earnings", true);
    creative->purchaseNewMachineUpgradeButton = object("Purchase Machine", false);
    creative->stationUpgradeUpgradeIcon = object("Icon", true)->AddComponent<engine::Image>();
    std::shared_ptr<const engine::Sprite> picture =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0.f, 0.f, 4.f, 4.f));
    creative->newIconStationUpgradeForPurchaseNewMachineUpgradeAlt = picture;
    holder->SetActive(true);

    EXPECT_EQ(CreativeManager::instance.Get(), creative);
    EXPECT_FALSE(creative->cornerButtons->activeSelf());
    EXPECT_FALSE(creative->tipBar->activeSelf());
    EXPECT_FALSE(creative->offlineEarningsUpgradeButton->activeSelf());
    EXPECT_TRUE(creative->purchaseNewMachineUpgradeButton->activeSelf());
    EXPECT_EQ(creative->stationUpgradeUpgradeIcon->sprite(), picture);
    // The flag is up at once, although the overlay itself appears only about half a second later.
    EXPECT_TRUE(creative->tapToMoveTutorialUp);
    // The checks at 0.4 s and 0.6 s enclose the overlay's half second.
    StepSeconds(0.4, 0.05f);
    EXPECT_FALSE(creative->tapToMoveTutorial->activeSelf());
    StepSeconds(0.2, 0.05f);
    EXPECT_TRUE(creative->tapToMoveTutorial->activeSelf());
    // A tap takes the overlay away, lowers the flag and brings up the HUD, which started hidden.
    engine::InputSimulator(engine::InputSimulator::Pointer::Mouse).Tap({10.f, 10.f});
    Step(2, 0.05f);
    EXPECT_FALSE(creative->tapToMoveTutorialUp);
    EXPECT_FALSE(creative->tapToMoveTutorial->activeSelf());
    EXPECT_TRUE(creative->inGameUI->activeSelf());
}

// The counterpart of the cup in WithoutAManagerTheCafePlaysNormally: with the switch on, the cup
// frees its body and enables its spill detector.
TEST_F(CreativeCaptureTest, ThePileUpSwitchMakesHotCupsPhysical)
{
    // The manager and its switch come before the cup, which looks for them when it starts.
    engine::GameObject::Create("Creative")->AddComponent<CreativeManager>()->rigidbodyPileUpMechanicsOn =
        true;
    engine::GameObject* cup = engine::GameObject::Create("Cup");
    cup->SetActive(false);
    auto* body = cup->AddComponent<engine::Rigidbody>();
    // Kinematic and with the detector off, the cup begins in the state it would have without the
    // switch, so both changes must come from the cup itself.
    body->SetIsKinematic(true);
    auto* spill = cup->AddComponent<Tazzaroll::SpillDetector>();
    spill->SetEnabled(false);
    auto* chocolate = cup->AddComponent<Tazzaroll::HotChocolateController>();
    chocolate->rb = body;
    chocolate->_spillDetector = spill;
    // Activated only now, with rb and _spillDetector assigned, so that its start code finds both.
    cup->SetActive(true);
    Step(1, DT);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(spill->enabled());
}

TEST_F(CreativeCaptureTest, TheUKeyUnlocksStationZerosMachinesInOrder)
{
    StartCaptured({"unlockTrackMachinesWithKeyU"});
    CreativeManager* creative = CreativeManager::instance.Get();
    const auto machines = StationMachines(0);
    // The steps below use the first three machines by index.
    ASSERT_GE(machines.size(), 3u);
    ASSERT_EQ(Unlocked(0), 0);

    // Another station selected: nothing, and the index stays.
    auto& manager = *Tazzaroll::GameManagerInGame::instance;
    // The key works only while station zero's page is selected. A press on another page must not
    // use up a machine either, hence the check on the index.
    manager.pageNo->SetValue(1);
    PressU();
    EXPECT_EQ(Unlocked(0), 0);
    EXPECT_EQ(creative->latteTrackMachinesUnlockableIndex, 0);

    manager.pageNo->SetValue(0);
    PressU();
    EXPECT_TRUE(machines[0]->isUnlocked);
    // The index names the next machine to try, so after machine 0 it is 1.
    EXPECT_EQ(creative->latteTrackMachinesUnlockableIndex, 1);
    EXPECT_EQ(Prefs().GetInt(machines[0]->playerPrefsName), 1);

    // One bought meanwhile is passed over: its effects, event and quest credit do not repeat.
    machines[1]->UnlockMachine();
    // Capturing starts after the direct purchase of machine 1, so that purchase's own log lines
    // are not counted below.
    testsupport::LogCapture log;
    PressU();
    EXPECT_TRUE(machines[2]->isUnlocked);
    EXPECT_TRUE(log.Contains("\"" + machines[2]->machineToUnlock->name() + "\""));
    // One press may report one unlock. A second line would mean that machine 1 had been unlocked
    // again on the way to machine 2.
    int unlocks = 0;
    for (const auto& line : log.lines())
        unlocks += line.text.find("Machines Unlocked") != std::string::npos ? 1 : 0;
    EXPECT_EQ(unlocks, 1);
    // From 1 the index passed the bought machine 1, unlocked machine 2 and stopped at 3.
    EXPECT_EQ(creative->latteTrackMachinesUnlockableIndex, 3);

    // Presses size - 1 times where size - 3 are needed, so two presses fall past the end. With 5
    // machines that is 4 presses for the last 2.
    for (std::size_t i = 3; i < machines.size() + 2; ++i)
        PressU();
    EXPECT_EQ(Unlocked(0), static_cast<int>(machines.size()));
    EXPECT_EQ(creative->latteTrackMachinesUnlockableIndex, static_cast<int>(machines.size()))
        << "past the end the key does nothing";
}

} // namespace

namespace
{
// Controls become active in both passes, so switching tutorials off must not leave play waiting
// for one. Only the stored quest tutorial key differs.
TEST_F(CreativeCaptureTest, WithoutTutorialsTheStartOfPlayEndsAfterTheFirstStep)
{
    for (const bool disabled : {false, true})
    {
        SCOPED_TRACE(disabled ? "tutorial disabled" : "tutorial on");
        RestartEngine();
        tazzaroll::app::RegisterCafe();
        // Stored preferences outlive an engine restart. Without this the 1 written by the first
        // pass would still be there in the second, where 0 is expected.
        Prefs().DeleteKey(Tazzaroll::UIManager::KEY_SHOWED_QUEST_FTUE);
        if (disabled)
            StartCaptured({"disableTutorial"});
        else
            StartCafePastIntro();
        StepSeconds(3.0, DT);
        EXPECT_TRUE(Tazzaroll::GameManagerInGame::instance->controlsActive);
        EXPECT_EQ(Prefs().GetInt(Tazzaroll::UIManager::KEY_SHOWED_QUEST_FTUE), disabled ? 0 : 1);
    }
}

// The camera chooser normally picks between the two cameras by screen shape. With closeUpCamera on
// it must leave both as they are.
TEST_F(CreativeCaptureTest, CloseUpFootageKeepsTheCamerasTheSwitchesChose)
{
    for (const bool closeUp : {false, true})
    {
        SCOPED_TRACE(closeUp ? "close-up" : "normal");
        RestartEngine();
        if (closeUp)
            engine::GameObject::Create("Creative")->AddComponent<CreativeManager>()->closeUpCamera = true;
        engine::GameObject* normal = engine::GameObject::Create("Normal");
        engine::GameObject* skinny = engine::GameObject::Create("Skinny");
        // Starts with the opposite of what the chooser picks on the test's screen. Without the
        // switch both states flip; with it both stay.
        normal->SetActive(false);
        skinny->SetActive(true);
        auto* chooser =
            engine::GameObject::Create("Chooser")->AddComponent<Tazzaroll::ChangeCamBasedOnAspectRatio>();
        // Assigned after the component is added but before the first step, so the choice must not
        // be made before that step.
        chooser->camNormal = normal;
        chooser->camSkinny = skinny;
        Step(1, DT);
        EXPECT_EQ(normal->activeSelf(), !closeUp);
        EXPECT_EQ(skinny->activeSelf(), closeUp);
    }
}
// Piled cups are pushed back only while speedingTrackUp is set; the first step, with the belt not
// held, must leave the cup at rest.
TEST_F(CreativeCaptureTest, HeldBeltsPushPiledCupsBack)
{
    auto* creative = engine::GameObject::Create("Creative")->AddComponent<CreativeManager>();
    creative->rigidbodyPileUpMechanicsOn = true;
    creative->forceToAddOnSpeedUp = 2.f;
    engine::GameObject* station = engine::GameObject::Create("Station");
    // The station is never activated. The cup needs only the track's fields, so nothing of the
    // track itself has to run.
    station->SetActive(false);
    auto* track = station->AddComponent<Tazzaroll::TrackSystem>();
    auto* spline = engine::GameObject::Create("Loop")->AddComponent<engine::Spline>();
    // A straight line from x = -5 to x = 5 makes the belt run towards positive x, so a push
    // against it shows as a negative x velocity.
    spline->SetType(engine::SplineType::Linear);
    spline->SetPoints({engine::SplinePoint({-5.f, 0.f, 0.f}), engine::SplinePoint({5.f, 0.f, 0.f})});
    track->trackSpline = spline;
    engine::GameObject* cup = engine::GameObject::Create("Cup");
    cup->SetActive(false);
    auto* body = cup->AddComponent<engine::Rigidbody>();
    // Without gravity the cup does not fall while the push is measured.
    body->SetUseGravity(false);
    auto* follower = cup->AddComponent<Tazzaroll::FauxSplineFollower>();
    follower->trackSpline = spline;
    auto* coffee = cup->AddComponent<Tazzaroll::CoffeeCupController>();
    coffee->rb = body;
    coffee->trackSystem = track;
    coffee->_splineFollower = follower;
    // The cup starts only once body, track and follower are assigned, since the push needs all
    // three.
    cup->SetActive(true);
    Step(1, 0.02f);
    EXPECT_FLOAT_EQ(body->velocity().x, 0.f) << "the belt is not held";
    track->speedingTrackUp = true;
    Step(1, 0.02f);
    EXPECT_LT(body->velocity().x, -1.f) << "pushed against the belt's run";
}
} // namespace

namespace
{
// The café's own corner buttons and overlay, as the switches find them.
TEST_F(CreativeCaptureTest, TheCafeHidesItsSettingsButtonAndShowsItsTapToMoveOverlay)
{
    // Checks that the café fills in the manager's references itself, where
    // SwitchesOnTheScreensObjects assigns them by hand.
    StartCaptured({"disableSettingsUI", "showTapToMoveTutorial"});
    CreativeManager* creative = CreativeManager::instance.Get();
    ASSERT_NE(creative, nullptr);
    engine::GameObject* hud = Tazzaroll::UIManager::instance->inGameUI.Get();
    engine::GameObject* settings = testsupport::FindDeep(hud, "Settings Button");
    ASSERT_NE(settings, nullptr);
    // Asks for the state in the hierarchy, because the button is hidden through its parent and its
    // own flag may still be on.
    EXPECT_FALSE(settings->activeInHierarchy()) << "the settings button left with the corner buttons";
    // A hidden button must offer no point to press either.
    EXPECT_FALSE(testsupport::PressPoint(settings));

    engine::GameObject* overlay = creative->tapToMoveTutorial.Get();
    // Stops the test if the café left the reference empty, as the lines below use it directly.
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->activeInHierarchy()) << "shown half a second after the switches took effect";
    engine::InputSimulator().Tap({540.f, 600.f});
    Step(2, DT);
    EXPECT_FALSE(overlay->activeInHierarchy());
    // The overlay goes alone; the HUD stays on for play.
    EXPECT_TRUE(hud->activeSelf());
}
} // namespace
