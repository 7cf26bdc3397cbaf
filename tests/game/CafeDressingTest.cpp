// The café's finishing pieces acting in play: the upgrade badge, the click of the controls, the
// sale blast and the golden flavour text.
#include "CafeFixture.h"
#include "LadderAudioFixture.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSimulator.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/CupUpgradePanelController.h"
#include "game/progression/UpgradeButton.h"
#include "game/progression/UpgradeMachinePanelController.h"
#include "game/simulation/SyncEnoughCashNoti.h"
#include "game/ui/TabController.h"
#include "game/ui/UIManager.h"
#include "services/animation/AnimatorHelper.h"
#include "support/ScriptedControls.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace Tazzaroll;
using Tazzaroll::UI::Upgrades::UpgradeButton;

// The helpers below reach the interface and the cash through the singletons' instances, so a test
// calls Start first; before the scene is loaded there is nothing behind them.
class CafeDressingTest : public gametest::CafeTest
{
protected:
    GameManagerInGame& Start()
    {
        auto& manager = StartCafePastIntro();
        // The frame stepped after the toggle lets the interface take up its new state before a
        // test looks up or presses a control.
        UIManager::instance->ToggleScrollableUI(true);
        Step(1, DT);
        return manager;
    }

    static UIManager& UI() { return *UIManager::instance; }
    static engine::GameObject* LinesBadge()
    {
        return testsupport::ChildAt(UI().m_tabController->m_tabTransforms[0]->gameObject(), "Enough Cash");
    }
    // Compares key names, not positions, so the order of the lines in the panel does not matter.
    // An unknown name throws with that name in the message, since there is no line to return a
    // reference to.
    static UpgradeButton& Line(const std::string& name)
    {
        for (const auto& line :
             UI().m_machineUpgradePanelController->m_cupUpgradePanelController->m_upgradeButtons)
            if (line->baseKeyName == name) return *line;
        throw std::runtime_error("no line " + name);
    }
    static void SetCash(float cash) { GameManagerInGame::instance->money->SetValue(cash); }

    // The assertion leaves this helper but not the calling test: after a control that cannot be
    // pressed, the test runs on with no tap made. A missing control is reported by the same
    // message. The three frames, 0.1 s of game time, let the tap take effect before the caller
    // checks anything.
    void Tap(engine::GameObject* control)
    {
        const auto at = testsupport::ReachablePressPoint(control);
        ASSERT_TRUE(at) << (control ? control->name() : "missing control") << " cannot be pressed";
        m_input.Tap(*at);
        Step(3, DT);
    }

    engine::InputSimulator m_input;
};

TEST_F(CafeDressingTest, TheUpgradeBadgeShowsWhileALineCanBeBoughtAndPulsesWithTheMaster)
{
    Start();
    engine::GameObject* badge = LinesBadge();
    ASSERT_NE(badge, nullptr);
    SetCash(0.f);
    Step(2, DT);
    EXPECT_FALSE(badge->activeSelf()) << "nothing is affordable without cash";

    UpgradeButton& income = Line(UpgradeButton::INCOME_KEY_NAME);
    // Exactly the price, so the check also covers the boundary: cash equal to the price is enough.
    SetCash(income.price);
    Step(2, DT);
    EXPECT_TRUE(badge->activeSelf()) << "the income line became affordable";
    // It started its pulse where the master is.
    const auto* pulse = badge->GetComponent<engine::Animator>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->GetCurrentAnimatorStateInfo(0).IsName(SyncEnoughCashNoti::ANIM_PULSE));

    // Bought with a tap, the cash is gone and so is the badge.
    Tap(income.gameObject());
    EXPECT_EQ(income.currentLevel, 1);
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(CafeDressingTest, APressedControlClicksAndATapOnTheCafeDoesNot)
{
    Start();
    gametest::InterfaceSounds sounds;
    auto& catalogue = *sounds.manager().GetAudioSoundList();
    // Plays counts by clip name, so the entries under test get clips whose names are known here.
    catalogue.AutoButton = {engine::AudioClip::FromSeconds("Auto Button", 0.1f), 1.f};
    catalogue.upgrade2 = {engine::AudioClip::FromSeconds("Upgrade", 0.2f), 1.f};
    // Clearing after the café has started keeps its earlier sounds out of the counts for the tap
    // below.
    gametest::InterfaceSounds::Clear();
    UpgradeButton& income = Line(UpgradeButton::INCOME_KEY_NAME);
    SetCash(income.price);
    Step(1, DT);
    Tap(income.gameObject());
    EXPECT_EQ(gametest::InterfaceSounds::Plays("Auto Button"), 1);
    EXPECT_EQ(gametest::InterfaceSounds::Plays("Upgrade"), 1) << "the line sounds its purchase";

    gametest::InterfaceSounds::Clear();
    // A point near the screen's corner, where the tap reaches the café and not a control. The sale
    // test below taps the same spot to drive the belt.
    m_input.Tap({5.f, 5.f});
    Step(3, DT);
    EXPECT_EQ(gametest::InterfaceSounds::Plays("Auto Button"), 0);

    // The vibration switch sounds the state it switched to, besides its click.
    catalogue.sliderOn = {engine::AudioClip::FromSeconds("Slider On", 0.1f), 1.f};
    catalogue.sliderOff = {engine::AudioClip::FromSeconds("Slider Off", 0.1f), 1.f};
    UI().OpenSettingsWindow();
    Step(2, DT);
    // Opening the window may sound as well; cleared here, the counts cover the switch's tap alone.
    gametest::InterfaceSounds::Clear();
    Tap(testsupport::FindDeep(UI().settingsWindow.Get(), "Vibration Switch"));
    EXPECT_EQ(gametest::InterfaceSounds::Plays("Auto Button"), 1);
    // The sum leaves the switch's starting state open: turning it on gives 1 + 0, turning it off 0
    // + 1. Both sounding would give 2, neither 0.
    EXPECT_EQ(gametest::InterfaceSounds::Plays("Slider On") + gametest::InterfaceSounds::Plays("Slider Off"),
              1);
}

TEST_F(CafeDressingTest, ASaleBlastsAtTheStationsMoneySpot)
{
    auto& manager = Start();
    TrackSystem& track = Track(0);
    ASSERT_TRUE(track.moneyBlast && track.moneySpawnPos);
    const float before = manager.money->Value();
    // The player keeps tapping the belt until a dish sells.
    for (int i = 0; i < 400 && manager.money->Value() <= before; ++i)
    {
        // At most 400 rounds of 0.25 s, so the test gives up after 100 s of game time. It stops at
        // the first round that raised the money, while the blast is still fresh.
        m_input.Tap({5.f, 5.f});
        StepSeconds(0.25, DT);
    }
    ASSERT_GT(manager.money->Value(), before) << "no dish sold";
    int blasts = 0;
    for (int i = 0; i < track.moneySpawnPos->childCount(); ++i)
    {
        const engine::GameObject* child = track.moneySpawnPos->GetChild(i)->gameObject();
        // The condition groups as (active and named) ? 1 : 0. A blast that is switched off does
        // not count, and the prefix match accepts a name with something added after it.
        blasts += child->activeSelf() && child->name().starts_with("Money Blast") ? 1 : 0;
    }
    // Not exactly one, because two dishes may sell within the same quarter second.
    EXPECT_GE(blasts, 1);
}

TEST_F(CafeDressingTest, TheGoldenFlavourTextShowsForItsIntroAndLeavesByItsEndMarker)
{
    Start();
    auto* helper = UI().m_goldenFlavourTextAnimator.Get();
    ASSERT_NE(helper, nullptr);
    // Showing and hiding is read from the text component's enabled flag, not from whether its
    // object is active.
    const auto* text = helper->gameObject()->GetComponent<engine::Text>();
    Step(1, DT);
    EXPECT_FALSE(text->enabled());
    // A golden dish handed out on the selected station's belt shows it.
    engine::GameObject* golden =
        engine::Instantiate(Track(0).recipeToSpawnGolden.Get(), Track(0).transform());
    golden->SetActive(true);
    Step(2, DT);
    EXPECT_TRUE(text->enabled());
    // Long enough for the intro to reach its end marker; nothing else in the test hides the text.
    StepSeconds(2.5, DT);
    EXPECT_FALSE(text->enabled()) << "the intro's end marker played the outro";
}

TEST_F(CafeDressingTest, TallScreensLookThroughTheStationsSkinnyCamera)
{
    struct Screen
    {
        int width, height;
        const char* camera;
    };
    // Height over width is 1.78 for the first screen, 2.22 for the second and 2.17 for the third,
    // so the switch to the skinny camera lies somewhere between 1.78 and 2.17.
    for (const Screen screen : {Screen{1080, 1920, "Normal Camera"}, Screen{1080, 2400, "Skinny Camera"},
                                Screen{1440, 3120, "Skinny Camera"}})
    {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        // The order matters: the new engine needs its resolution and the café's registration
        // before Start loads the scene, because SetUp did its registration for the engine just
        // replaced.
        RestartEngine();
        engine::Screen::SetResolution(screen.width, screen.height);
        tazzaroll::app::RegisterCafe();
        Start();
        const engine::Camera* main = engine::Camera::main();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->gameObject()->name(), screen.camera);
        // The parent ties the camera to station 0, as the name alone could belong to another
        // station's camera.
        EXPECT_EQ(main->transform()->parent(), Track(0).camera->transform());
    }
}

} // namespace
