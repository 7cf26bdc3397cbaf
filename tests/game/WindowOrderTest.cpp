#include "core/ui/PopUpBase.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/ScreenWindow.h"
#include "game/ui/ShopController.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"
#include "support/ScriptedGameTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using engine::GameObject;
using Tazzaroll::ScreenWindow;
using Tazzaroll::UIManager;

// The whole game booted offline, past its tutorial, with the café running: windows are opened as
// the game opens them and looked at, and pressed, through the event system and the engine's input.
class WindowOrderTest : public testsupport::ScriptedGameTest
{
protected:
    static constexpr float DT = 1.f / 30.f;

    void SetUp() override
    {
        ScriptedGameTest::SetUp();
        using Tazzaroll::FTUEController;
        for (int step = 0; step < FTUEController::FTUE_TYPE_COUNT; ++step)
            Engine().Prefs().SetInt(FTUEController::ShownKey(static_cast<FTUEController::FTUEType>(step)), 1);
        Boot();
        StepSeconds(20.0, DT);
        ASSERT_TRUE(UIManager::instance && Tazzaroll::GameManagerInGame::instance);
        ASSERT_TRUE(UI().inGameUI->activeInHierarchy()) << "the HUD shows";
    }

    static UIManager& UI() { return *UIManager::instance; }
    static bool Within(const GameObject* object, const GameObject* root)
    {
        for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
            if (t->gameObject() == root) return true;
        return false;
    }
    // The object the topmost hit belongs to at each point of a grid over the whole screen.
    static std::vector<GameObject*> TopHits()
    {
        std::vector<GameObject*> hits;
        const auto* events = engine::EventSystem::current();
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 16; ++y)
            {
                const auto found =
                    events->RaycastAll(engine::Vector2((x + 0.5f) * w / 9.f, (y + 0.5f) * h / 16.f));
                hits.push_back(found.empty() ? nullptr : found.front().gameObject.Get());
            }
        return hits;
    }
    // Everything a tap can reach lies in `top`: no HUD control, no window under it.
    static void ExpectOnlyReachable(const GameObject* top)
    {
        for (GameObject* hit : TopHits())
            EXPECT_TRUE(Within(hit, top)) << (hit ? hit->name() : std::string("nothing")) << " takes a tap";
        for (engine::Button* button : UI().inGameUI->GetComponentsInChildren<engine::Button>())
            EXPECT_FALSE(testsupport::ReachablePressPoint(button->gameObject()))
                << "HUD control " << button->gameObject()->name() << " is reachable";
    }
    bool Tap(const GameObject* control)
    {
        const auto at = testsupport::ReachablePressPoint(control);
        if (!at)
        {
            const auto centre = testsupport::PressPoint(control);
            const auto hits = centre ? engine::EventSystem::current()->RaycastAll(*centre)
                                     : std::vector<engine::RaycastResult>{};
            ADD_FAILURE() << (control ? control->name() : std::string("nothing")) << " is not reachable: "
                          << (!centre        ? std::string("hidden or not interactable")
                              : hits.empty() ? std::string("nothing there")
                                             : "under " + hits.front().gameObject->name());
            return false;
        }
        m_input.Tap(*at);
        Step(3, DT);
        return true;
    }
    engine::InputSimulator m_input;
};

struct WindowCase
{
    const char* name;
    std::function<void(UIManager&)> open;
    std::function<GameObject*(UIManager&)> window;
};

// The van's screen is left out: it shows the van through the world's camera, and the world under it
// takes the player's touches.
std::vector<WindowCase> Windows()
{
    const auto object = [](engine::Ref<GameObject> UIManager::*field)
    { return [field](UIManager& ui) { return (ui.*field).Get(); }; };
    return {
        {"settings", [](UIManager& ui) { ui.OpenSettingsWindow(); }, object(&UIManager::settingsWindow)},
        {"quests", [](UIManager& ui) { ui.OpenQuestScreen(); },
         [](UIManager& ui) { return ui.metaWindows().views().questScreen.Get(); }},
        {"brew ladder", [](UIManager& ui) { ui.OpenBrewLadderWindow(); },
         [](UIManager& ui) { return ui.metaWindows().views().brewLadderWindow.Get(); }},
        {"sleeve shop", [](UIManager& ui) { ui.OpenSleeveShop(); }, object(&UIManager::sleeveShop)},
        {"map", [](UIManager& ui) { ui.OpenMap(); },
         [](UIManager& ui) { return ui.metaWindows().views().mapScreen.Get(); }},
        {"loyalty card", [](UIManager& ui) { ui.ShowLoyaltyCardForTheDay(); },
         object(&UIManager::loyaltyCardWindow)},
        {"restock", [](UIManager& ui) { ui.OpenRestockCupMenuClicked(0); },
         [](UIManager& ui) { return ui.restockMenus().views().restockCupMenuClicked.Get(); }},
        {"VIP", [](UIManager& ui) { ui.OpenVipScreen(); },
         [](UIManager& ui) { return ui.vip().views().rvCashBoostScreen.Get(); }},
        {"finished café", [](UIManager& ui) { ui.OpenFinishedCafePopup(); },
         [](UIManager& ui) { return ui.metaWindows().views().finishedCafePopUp.Get(); }},
        {"reward", [](UIManager& ui) { ui.ShowRewardPopUp(10, UIManager::RewardPopUpType::Cash); },
         [](UIManager& ui) { return ui.rewardPopup(); }},
    };
}

TEST_F(WindowOrderTest, EachWindowTakesEveryTapAndItsCloseButtonIsReachable)
{
    for (const WindowCase& c : Windows())
    {
        SCOPED_TRACE(c.name);
        c.open(UI());
        // Past the window's own intro (the map's unlock sequence, the loyalty card's stamp).
        StepSeconds(10.0, DT);
        // Offline, some windows open with the framework's "no connection" pop-up above them.
        if (GameObject* info = testsupport::ShownInfoPopUp())
        {
            ExpectOnlyReachable(info);
            ASSERT_TRUE(Tap(testsupport::FindDeep(info, "OkayButton")));
            Step(30, DT);
        }
        GameObject* window = c.window(UI());
        ASSERT_TRUE(window && window->activeInHierarchy());
        // A pop-up the window opened of itself (the loyalty card's reward) lies above it and goes
        // first; then the window itself, until nothing is up.
        for (int closes = 0; closes < 6 && ScreenWindow::Topmost(); ++closes)
        {
            ScreenWindow* top = ScreenWindow::Topmost();
            SCOPED_TRACE(top->gameObject()->name());
            ExpectOnlyReachable(top->gameObject());
            ASSERT_TRUE(top->closeButton);
            EXPECT_TRUE(Tap(top->closeButton->gameObject()));
            StepSeconds(2.0, DT);
        }
        EXPECT_FALSE(ScreenWindow::AnyShownBesides(nullptr))
            << ScreenWindow::Topmost()->gameObject()->name() << " still up after its close";
        EXPECT_TRUE(Tazzaroll::GameManagerInGame::instance->controlsActive);
        // What a failed close left up would spoil the next case.
        while (ScreenWindow* left = ScreenWindow::Topmost())
            left->gameObject()->SetActive(false);
        Tazzaroll::GameManagerInGame::instance->controlsActive = true;
    }
}

TEST_F(WindowOrderTest, TheShopButtonIsPartOfTheHud)
{
    GameObject* button = UI().shopButton.Get();
    ASSERT_TRUE(button);
    EXPECT_TRUE(testsupport::ReachablePressPoint(button));
    UI().OpenQuestScreen();
    Step(2, DT);
    EXPECT_FALSE(UI().inGameUI->activeInHierarchy());
    EXPECT_FALSE(button->activeInHierarchy()) << "hidden with the HUD";
    UI().CloseQuestScreen();
    Step(2, DT);
    // Under a window that leaves the HUD up, the window's dim takes its taps.
    UI().OpenBrewLadderWindow();
    Step(2, DT);
    EXPECT_FALSE(testsupport::ReachablePressPoint(button));
}

TEST_F(WindowOrderTest, ThePopUpAWindowOpensLiesAboveItAndTheControlsWaitForBoth)
{
    // The shop opened offline tells that it has no connection, above the shop.
    ASSERT_TRUE(Tap(UI().shopButton.Get()));
    ASSERT_TRUE(UI().ShopController->IsOpen());
    GameObject* info = testsupport::ShownInfoPopUp();
    ASSERT_TRUE(info);
    ExpectOnlyReachable(info);
    // Its text wraps inside its panel, on the screen.
    const engine::Rect screen(0.f, 0.f, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height()));
    for (const char* part : {"Panel", "Panel/BodyText"})
    {
        const engine::Rect area =
            testsupport::ChildAt(info, part)->GetComponent<engine::RectTransform>()->worldRect();
        EXPECT_TRUE(area.x >= screen.x && area.xMax() <= screen.xMax() && area.y >= screen.y &&
                    area.yMax() <= screen.yMax())
            << part << " runs off the screen";
    }
    GameObject* shopClose = testsupport::ChildAt(UI().shopWindow.Get(), "Panel/Close Button");
    EXPECT_FALSE(testsupport::ReachablePressPoint(shopClose));
    ASSERT_TRUE(Tap(testsupport::FindDeep(info, "OkayButton")));
    Step(30, DT);
    EXPECT_FALSE(testsupport::ShownInfoPopUp());
    ExpectOnlyReachable(UI().shopWindow.Get());

    // A reward over the shop: claimed, the shop is still up and keeps the controls.
    UI().ShowRewardPopUp(5, UIManager::RewardPopUpType::Cash);
    Step(3, DT);
    ExpectOnlyReachable(UI().rewardPopup());
    ASSERT_TRUE(Tap(testsupport::ChildAt(UI().rewardPopup(), "Panel/Claim Button")));
    Step(60, DT);
    EXPECT_TRUE(UI().ShopController->IsOpen());
    EXPECT_FALSE(Tazzaroll::GameManagerInGame::instance->controlsActive) << "the shop is still up";
    ASSERT_TRUE(Tap(shopClose));
    EXPECT_FALSE(UI().ShopController->IsOpen());
    EXPECT_TRUE(Tazzaroll::GameManagerInGame::instance->controlsActive);
}

TEST_F(WindowOrderTest, AVideoOfferRefusedOfflineLeavesTheShopToItsCloseButton)
{
    ASSERT_TRUE(Tap(UI().shopButton.Get()));
    if (GameObject* info = testsupport::ShownInfoPopUp())
    {
        ASSERT_TRUE(Tap(testsupport::FindDeep(info, "OkayButton")));
        Step(30, DT);
    }
    // A video offer, scrolled into view by a drag (the rows above now lie over the window's
    // title and close button, outside the scroll view): offline it tells that there is no
    // connection.
    GameObject* offer = UI().ShopController->beginnerCashPackRV.Get();
    ASSERT_TRUE(offer);
    m_input.Drag(engine::Vector2(540.f, 400.f), engine::Vector2(540.f, 1400.f), 20, DT);
    Step(30, DT);
    ASSERT_TRUE(Tap(offer));
    GameObject* info = testsupport::ShownInfoPopUp();
    ASSERT_TRUE(info) << "the player is told there is no connection";
    ExpectOnlyReachable(info);
    ASSERT_TRUE(Tap(testsupport::FindDeep(info, "OkayButton")));
    Step(30, DT);
    EXPECT_FALSE(testsupport::ShownInfoPopUp());
    ExpectOnlyReachable(UI().shopWindow.Get());
    ASSERT_TRUE(Tap(testsupport::ChildAt(UI().shopWindow.Get(), "Panel/Close Button")));
    EXPECT_FALSE(UI().ShopController->IsOpen());
    EXPECT_TRUE(Tazzaroll::GameManagerInGame::instance->controlsActive);
}

TEST_F(WindowOrderTest, TheSkillsWindowAndTheUpgradePopUpItOpensTakeTheirTurns)
{
    ASSERT_TRUE(Tap(testsupport::FindDeep(UI().inGameUI.Get(), "Skills Button")));
    ScreenWindow* skills = ScreenWindow::Topmost();
    ASSERT_TRUE(skills);
    EXPECT_EQ(skills->gameObject()->name(), "Skills Window");
    ExpectOnlyReachable(skills->gameObject());

    GameObject* row = nullptr;
    for (engine::Button* button : skills->gameObject()->GetComponentsInChildren<engine::Button>())
        if (button->gameObject()->name().rfind("Skill ", 0) == 0) row = button->gameObject();
    ASSERT_TRUE(row);
    ASSERT_TRUE(Tap(row));
    ScreenWindow* popUp = ScreenWindow::Topmost();
    ASSERT_TRUE(popUp && popUp != skills);
    ExpectOnlyReachable(popUp->gameObject());
    EXPECT_FALSE(testsupport::ReachablePressPoint(skills->closeButton->gameObject()));

    // The back key takes the pop-up first, then the window.
    m_input.Key(engine::KeyCode::Escape);
    Step(3, DT);
    EXPECT_FALSE(popUp->gameObject()->activeInHierarchy());
    EXPECT_TRUE(skills->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Tazzaroll::GameManagerInGame::instance->controlsActive);
    m_input.Key(engine::KeyCode::Escape);
    Step(3, DT);
    EXPECT_FALSE(skills->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Tazzaroll::GameManagerInGame::instance->controlsActive);
}

TEST_F(WindowOrderTest, TheBackKeyClosesTheTopmostWindowOnly)
{
    UI().OpenQuestScreen();
    Step(2, DT);
    UI().OpenBrewLadderWindow();
    Step(2, DT);
    ASSERT_TRUE(UI().metaWindows().views().questScreen->activeSelf() &&
                UI().metaWindows().views().brewLadderWindow->activeSelf());
    EXPECT_EQ(ScreenWindow::Topmost()->gameObject(), UI().metaWindows().views().brewLadderWindow.Get());

    m_input.Key(engine::KeyCode::Escape);
    Step(3, DT);
    EXPECT_FALSE(UI().metaWindows().views().brewLadderWindow->activeSelf());
    EXPECT_TRUE(UI().metaWindows().views().questScreen->activeSelf());
    EXPECT_FALSE(Tazzaroll::GameManagerInGame::instance->controlsActive) << "the quests are still up";

    m_input.Key(engine::KeyCode::Escape);
    Step(3, DT);
    EXPECT_FALSE(UI().metaWindows().views().questScreen->activeSelf());
    EXPECT_TRUE(UI().inGameUI->activeInHierarchy());
    EXPECT_TRUE(Tazzaroll::GameManagerInGame::instance->controlsActive);

    // With nothing open it does nothing.
    m_input.Key(engine::KeyCode::Escape);
    Step(3, DT);
    EXPECT_TRUE(UI().inGameUI->activeInHierarchy());
    EXPECT_FALSE(ScreenWindow::AnyShownBesides(nullptr));

    // A framework popup over a window answers the key itself; the window stays.
    ASSERT_TRUE(Tap(UI().shopButton.Get()));
    ASSERT_TRUE(testsupport::ShownInfoPopUp());
    m_input.Key(engine::KeyCode::Escape);
    Step(30, DT);
    EXPECT_FALSE(testsupport::ShownInfoPopUp());
    EXPECT_TRUE(UI().ShopController->IsOpen());
    m_input.Key(engine::KeyCode::Escape);
    Step(30, DT);
    EXPECT_FALSE(UI().ShopController->IsOpen());
}

} // namespace
