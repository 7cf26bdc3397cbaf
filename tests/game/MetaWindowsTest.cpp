/*
 * Opens and closes the café's meta windows and checks which screens show, whether the player's
 * controls are held back and what is stored. Buttons are fired through their click handlers, so
 * most checks follow directly without stepping frames. Recorders take the place of the quest pages
 * and the reward effects; they are registered by address and have to be unhooked before they are
 * destroyed. Starting the café again on the same preferences plays the part of the next load.
 */
#include "CafeFixture.h"

#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/glue/GameplayEvents.h"
#include "game/meta/VanDecorationMetaController.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Tazzaroll::GameManagerInGame;
using Tazzaroll::UIManager;

struct RecordedPages : UIManager::IQuestPages
{
    int opened = 0;
    void OpenCurrentPage() override { ++opened; }
};

// Records the coffee coins the map pays, in place of the effects manager.
struct RecordedCoins : UIManager::IRewardEffects
{
    // Kept as a list rather than a sum, so that a second payment shows up as an extra entry.
    std::vector<int> coins;
    void SpawnCashUIFX(int) override {}
    void SpawnCoffeeCoinUIFX(int amount) override { coins.push_back(amount); }
    void SpawnAdPassUIFX(int) override {}
};

class MetaWindowsTest : public gametest::CafeTest
{
protected:
    void TearDown() override
    {
        // The recorder is a member of this test but registered statically, so it is withdrawn
        // before the test object goes. This also runs after tests that never registered it.
        UIManager::ClearRewardEffects(&paid);
        CafeTest::TearDown();
    }
    RecordedCoins paid;

    UIManager& UI() { return *UIManager::instance; }
    GameManagerInGame& Manager() { return *GameManagerInGame::instance; }
    bool HudShown() { return UI().inGameUI->activeSelf(); }
    // The path is relative to the panel and has to lead to an object with a Button. The handler
    // runs at once, whether or not a press could reach the button on screen.
    void Click(engine::Transform* panel, const char* path)
    {
        panel->Find(path)->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    }
};

TEST_F(MetaWindowsTest, QuestScreenOpensOnItsLastPageAndClosesBackToTheHud)
{
    StartCafePastIntro();
    ASSERT_TRUE(UI().metaWindows().views().questScreen && UI().metaWindows().views().questScreenPanel);
    EXPECT_FALSE(UI().metaWindows().views().questScreen->activeSelf());

    // Without the quests there is no page to turn, and the screen still opens.
    UI().trackUpgradeControllers[0]->m_questButton->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(UI().metaWindows().views().questScreen->activeSelf());
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(Manager().controlsActive);
    EXPECT_TRUE(Manager().tappingUIButtons);

    // Opening has already set the flag; only after clearing it can the check below show that
    // closing sets it too.
    Manager().tappingUIButtons = false;
    Click(UI().metaWindows().views().questScreenPanel.Get(), "Close Button");
    EXPECT_FALSE(UI().metaWindows().views().questScreen->activeSelf());
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(Manager().controlsActive);
    EXPECT_TRUE(Manager().tappingUIButtons);

    RecordedPages pages;
    UI().metaWindows().SetQuestPages(&pages);
    UI().OpenQuestScreen();
    EXPECT_EQ(pages.opened, 1);
    // The recorder is a local variable, so it is detached before it goes out of scope.
    UI().metaWindows().SetQuestPages(nullptr);
}

TEST_F(MetaWindowsTest, BrewLadderWindowHoldsTheControlsWhileUp)
{
    StartCafePastIntro();
    ASSERT_TRUE(UI().metaWindows().views().brewLadderWindow &&
                UI().metaWindows().views().brewLadderWindowPanel);
    EXPECT_FALSE(UI().metaWindows().views().brewLadderWindow->activeSelf());
    // The panel is a child of the window, so switching the window off hides it as well.
    EXPECT_EQ(UI().metaWindows().views().brewLadderWindowPanel->gameObject()->transform()->parent(),
              UI().metaWindows().views().brewLadderWindow->transform());

    UI().OpenBrewLadderWindow();
    EXPECT_TRUE(UI().metaWindows().views().brewLadderWindow->activeSelf());
    EXPECT_TRUE(UI().brewLadderWindowUp());
    EXPECT_FALSE(Manager().controlsActive);
    // The HUD stays as it was.
    EXPECT_TRUE(HudShown());

    Click(UI().metaWindows().views().brewLadderWindowPanel.Get(), "Close Button");
    EXPECT_FALSE(UI().metaWindows().views().brewLadderWindow->activeSelf());
    EXPECT_FALSE(UI().brewLadderWindowUp());
    EXPECT_TRUE(Manager().controlsActive);
}

} // namespace

namespace
{

TEST_F(MetaWindowsTest, TheFirstMapOpeningOfACafePaysTwoCoffeeCoins)
{
    struct Case
    {
        const char* name;
        bool openedInAnEarlierRun;
        std::vector<int> paidOnFirstOpening;
    };
    for (const Case& c : {Case{"first time", false, {2}}, Case{"opened in an earlier run", true, {}}})
    {
        SCOPED_TRACE(c.name);
        // The first case leaves its finished-café key behind, which would turn the second case or
        // a repeat into one already paid for.
        Prefs().DeleteAll();
        paid.coins.clear();
        Prefs().SetInt(GameManagerInGame::KEY_CURRENT_LEVEL, 2);
        // The key carries the café number, 2 here, and its presence alone is what tells an earlier
        // opening; it is set before the café starts.
        if (c.openedInAnEarlierRun) Prefs().SetString("2 Finished Cafe", "true");
        StartCafePastIntro();
        // Registered before the map opens, because the opening itself pays.
        UIManager::SetRewardEffects(&paid);
        UI().OpenMap();
        EXPECT_TRUE(UI().metaWindows().views().mapScreen->activeSelf());
        EXPECT_FALSE(HudShown());
        EXPECT_EQ(paid.coins, c.paidOnFirstOpening);
        EXPECT_EQ(Prefs().GetString("2 Finished Cafe"), "true");
        UI().CloseMap();
        EXPECT_TRUE(HudShown());
        UI().OpenMap();
        // A second payment would make the list {2, 2}; it has to stay as the first opening left
        // it.
        EXPECT_EQ(paid.coins, c.paidOnFirstOpening);
        UI().CloseMap();
    }
}

TEST_F(MetaWindowsTest, BuyingTheNextCafeTwiceShowsThePopUpOnce)
{
    StartCafePastIntro();
    Manager().PurchasedLastStation();
    ASSERT_TRUE(UI().metaWindows().views().finishedCafePopUp->activeSelf());
    // The HUD stays until the player answers.
    EXPECT_TRUE(HudShown());
    // Staying closes the pop-up without opening the map, yet counts as an answer: the second
    // purchase below must not bring it back.
    Click(UI().metaWindows().views().finishedCafePopUp->transform(), "Panel/Stay Button");
    EXPECT_FALSE(UI().metaWindows().views().finishedCafePopUp->activeSelf());
    Manager().PurchasedLastStation();
    EXPECT_FALSE(UI().metaWindows().views().finishedCafePopUp->activeSelf());
}

TEST_F(MetaWindowsTest, DecliningTheMapIsRememberedForTheNextLoad)
{
    StartCafePastIntro();
    Manager().PurchasedLastStation();
    // The map button is not offered while the pop-up is still waiting for an answer.
    EXPECT_FALSE(UI().metaWindows().views().mapUIButton->activeSelf());
    Click(UI().metaWindows().views().finishedCafePopUp->transform(), "Panel/Stay Button");
    EXPECT_TRUE(UI().metaWindows().views().mapUIButton->activeSelf());
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(Prefs().GetString("0 Finished Cafe opened map"), "true");
    // Two keys with different meanings: declining stores the "opened map" one, while the plain one
    // is written when the map really opens, so the coins for the first opening are still to be
    // had.
    EXPECT_FALSE(Prefs().HasKey("0 Finished Cafe"));

    StartCafePastIntro();
    EXPECT_TRUE(UI().metaWindows().purchasedNextCafeAlready());
    EXPECT_TRUE(UI().metaWindows().views().mapUIButton->activeSelf());
    // Page 4 is the next café, and its purchase screen has to stay away because it is already
    // bought.
    EXPECT_FALSE(UI().purchaseScreens[4]->activeSelf());
}

TEST_F(MetaWindowsTest, ThePopUpLeadsToTheMap)
{
    StartCafePastIntro();
    Manager().PurchasedLastStation();
    Click(UI().metaWindows().views().finishedCafePopUp->transform(), "Panel/Go To Map Button");
    EXPECT_FALSE(UI().metaWindows().views().finishedCafePopUp->activeSelf());
    EXPECT_TRUE(UI().metaWindows().views().mapScreen->activeSelf());
    EXPECT_TRUE(UI().metaWindows().views().mapUIButton->activeSelf());
    // Going through the pop-up stores the same key as opening the map directly.
    EXPECT_EQ(Prefs().GetString("0 Finished Cafe"), "true");
}

TEST_F(MetaWindowsTest, TheVanScreenSwitchesCamerasAndSaysSo)
{
    StartCafePastIntro();
    std::vector<bool> raised;
    // The listener writes into a local vector, so it is removed at the end of the test while the
    // vector still exists.
    const auto token =
        Tazzaroll::GameplayEvents::VanUIActive.Add([&](bool active) { raised.push_back(active); });
    // Fetched before the van opens, because main() returns the van's camera afterwards.
    engine::GameObject* station = engine::Camera::main()->gameObject();
    ASSERT_NE(station, UI().metaWindows().views().vanCam.Get());

    UI().OpenVanDecorationMeta();
    EXPECT_TRUE(UI().metaWindows().views().vanDecorationMeta->activeSelf());
    EXPECT_FALSE(station->activeSelf());
    EXPECT_TRUE(UI().metaWindows().views().vanCam->activeSelf());
    EXPECT_EQ(engine::Camera::main()->gameObject(), UI().metaWindows().views().vanCam.Get());
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(Manager().controlsActive);
    EXPECT_TRUE(Manager().vanMetaOpen);

    Click(UI().metaWindows().views().vanDecorationMeta->transform(), "Van Meta UI/Back Button");
    EXPECT_FALSE(UI().metaWindows().views().vanDecorationMeta->activeSelf());
    EXPECT_TRUE(station->activeSelf());
    EXPECT_FALSE(UI().metaWindows().views().vanCam->activeSelf());
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(Manager().controlsActive);
    EXPECT_FALSE(Manager().vanMetaOpen);
    // One event for opening and one for closing, in that order; a repeated announcement would fail
    // here.
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    Tazzaroll::GameplayEvents::VanUIActive.Remove(token);
}

TEST_F(MetaWindowsTest, QuestsOpenedFromTheVanKeepTheHudOff)
{
    StartCafePastIntro();
    engine::GameObject* station = engine::Camera::main()->gameObject();
    UI().OpenVanDecorationMeta();
    UI().OpenQuestScreen();
    // Opening the quests closes the van screen and brings the station camera back.
    EXPECT_FALSE(UI().metaWindows().views().vanDecorationMeta->activeSelf());
    EXPECT_TRUE(station->activeSelf());
    EXPECT_TRUE(UI().metaWindows().views().questScreen->activeSelf());
    // Closing the van through its back button returns the HUD and the controls. On this path the
    // quest screen is up, so both have to stay off until it closes.
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(Manager().controlsActive);

    UI().CloseQuestScreen();
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(Manager().controlsActive);
}

} // namespace
