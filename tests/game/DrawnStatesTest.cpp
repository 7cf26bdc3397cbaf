#include "game/CafeFixture.h"

#include "engine/input/InputSimulator.h"
#include "engine/packages/formats/DateRules.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/quests/DayCupController.h"
#include "game/quests/LoyaltyCardController.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestSlot.h"
#include "game/quests/QuestsManager.h"
#include "game/simulation/LocalDates.h"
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

// Two days in a row stamped before: the card opens on the third with those two cups stamped, and the
// day's own stamp is pressed on the next cup a moment later; the cups after it stay plain.
TEST_F(DrawnStatesTest, TheLoyaltyCardShowsTheCupsStampedSoFar)
{
    constexpr int64_t DAY_MS = 86'400'000;
    constexpr int64_t NOON = 1'773'144'000'000;
    m_clock.SetNow(NOON);
    Prefs().SetString(UIManager::KEY_CURRENT_DATE,
                      engine::DateRules::FormatDateTime(Tazzaroll::LocalDates::FromMilliseconds(
                          engine::DateRules::LocalMidnight(NOON - DAY_MS))));
    Prefs().SetInt(Tazzaroll::LoyaltyCardController::KEY_DAYS_LOGGED_IN_A_ROW, 1);
    StartCafe();
    StepSeconds(1.3, DT);
    ASSERT_TRUE(UI().loyaltyCardWindowIsUp);
    const auto& cups = UI().loyaltyCardController->dayCups;
    ASSERT_EQ(cups.size(), 5u);
    const auto stamped = [](const Tazzaroll::DayCupController& cup)
    {
        const engine::GameObject* stamp = testsupport::ChildAt(cup.gameObject(), "Stamp");
        return stamp && stamp->activeInHierarchy();
    };
    const auto expectStamps = [&](int through)
    {
        for (int i = 0; i < 5; ++i)
        {
            SCOPED_TRACE(i);
            const auto& cup = *cups[static_cast<std::size_t>(i)];
            EXPECT_EQ(stamped(cup), i <= through);
            EXPECT_EQ(Face(cup.gameObject()), Face(cups[i <= through ? 0 : 4]->gameObject()));
        }
        EXPECT_NE(Face(cups[0]->gameObject()), Face(cups[4]->gameObject())) << "a stamped cup looks apart";
    };
    expectStamps(1);
    // The day's stamp comes a second after the card opens, before its rewards.
    StepSeconds(1.5, DT);
    expectStamps(2);
    EXPECT_EQ(UI().loyaltyCardController->currentDay, 2);
}

} // namespace
