/*
 * Boots the game, plays it until the HUD is filled, then opens windows one after another and
 * inspects them. TourEachWindow runs an opener and hands over to TourFromTheTop, which asks
 * TopmostUp what is in front, calls the caller's look at the listed shapes through AtEveryShape
 * and closes it with Tap. Taps go through simulated input, so a covered button fails the test as
 * it would fail a player. The UI helpers rely on the managers' static instances, so PlayToAFullHud
 * has to come first.
 */
#include "support/CafeScreens.h"

#include "core/ui/PopUpBase.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/quests/OfflineEarningsController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/ScreenWindow.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

namespace testsupport
{
namespace
{
using Tazzaroll::GameManagerInGame;
using Tazzaroll::UIManager;

// Dereferences without a check, so it may be called only once the booted game has set the
// instance.
UIManager& UI()
{
    return *UIManager::instance;
}
} // namespace

// Builds the path from the leaf upwards, putting each parent in front: "Object", then
// "Child/Object", then "Root/Child/Object". Null gives "nothing", so a failure message can stream
// whatever pointer it has.
std::string PathOf(const engine::GameObject* object)
{
    if (!object) return "nothing";
    std::string path = object->name();
    for (const engine::Transform* t = object->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

void CafeScreensTest::PlayToAFullHud(bool mediationFill)
{
    // The resolution is set before Boot so that the first layout is already made for the first
    // shape.
    engine::Screen::SetResolution(SCREEN_SHAPES[0].width, SCREEN_SHAPES[0].height);
    Boot(mediationFill);
    ScriptedPlayer player;
    player.Play(Engine(), 1200.0);
    using Tazzaroll::FTUEController;
    // Marks the tutorial steps as shown in the preferences. This comes after the long play, so the
    // play still meets them, and a step already up has to be finished or closed below.
    for (int step = 0; step < FTUEController::FTUE_TYPE_COUNT; ++step)
        Engine().Prefs().SetInt(FTUEController::ShownKey(static_cast<FTUEController::FTUEType>(step)), 1);
    // Asks the controller afresh at each call, because the current step can change between frames.
    // A step that is current but not up counts as none.
    const auto stepUp = []() -> FTUEController::FTUEToShow*
    {
        FTUEController* tutorial = FTUEController::instance.Get();
        return tutorial && tutorial->currentFTUEUp && tutorial->currentFTUEUp->ftueUp
                   ? tutorial->currentFTUEUp
                   : nullptr;
    };
    // Gives the player at most 12 x 5 = 60 more seconds, and stops as soon as no step is up.
    for (int more = 0; more < 12 && stepUp(); ++more)
        player.Play(Engine(), 5.0);
    // With the ads showing the play earns less: a step that waits for what it did not earn
    // (coffee coins for a skill) is closed, and those queued behind it.
    for (int closes = 0; mediationFill && closes < 8 && stepUp(); ++closes)
    {
        // The two seconds let a queued step come up before stepUp() is asked again; without them
        // the loop could end between two steps.
        FTUEController::instance->TryCloseFTUE(stepUp()->FtueType);
        StepSeconds(2.0, DT);
    }
    ASSERT_FALSE(stepUp());
    // A reward claimed at the play's last moment leaves first, as after each close of the tour.
    StepSeconds(2.5, DT);
}

// Pop-ups are looked for before windows because they are drawn above them. close is reset first
// and stays null when no control is found, which TourFromTheTop reports as a failure.
engine::GameObject* CafeScreensTest::TopmostUp(engine::Button*& close)
{
    close = nullptr;
    if (VTCore::PopUpBase::IsTherePopupActive())
        for (VTCore::PopUpBase* popup : engine::FindObjectsOfType<VTCore::PopUpBase>())
        {
            engine::GameObject* root = popup->gameObject();
            // Both names are tried and the later one overwrites, so a pop-up that has both is
            // closed by its CloseButton.
            for (const char* name : {"OkayButton", "CloseButton"})
                if (engine::GameObject* button = FindDeep(root, name))
                    close = button->GetComponent<engine::Button>();
            return root;
        }
    Tazzaroll::ScreenWindow* top = Tazzaroll::ScreenWindow::Topmost();
    if (!top) return nullptr;
    close = top->closeButton.Get();
    return top->gameObject();
}

// Climbs from object to the scene root. An object lies within itself, and a null object lies
// within nothing.
bool CafeScreensTest::Within(const engine::GameObject* object, const engine::GameObject* root)
{
    for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

bool CafeScreensTest::Tap(engine::GameObject* control, const std::string& what)
{
    // The reachable point decides whether the tap happens. The raycast below serves the message
    // alone: it names the first thing hit at the control's own press point, and the name stays
    // empty when there is no such point or no hit.
    const auto at = control ? ReachablePressPoint(control) : std::nullopt;
    std::string over;
    if (const auto centre = control ? PressPoint(control) : std::nullopt;
        centre && engine::EventSystem::current())
        if (const auto hits = engine::EventSystem::current()->RaycastAll(*centre); !hits.empty())
            over = PathOf(hits.front().gameObject.Get());
    EXPECT_TRUE(at) << what << " cannot be pressed; on it lies " << over;
    // The expectation above has recorded the failure without ending the test, so callers that
    // depend on the tap must look at the result.
    if (!at) return false;
    m_input.Tap(*at);
    // Three frames let the simulated press pass through the engine's input before the caller looks
    // at the outcome.
    Step(3, DT);
    return true;
}

// Two frames follow each change of resolution so that the layout has settled when check runs, and
// again after the return to the first shape, where the taps of the tour take place.
void CafeScreensTest::AtEveryShape(const std::function<void()>& check)
{
    for (const ScreenShape& shape : SCREEN_SHAPES)
    {
        SCOPED_TRACE(shape.name);
        engine::Screen::SetResolution(shape.width, shape.height);
        Step(2, DT);
        check();
    }
    engine::Screen::SetResolution(SCREEN_SHAPES[0].width, SCREEN_SHAPES[0].height);
    Step(2, DT);
}

void CafeScreensTest::TourFromTheTop(const Look& look)
{
    bool spun = false, stampAsked = false;
    // Ten rounds bound the tour, so a window that will not close ends in the expectation after the
    // loop and not in an endless run. Spinning the wheel and asking for the stamp use up a round
    // each.
    for (int step = 0; step < 10; ++step)
    {
        // Looked up anew each round, since closing one window may uncover another or bring up a
        // reward.
        engine::Button* close = nullptr;
        engine::GameObject* top = TopmostUp(close);
        if (!top) return;
        SCOPED_TRACE(PathOf(top));
        AtEveryShape([&] { look(top, close); });
        // The wheel is looked at before the spin and, if still up, again after it. spun keeps a
        // second round from spinning once more, and is set only when the tap went through.
        if (engine::GameObject* spin = FindDeep(top, "Spin Button");
            !spun && spin && ReachablePressPoint(spin))
        {
            spun = Tap(spin, "the spin button");
            StepSeconds(15.0, DT);
            continue;
        }
        // m_stampVideo limits this to the loyalty card's tour; a "Video Button" in another window
        // is left alone. The pop-up it raises becomes the top of the next round and is closed
        // there.
        if (engine::GameObject* video = FindDeep(top, "Video Button");
            m_stampVideo && !stampAsked && video && ReachablePressPoint(video))
        {
            stampAsked = Tap(video, "the extra stamp's video button");
            StepSeconds(1.0, DT);
            EXPECT_TRUE(ShownInfoPopUp()) << "offline the video says there is no connection";
            continue;
        }
        ASSERT_TRUE(close) << PathOf(top) << " has no close control";
        ASSERT_TRUE(Tap(close->gameObject(), "its close control"));
        // A reward pop-up's callback comes 1.5 s after its claim and may show the next one.
        StepSeconds(2.5, DT);
    }
    engine::Button* close = nullptr;
    engine::GameObject* left = TopmostUp(close);
    EXPECT_FALSE(left) << PathOf(left) << " is still up";
}

void CafeScreensTest::TourEachWindow(const Look& look)
{
    // Returns an opener that searches for the button when it runs, not when the table is built. It
    // keeps the bare pointer to the name, so pass string literals.
    const auto hudButton = [this](const char* name)
    { return [this, name] { Tap(FindDeep(UI().inGameUI.Get(), name), name); }; };
    // Read when a window is opened, so an opener uses the station selected at that moment.
    const auto station = [] { return GameManagerInGame::instance->GetSelectedTrackNo(); };
    struct Window
    {
        const char* name;
        std::function<void()> open;
    };
    const std::vector<Window> windows = {
        // Offline settings and the shop open with the "no connection" pop-up above them.
        {"settings", hudButton("Settings Button")},
        {"shop", [this] { Tap(UI().shopButton.Get(), "the shop button"); }},
        {"skills", hudButton("Skills Button")},
        {"skill upgrade",
         [this, hudButton]
         {
             hudButton("Skills Button")();
             engine::GameObject* skills =
                 FindDeep(UI().gameObject()->transform()->root()->gameObject(), "Skills Window");
             // A fatal assertion leaves only this lambda; the loop over the windows carries on.
             ASSERT_TRUE(skills);
             // Taps the first row whose name begins with "Skill ": "Skill 1" would match, while
             // "Skills Window" does not, because of the space.
             for (engine::Button* row : skills->GetComponentsInChildren<engine::Button>())
                 if (row->gameObject()->name().rfind("Skill ", 0) == 0)
                 {
                     Tap(row->gameObject(), row->gameObject()->name());
                     break;
                 }
         }},
        {"quests", [this, station]
         { Tap(UI().trackUpgradeControllers[station()]->m_questButton.Get(), "the quest button"); }},
        {"brew ladder", [] { UI().OpenBrewLadderWindow(); }},
        {"sleeve shop", [] { UI().OpenSleeveShop(); }},
        {"tip screen", [] { UI().ShowTipScreen(); }},
        {"restock", [station] { UI().OpenRestockCupMenuClicked(station()); }},
        {"low-cups restock", [station] { UI().OpenRestockCupMenuLow(station()); }},
        {"free restock", [station] { UI().OpenFreeRestockMenu(station()); }},
        {"map", [] { UI().OpenMap(); }},
        {"loyalty card",
         [this]
         {
             // Set before the card opens and cleared after its tour, so that later windows are
             // toured without the video step.
             m_stampVideo = true;
             UI().ShowLoyaltyCardForTheDay();
         }},
        {"VIP", [] { UI().OpenVipScreen(); }},
        {"finished café", [] { UI().OpenFinishedCafePopup(); }},
        {"offline earnings", [] { UI().offlineEarningsController->TestOfflineEarnings(); }},
        {"reward", [] { UI().ShowRewardPopUp(10, UIManager::RewardPopUpType::Cash); }},
    };
    for (const Window& w : windows)
    {
        SCOPED_TRACE(w.name);
        w.open();
        // Past the window's own intro (the map's unlock, the loyalty card's stamp and rewards).
        StepSeconds(w.name == std::string("loyalty card") || w.name == std::string("map") ? 10.0 : 1.0, DT);
        engine::Button* close = nullptr;
        EXPECT_TRUE(TopmostUp(close)) << "nothing opened";
        TourFromTheTop(look);
        m_stampVideo = false;
        EXPECT_TRUE(GameManagerInGame::instance->controlsActive) << "the controls are back";
        EXPECT_TRUE(UI().inGameUI->activeInHierarchy()) << "the HUD is back";
        // What a failed close left up would spoil the next case.
        while (Tazzaroll::ScreenWindow* left = Tazzaroll::ScreenWindow::Topmost())
            left->gameObject()->SetActive(false);
        // Forced back on after the expectations above have judged it, so one window's failure does
        // not make the next ones fail too.
        GameManagerInGame::instance->controlsActive = true;
    }
}

} // namespace testsupport
