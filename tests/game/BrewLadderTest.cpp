/*
 * Runs the café from a stored ladder position and follows the ladder from delivered recipes to
 * paid rewards. Recipes add XP to the ladder controller, which raises the level and saves it; a
 * reached level opens its free and premium reward in the panel. A claim passes through the UI
 * manager's pop-up and is recorded when that pop-up is claimed. Once both rewards of the tier's
 * tenth level are claimed, the tier moves up by ten and the panel shows the next ten levels.
 * Ladder and claim keys therefore have to be stored before the café starts or the panel opens.
 */
#include "CafeFixture.h"

#include "LadderAudioFixture.h"
#include "engine/input/InputSimulator.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/brewladder/BLRewardButtonController.h"
#include "game/brewladder/BrewLadderButtonController.h"
#include "game/brewladder/BrewLadderController.h"
#include "game/brewladder/BrewLadderPanelController.h"
#include "game/brewladder/BrewLadderValues.h"
#include "game/brewladder/StarController.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gametest
{
namespace
{
using Tazzaroll::BLRewardButtonController;
using Tazzaroll::BrewLadderButtonController;
using Tazzaroll::BrewLadderController;
using Tazzaroll::BrewLadderPanelController;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::UIManager;
using Kind = UIManager::RewardPopUpType;

// The accessors need a running café. A test that plays several cases calls Fresh before each
// Start, because claims and ladder values would otherwise carry over.
class BrewLadderTest : public CafeTest
{
protected:
    // The café with the stored ladder at `level` and `tier`.
    GameManagerInGame& Start(int level = 0, int tier = 0, int xp = 0)
    {
        // The three ladder keys are overwritten even when the defaults are used, so after a
        // restart Start puts the ladder back to its arguments. Claim keys are left alone and carry
        // over.
        Prefs().SetInt(BrewLadderController::KEY_LEVEL, level);
        Prefs().SetInt(BrewLadderController::KEY_LEVEL_TIER, tier);
        Prefs().SetInt(BrewLadderController::KEY_CURRENT_XP, xp);
        auto& manager = StartCafePastIntro();
        // The panel comes with the café, so the hook can be set only after the start and has to be
        // set again after a restart. It records the location instead of making a request.
        Panel().requestInterstitial = [this](const std::string& location)
        { interstitials.push_back(location); };
        return manager;
    }

    static BrewLadderController& Ladder() { return *BrewLadderController::instance; }
    static UIManager& UI() { return *UIManager::instance; }
    static BrewLadderPanelController& Panel()
    {
        return *UI().metaWindows()
                    .views()
                    .brewLadderWindowPanel->gameObject()
                    ->GetComponent<BrewLadderPanelController>();
    }
    static BrewLadderButtonController& HudButton()
    {
        return *UI().inGameUI->GetComponentInChildren<BrewLadderButtonController>(true);
    }
    static BLRewardButtonController& Reward(bool free, int row)
    {
        auto& track = free ? Panel().freeRewardButtons : Panel().premiumRewardButtons;
        // Rows count from 0 and stand for level tier + row + 1: with tier 10, row 0 is level 11. A
        // row outside the track makes at() throw.
        return *track.at(static_cast<std::size_t>(row));
    }

    // A new engine on an empty profile.
    void Fresh()
    {
        // Stored preferences survive the engine's restart, so they are deleted explicitly. The new
        // engine has to be told of the café again before it can start it. The fixture's own list
        // of interstitials is not emptied here.
        RestartEngine();
        Prefs().DeleteAll();
        tazzaroll::app::RegisterCafe();
    }

    void Open()
    {
        UI().OpenBrewLadderWindow();
        Step(2, DT);
    }
    void Close()
    {
        Panel().CloseBrewLadderPanel();
        Step(1, DT);
    }
    // Waits out the scroll to the next reward and claims the pop-up it opens.
    void ClaimNextPopUp()
    {
        StepSeconds(0.3, DT);
        // A failed assertion leaves this helper but not the test that called it, so later failures
        // in that test may stem from here.
        ASSERT_TRUE(UI().RewardPopUpShowing());
        UI().ClaimedReward();
        // Long enough for the reward to be credited and its pop-up to close before the caller
        // looks at the result.
        StepSeconds(1.6, DT);
    }

    std::vector<std::string> interstitials;
};

// The target of a level is 50 + 10 * level. The parser must refuse empty text, a list in place of
// an object, a base of zero, which would let a level pass without a recipe, and a negative
// increase, which would shrink the targets.
TEST_F(BrewLadderTest, PackagedValuesGiveFiftyPlusTenPerLevel)
{
    std::string error;
    const auto values = Tazzaroll::BrewLadderValues::Load(error);
    ASSERT_TRUE(values) << error;
    EXPECT_EQ(values->baseXPToPassLevel, 50);
    EXPECT_EQ(values->amountXPToAddPerLevel, 10);
    EXPECT_EQ(values->amountXPToAddPerCup, 1);
    for (const char* broken :
         {"", "[]",
          "{\"baseXPToPassLevel\": 0, \"amountXPToAddPerLevel\": 10, "
          "\"amountXPToAddPerCup\": 1, \"scrollTargetOffset\": 0, \"scrollDuration\": 1}",
          "{\"baseXPToPassLevel\": 50, \"amountXPToAddPerLevel\": -1, "
          "\"amountXPToAddPerCup\": 1, \"scrollTargetOffset\": 0, \"scrollDuration\": 1}"})
        EXPECT_FALSE(Tazzaroll::BrewLadderValues::Parse(broken, error)) << broken;
}

// Checks both sides of the boundary: at level 4 the target is 90, so 89 recipes leave the level
// alone and the 90th raises it. XP is saved along the way, not just at a level-up.
TEST_F(BrewLadderTest, LevelIsLeftAfterExactlyItsTargetOfRecipes)
{
    for (const int level : {0, 1, 4})
    {
        Fresh();
        auto& manager = Start(level);
        const int target = 50 + 10 * level;
        EXPECT_EQ(Ladder().totalXPToPassLevel, target) << level;
        for (int i = 0; i < target - 1; ++i)
            manager.DeliveredOrder();
        EXPECT_EQ(Ladder().currentBrewLadderLevel, level) << level;
        EXPECT_EQ(Prefs().GetInt(BrewLadderController::KEY_CURRENT_XP), target - 1) << level;
        manager.DeliveredOrder();
        EXPECT_EQ(Ladder().currentBrewLadderLevel, level + 1) << level;
        EXPECT_EQ(Prefs().GetInt(BrewLadderController::KEY_LEVEL), level + 1) << level;
        EXPECT_EQ(Prefs().GetInt(BrewLadderController::KEY_CURRENT_XP), 0) << level;
        EXPECT_EQ(Ladder().totalXPToPassLevel, target + 10) << level;
    }
}

// 40 + 45 = 85 XP against a target of 50: the 35 left over are dropped, and the new level starts
// at 0.
TEST_F(BrewLadderTest, LargeGainRisesOneLevelAndLosesTheRest)
{
    auto& manager = Start(0, 0, 40);
    // Set after the start, in place of the packaged value of 1 per recipe.
    Ladder().amountXPToAddPerCup = 45;
    int raised = 0;
    // Subscribed after the start, so the count holds just what the one recipe raises.
    Ladder().updateXPEvent.Add([&] { ++raised; });
    manager.DeliveredOrder();
    EXPECT_EQ(Ladder().currentBrewLadderLevel, 1);
    EXPECT_EQ(Ladder().currentLevelXP, 0);
    // Once inside the level-up and once for the recipe.
    EXPECT_EQ(raised, 2);
}

// The 13 XP already collected at level 3 are dropped too, as at a level-up earned by recipes.
TEST_F(BrewLadderTest, TestLevelUpRaisesExactlyOneLevel)
{
    Start(3, 0, 13);
    Ladder().TestLevelUp();
    EXPECT_EQ(Ladder().currentBrewLadderLevel, 4);
    EXPECT_EQ(Prefs().GetInt(BrewLadderController::KEY_LEVEL), 4);
    EXPECT_EQ(Prefs().GetInt(BrewLadderController::KEY_CURRENT_XP), 0);
}

// The badge looks at free rewards from tier + 1 up to the level; open premium rewards alone do not
// light it. The range is not cut at the tier's ten rows: at level 23 and tier 10, levels 11 to 20
// are claimed, yet 21 to 23 still light it. At level 0 the range is empty and the badge stays off.
TEST_F(BrewLadderTest, BadgeCountsTheFreeTrackFromTheTierUp)
{
    struct Row
    {
        int level;
        int tier;
        int freeClaimedUpTo; // free rewards of levels tier + 1 .. this are claimed
        // Also claims the premium rewards from tier + 1 up to the level, which must not change the
        // answer.
        bool premiumToo;
        // The expected answer, for the controller and for the icon on the HUD button alike.
        bool unclaimed;
    };
    for (const Row row : {Row{23, 10, 20, false, true}, Row{12, 10, 12, false, false},
                          Row{12, 10, 11, true, true}, Row{0, 0, 0, false, false}, Row{3, 0, 2, false, true}})
    {
        Fresh();
        for (int k = row.tier + 1; k <= row.freeClaimedUpTo; ++k)
            Prefs().SetInt(BrewLadderController::ClaimKey(true, k), 1);
        if (row.premiumToo)
            for (int k = row.tier + 1; k <= row.level; ++k)
                Prefs().SetInt(BrewLadderController::ClaimKey(false, k), 1);
        // Stored before the start, since without it the HUD button begins locked, as on a fresh
        // install.
        Prefs().SetInt(BrewLadderController::KEY_FINISHED_FTUE, 1);
        Start(row.level, row.tier);
        EXPECT_EQ(Ladder().GetRewardUnclaimed(), row.unclaimed) << row.level << " " << row.freeClaimedUpTo;
        EXPECT_EQ(HudButton().brewLadderLevelUpIcon->activeSelf(), row.unclaimed) << row.level;
    }
}

// Leaving level 0 unlocks the button and updates its text, but the button stays transparent until
// it is next enabled.
TEST_F(BrewLadderTest, FreshInstallHidesTheButtonUntilItIsEnabledAgain)
{
    auto& manager = Start();
    auto& button = HudButton();
    EXPECT_EQ(Ladder().currentBrewLadderLevel, 0);
    EXPECT_FLOAT_EQ(button._canvasGroup->alpha(), 0.f);
    EXPECT_FALSE(button._canvasGroup->interactable());
    EXPECT_EQ(button.levelText->text(), "lvl 0");
    // 50 recipes are exactly the target of level 0.
    for (int i = 0; i < 50; ++i)
        manager.DeliveredOrder();
    // The reveal is recorded at once, the button shows at its next enable.
    EXPECT_EQ(Prefs().GetInt(BrewLadderController::KEY_FINISHED_FTUE), 1);
    EXPECT_TRUE(button.brewLadderUnlocked);
    EXPECT_EQ(button.levelText->text(), "lvl 1");
    EXPECT_FLOAT_EQ(button._canvasGroup->alpha(), 0.f);
    // Opening and closing another window takes the HUD away and brings it back, which gives the
    // button the enable it waits for.
    UI().OpenSettingsWindow();
    Step(1, DT);
    UI().CloseSettingsWindow();
    Step(1, DT);
    EXPECT_FLOAT_EQ(button._canvasGroup->alpha(), 1.f);
    EXPECT_TRUE(button._canvasGroup->interactable());
}

// Cash and coins alternate down the rows, and the two tracks pay opposite kinds, so a row offers
// one of each. Premium cash is five times the free cash one row above: 1250 against 250, 1600
// against 320. The amounts follow the tier and are filled in for unreached levels too, since the
// stored level here is 0.
TEST_F(BrewLadderTest, RowsPayTheSettingsTable)
{
    struct Expected
    {
        int tier;
        std::vector<int> free;
        std::vector<int> premium;
    };
    const Expected tiers[] = {
        {0, {250, 1, 255, 1, 260, 1, 265, 1, 270, 1}, {5, 1250, 5, 1275, 5, 1300, 5, 1325, 5, 1350}},
        {10, {300, 1, 305, 1, 310, 1, 315, 1, 320, 1}, {5, 1500, 5, 1525, 5, 1550, 5, 1575, 5, 1600}},
    };
    for (const Expected& expected : tiers)
    {
        Fresh();
        Start(0, expected.tier);
        Open();
        for (int row = 0; row < 10; ++row)
        {
            // Even rows are odd levels: cash on the free track, coins on the premium one.
            const bool cashFree = row % 2 == 0;
            EXPECT_EQ(Reward(true, row).rewardAmount, expected.free[row]) << expected.tier << " " << row;
            EXPECT_EQ(Reward(true, row).rewardType, cashFree ? Kind::Cash : Kind::CoffeeCoin) << row;
            EXPECT_EQ(Reward(false, row).rewardAmount, expected.premium[row]) << expected.tier << " " << row;
            EXPECT_EQ(Reward(false, row).rewardType, cashFree ? Kind::CoffeeCoin : Kind::Cash) << row;
            EXPECT_EQ(Reward(true, row).levelTier, expected.tier + row + 1);
            EXPECT_EQ(Panel().starControllers[static_cast<std::size_t>(row)]->text->text(),
                      std::to_string(expected.tier + row + 1));
        }
    }
}

// At level 5 one tap on row 4 claims rows 0 to 4 from the lowest up, one pop-up at a time, and
// leaves the other track alone.
TEST_F(BrewLadderTest, TapClaimsEveryRowUpToItInOrderBehindItsPopUp)
{
    for (const bool free : {true, false})
    {
        Fresh();
        // Fresh does not empty this list, so the first pass's entries would be counted in the
        // second.
        interstitials.clear();
        auto& manager = Start(5);
        Open();
        const float cash = manager.money->Value();
        const int coins = manager.coffeeCoins->Value();
        Reward(free, 4).ClaimReward();
        EXPECT_TRUE(Panel().Busy());
        for (int row = 0; row <= 4; ++row)
        {
            // Each reward waits for its own pop-up; the rows above are not claimed yet.
            for (int above = row; above <= 4; ++above)
                EXPECT_FALSE(Reward(free, above).isClaimed) << free << " " << row;
            ClaimNextPopUp();
            EXPECT_TRUE(Reward(free, row).isClaimed) << free << " " << row;
            EXPECT_EQ(Prefs().GetInt(BrewLadderController::ClaimKey(free, row + 1)), 1);
            // Nothing is queued behind a claimed pop-up: the next row's reward is handed over when
            // its own turn comes.
            EXPECT_EQ(UI().RewardsWaiting(), 0u);
        }
        StepSeconds(1.0, DT);
        EXPECT_FALSE(Panel().Busy()) << free;
        EXPECT_FALSE(UI().RewardPopUpShowing());
        // Row 5 is level 6, which has not been reached.
        EXPECT_FALSE(Reward(free, 5).isClaimed);
        EXPECT_FALSE(Reward(!free, 0).isClaimed);
        // Five interstitials after the free pop-ups, none after the premium ones.
        EXPECT_EQ(interstitials, std::vector<std::string>(free ? 5 : 0, "Brew_Ladder_Level_Up"));
        // Free rows pay 250 + 255 + 260 = 765 in cash and 1 + 1 coins; premium rows pay 1250 +
        // 1275 = 2525 in cash and 5 + 5 + 5 coins.
        EXPECT_FLOAT_EQ(manager.money->Value() - cash, free ? 765.f : 2525.f) << free;
        EXPECT_EQ(manager.coffeeCoins->Value() - coins, free ? 2 : 15) << free;
    }
}

// The reward is recorded at its pop-up's claim, before its credit lands: a quit between the
// credit and the end of the pop-up leaves it claimed, and the next opening pays nothing more.
TEST_F(BrewLadderTest, AQuitRightAfterTheCreditDoesNotPayTheRewardAgain)
{
    engine::InputSimulator input;
    // Presses the control where a player could reach it, so one that is covered or hidden fails
    // the test instead of being called directly. The steps afterwards give the tap time to act.
    const auto tap = [&](engine::GameObject* control)
    {
        const auto at = testsupport::ReachablePressPoint(control);
        ASSERT_TRUE(at) << (control ? control->name() : "missing control") << " cannot be pressed";
        input.Tap(*at);
        Step(3, DT);
    };
    auto& manager = Start(1);
    Open();
    const float cash = manager.money->Value();
    tap(Reward(true, 0).gameObject());
    StepSeconds(0.3, DT);
    ASSERT_TRUE(UI().RewardPopUpShowing());
    ASSERT_EQ(UI().rewards().rewardPopUpType(), UIManager::RewardPopUpType::Cash);
    const int amount = UI().rewards().rewardAmount();
    tap(testsupport::FindDeep(UI().rewardPopup(), "Claim Button"));
    // The credit has landed; the pop-up is still closing when the game stops.
    StepSeconds(1.1, DT);
    // Both checks have to hold together: the money is in and the pop-up is still up. If the
    // pop-up's timing changes, the 1.1 s wait above has to move with it.
    ASSERT_FLOAT_EQ(manager.money->Value(), cash + static_cast<float>(amount));
    ASSERT_TRUE(UI().RewardPopUpShowing());
    // Writes the preferences out now, so that the restart finds what the game had stored at this
    // moment.
    Prefs().Save();

    RestartEngine();
    tazzaroll::app::RegisterCafe();
    // Puts the ladder back to level 1 but does not touch the claim key, the one thing that can
    // stop a second payment.
    auto& again = Start(1);
    Open();
    EXPECT_TRUE(Reward(true, 0).isClaimed);
    EXPECT_FALSE(Reward(true, 0).isClaimable);
    const float before = again.money->Value();
    // A claimed button may offer no point to press, which is fine here; if it does offer one, the
    // tap must pay nothing.
    if (const auto at = testsupport::ReachablePressPoint(Reward(true, 0).gameObject())) input.Tap(*at);
    StepSeconds(2.0, DT);
    EXPECT_FALSE(UI().RewardPopUpShowing());
    EXPECT_FLOAT_EQ(again.money->Value(), before);
}

// The tier completes when both rewards of its top level are claimed, whichever comes second.
// Levels 1 to 9 are stored as claimed, so just the two in row 9 remain.
TEST_F(BrewLadderTest, SecondTopRewardCompletesTheTier)
{
    for (int level = 1; level <= 9; ++level)
        for (const bool free : {true, false})
            Prefs().SetInt(BrewLadderController::ClaimKey(free, level), 1);
    auto& manager = Start(14);
    Open();
    // The top free reward alone: no tier completion.
    Reward(true, 9).ClaimReward();
    ClaimNextPopUp();
    StepSeconds(1.0, DT);
    EXPECT_FALSE(Panel().Busy());
    EXPECT_EQ(Ladder().currentLevelTier, 0);
    EXPECT_EQ(interstitials.size(), 1u);

    // Read after the free reward has paid, so its coin is not part of the sums below.
    const int coins = manager.coffeeCoins->Value();
    const float cash = manager.money->Value();
    Reward(false, 9).ClaimReward();
    ClaimNextPopUp();
    // The count stays at the one from the free reward, as a premium claim requests none.
    EXPECT_EQ(interstitials.size(), 1u);
    EXPECT_EQ(Ladder().currentLevelTier, 10);
    // The new tier is saved with the claim itself, before the milestones are paid. The level stays
    // at 14, since a tier does not use levels up.
    EXPECT_EQ(Prefs().GetInt(BrewLadderController::KEY_LEVEL_TIER), 10);
    EXPECT_EQ(Prefs().GetInt(BrewLadderController::KEY_LEVEL), 14);
    // The way out is taken away while the completion plays and comes back at its end.
    EXPECT_FALSE(Panel().backArrow->activeSelf());
    // The scroll to the top and the unlock, then the two milestones.
    StepSeconds(2.5, DT);
    ASSERT_TRUE(UI().RewardPopUpShowing());
    EXPECT_EQ(UI().rewards().rewardAmount(), 5);
    UI().ClaimedReward();
    StepSeconds(1.6, DT);
    ASSERT_TRUE(UI().RewardPopUpShowing());
    EXPECT_EQ(UI().rewards().rewardAmount(), 10);
    UI().ClaimedReward();
    StepSeconds(3.0, DT);
    // The top premium reward's cash, then the milestones' coins.
    EXPECT_FLOAT_EQ(manager.money->Value() - cash, 1350.f);
    EXPECT_EQ(manager.coffeeCoins->Value() - coins, 5 + 10);
    EXPECT_FALSE(Panel().Busy());
    EXPECT_TRUE(Panel().backArrow->activeSelf());
    EXPECT_FLOAT_EQ(Panel().rewardsCanvasGroup->alpha(), 1.f);
    // Levels 11 to 20 with the new tier's cash; the four reached ones claimable at once.
    EXPECT_EQ(Reward(true, 0).levelTier, 11);
    EXPECT_EQ(Reward(true, 0).rewardAmount, 300);
    EXPECT_EQ(Reward(false, 9).rewardAmount, 1600);
    for (int row = 0; row < 10; ++row)
    {
        // Level 14 is four levels into the new tier, so rows 0 to 3, levels 11 to 14, are open.
        EXPECT_EQ(Reward(true, row).isClaimable, row < 4) << row;
        EXPECT_EQ(Reward(false, row).isClaimable, row < 4) << row;
        EXPECT_FALSE(Reward(true, row).isClaimed) << row;
        EXPECT_EQ(Panel().starControllers[static_cast<std::size_t>(row)]->Reached(), row < 4) << row;
    }
}

// Both tracks are claimed up to level 10 while the stored tier is still 0, as after a game that
// stopped between the last claim and the completion. Opening the panel has to make up for it
// without a tap.
TEST_F(BrewLadderTest, TierPaidButNotCompletedCompletesWhenThePanelFirstOpens)
{
    for (int level = 1; level <= 10; ++level)
        for (const bool free : {true, false})
            Prefs().SetInt(BrewLadderController::ClaimKey(free, level), 1);
    auto& manager = Start(10);
    const int coins = manager.coffeeCoins->Value();
    Open();
    StepSeconds(2.5, DT);
    for (int milestone = 0; milestone < 2; ++milestone)
    {
        ASSERT_TRUE(UI().RewardPopUpShowing()) << milestone;
        UI().ClaimedReward();
        StepSeconds(1.6, DT);
    }
    StepSeconds(2.0, DT);
    // Just the milestones' 5 + 10 coins: the rewards already claimed do not pay again.
    EXPECT_EQ(manager.coffeeCoins->Value() - coins, 15);
    EXPECT_EQ(Prefs().GetInt(BrewLadderController::KEY_LEVEL_TIER), 10);
    EXPECT_EQ(Reward(true, 0).levelTier, 11);
    EXPECT_FALSE(Panel().Busy());
}

// Three of the ten rows are claimed on both tracks, so row 3 is the first open one and the target
// is 3 / 10 plus the panel's offset.
TEST_F(BrewLadderTest, ReopeningScrollsToTheFirstOpenRow)
{
    for (int level = 1; level <= 3; ++level)
        for (const bool free : {true, false})
            Prefs().SetInt(BrewLadderController::ClaimKey(free, level), 1);
    Start(6);
    Open();
    EXPECT_NEAR(Panel().scrollRect->verticalNormalizedPosition(), 0.3f + Panel().scrollTargetOffset, 1e-3);
    Close();
    // Moves the list away from its target, so that the second opening has to scroll by itself to
    // pass.
    Panel().scrollRect->SetVerticalNormalizedPosition(1.f);
    Open();
    EXPECT_NEAR(Panel().scrollRect->verticalNormalizedPosition(), 0.3f + Panel().scrollTargetOffset, 1e-3);

    // With nothing claimed the first open row is row 0, and the list rests at 0 with no offset
    // showing.
    Fresh();
    Start(6);
    Open();
    EXPECT_NEAR(Panel().scrollRect->verticalNormalizedPosition(), 0.f, 1e-3);
}

// The open panel has to follow a level-up without being reopened. Row 2 is level 3, so it is dark
// at level 2 and opens on both tracks as the level rises.
TEST_F(BrewLadderTest, LevelUpWithThePanelOpenLightsTheRow)
{
    Start(2);
    Open();
    EXPECT_FALSE(Reward(true, 2).isClaimable);
    EXPECT_FALSE(Panel().starControllers[2]->Reached());
    Ladder().TestLevelUp();
    EXPECT_TRUE(Reward(true, 2).isClaimable);
    EXPECT_TRUE(Reward(false, 2).isClaimable);
    EXPECT_TRUE(Panel().starControllers[2]->Reached());
    EXPECT_EQ(Panel().levelText->text(), "3");
}

// The counterpart of the quit after the credit: a pop-up that was shown but not claimed has stored
// nothing, so the reward is still there after the restart.
TEST_F(BrewLadderTest, PopUpNotClaimedBeforeARestartStaysClaimable)
{
    Start(1);
    Open();
    Reward(true, 0).ClaimReward();
    StepSeconds(0.3, DT);
    ASSERT_TRUE(UI().RewardPopUpShowing());
    Prefs().Save();
    RestartEngine();
    tazzaroll::app::RegisterCafe();
    // Started without Start, which would write the ladder keys anew; the level has to come from
    // what was saved.
    StartCafePastIntro();
    Open();
    EXPECT_NE(Prefs().GetInt(BrewLadderController::ClaimKey(true, 1)), 1);
    EXPECT_FALSE(Reward(true, 0).isClaimed);
    EXPECT_TRUE(Reward(true, 0).isClaimable);
}

// The stored 10 XP show at once, and a recipe moves both the text and the bar while the panel is
// open.
TEST_F(BrewLadderTest, PanelFollowsEveryRecipeAndClosingRefreshesTheHud)
{
    auto& manager = Start(0, 0, 10);
    Open();
    EXPECT_EQ(Panel().xpText->text(), "XP: 10/50");
    manager.DeliveredOrder();
    EXPECT_EQ(Panel().xpText->text(), "XP: 11/50");
    EXPECT_NEAR(Panel().brewLadderXPBar->fillAmount(), 11.f / 50.f, 1e-5);
    int refreshed = 0;
    // Subscribed after the recipe, so the single event counted is the one that closing raises for
    // the HUD.
    Ladder().updateXPEvent.Add([&] { ++refreshed; });
    Close();
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(UI().brewLadderWindowUp());
    EXPECT_TRUE(manager.controlsActive);
}

} // namespace
} // namespace gametest
