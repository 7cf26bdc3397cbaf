#include "CafeFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

namespace
{
using Tazzaroll::GameManagerInGame;
using Tazzaroll::UIManager;

struct RecordedPages : UIManager::IQuestPages
{
    int opened = 0;
    void OpenCurrentPage() override { ++opened; }
};

class MetaWindowsTest : public gametest::CafeTest
{
protected:
    UIManager& UI() { return *UIManager::instance; }
    GameManagerInGame& Manager() { return *GameManagerInGame::instance; }
    bool HudShown() { return UI().inGameUI->activeSelf(); }
    void Click(engine::Transform* panel, const char* path)
    {
        panel->Find(path)->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    }
};

TEST_F(MetaWindowsTest, QuestScreenOpensOnItsLastPageAndClosesBackToTheHud)
{
    StartCafePastIntro();
    ASSERT_TRUE(UI().questScreen && UI().questScreenPanel);
    EXPECT_FALSE(UI().questScreen->activeSelf());

    // Without the quests there is no page to turn, and the screen still opens.
    UI().trackUpgradeControllers[0]->m_questButton->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(UI().questScreen->activeSelf());
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(Manager().controlsActive);
    EXPECT_TRUE(Manager().tappingUIButtons);

    Manager().tappingUIButtons = false;
    Click(UI().questScreenPanel.Get(), "Close Button");
    EXPECT_FALSE(UI().questScreen->activeSelf());
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(Manager().controlsActive);
    EXPECT_TRUE(Manager().tappingUIButtons);

    RecordedPages pages;
    UI()._questsManager = &pages;
    UI().OpenQuestScreen();
    EXPECT_EQ(pages.opened, 1);
    UI()._questsManager = nullptr;
}

TEST_F(MetaWindowsTest, BrewLadderWindowHoldsTheControlsWhileUp)
{
    StartCafePastIntro();
    ASSERT_TRUE(UI().brewLadderWindow && UI().brewLadderWindowPanel);
    EXPECT_FALSE(UI().brewLadderWindow->activeSelf());
    EXPECT_EQ(UI().brewLadderWindowPanel->gameObject()->transform()->parent(),
              UI().brewLadderWindow->transform());

    UI().OpenBrewLadderWindow();
    EXPECT_TRUE(UI().brewLadderWindow->activeSelf());
    EXPECT_TRUE(UI().brewLadderWindowUp);
    EXPECT_FALSE(Manager().controlsActive);
    // The HUD stays as it was.
    EXPECT_TRUE(HudShown());

    Click(UI().brewLadderWindowPanel.Get(), "Close Button");
    EXPECT_FALSE(UI().brewLadderWindow->activeSelf());
    EXPECT_FALSE(UI().brewLadderWindowUp);
    EXPECT_TRUE(Manager().controlsActive);
}

} // namespace
