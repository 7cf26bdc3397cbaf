#include "game/CafeFixture.h"

#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestSlot.h"
#include "game/quests/QuestsManager.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Tazzaroll::QuestSlot;
using Tazzaroll::QuestsManager;
using Tazzaroll::UIManager;

// The states the windows draw, seen on the screen the café builds and changed by taps.
class DrawnStatesTest : public gametest::CafeTest
{
protected:
    UIManager& UI() { return *UIManager::instance; }

    void Tap(engine::GameObject* control, const std::string& what)
    {
        const auto at = testsupport::ReachablePressPoint(control);
        ASSERT_TRUE(at) << what << " cannot be pressed";
        m_input.Tap(*at);
        Step(3, DT);
    }

    static engine::Color Face(const engine::GameObject* control)
    {
        return control->GetComponent<engine::Image>()->color();
    }

    engine::InputSimulator m_input;
};

TEST_F(DrawnStatesTest, QuestTabsShowTheOpenPageAndARowLooksClaimableUntilItsRewardIsTaken)
{
    StartCafePastIntro();
    Tap(UI().trackUpgradeControllers[0]->m_questButton.Get(), "the quest button");
    StepSeconds(1.0, DT);
    ASSERT_TRUE(UI().metaWindows().views().questScreen->activeInHierarchy());
    QuestsManager& quests = *QuestsManager::instance;

    // The open page's tab stands out; a tap on the other swaps the looks.
    const engine::Color open = Face(quests.dailyTab.Get()), closed = Face(quests.weeklyTab.Get());
    EXPECT_NE(open, closed);
    Tap(quests.weeklyTab.Get(), "the weekly tab");
    EXPECT_EQ(Face(quests.weeklyTab.Get()), open);
    EXPECT_EQ(Face(quests.dailyTab.Get()), closed);
    Tap(quests.dailyTab.Get(), "the daily tab");
    EXPECT_EQ(Face(quests.dailyTab.Get()), open);

    // Every row waits alike until its quest is done; the done one shows claimable.
    ASSERT_GE(quests.dailyQuestSlots.size(), 2u);
    QuestSlot& done = *quests.dailyQuestSlots[0];
    QuestSlot& waiting = *quests.dailyQuestSlots[1];
    ASSERT_FALSE(done.canClaim);
    const engine::Color waitingLook = Face(done.claimButton->gameObject());
    EXPECT_EQ(Face(waiting.claimButton->gameObject()), waitingLook);
    done.quest->amountDoneSoFar = static_cast<float>(done.quest->amountTotalRequiredToComplete);
    done.UpdateUIAndSaveValues();
    Step(2, DT);
    ASSERT_TRUE(done.canClaim);
    EXPECT_NE(Face(done.claimButton->gameObject()), waitingLook);
    EXPECT_EQ(Face(waiting.claimButton->gameObject()), waitingLook);

    // A tap claims it: the row is taken off the page.
    Tap(done.claimButton->gameObject(), "the claim button");
    StepSeconds(1.0, DT);
    EXPECT_TRUE(done.questComplete);
    EXPECT_FALSE(done.gameObject()->activeInHierarchy());
}

} // namespace
