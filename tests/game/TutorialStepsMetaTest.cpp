/*
 * Runs the café with its tutorial steps for tips, quests, skills, shops, the van, ad passes and
 * the race, and checks how a step takes over the screen and gives it back. A test starts the café,
 * asks for a step through the tutorial controller or through the game call that leads to it, lets
 * simulated time pass, and then reads the scene, the saved preferences and the manager's
 * controlsActive flag. The tests share the singletons of the running café, so these can be read
 * only after the café has been started. Since a seen step does not show again, a test that repeats
 * one clears its seen records first.
 */
#include "game/CafeFixture.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/LeaderboardEventButton.h"
#include "game/progression/RVManager.h"
#include "game/progression/SkillsController.h"
#include "game/progression/SkillsManager.h"
#include "game/quests/CheckQuestFTUEButton.h"
#include "game/quests/QuestSlot.h"
#include "game/quests/QuestsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/ShopController.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtilityComponents.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
using Tazzaroll::FTUEController;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::UIManager;
using Type = FTUEController::FTUEType;

// The steps of the screens around the café; the café's own steps are marked seen, so that none
// of them takes the screen in these tests.
const std::set<Type> META_STEPS{
    Type::TipBarFTUE,
    Type::QuestUnlockedFTUE,
    Type::ClaimFirstQuest,
    Type::SkillFTUE,
    Type::SkillFTUE2,
    Type::SkillFTUE3,
    Type::UnlockedMachineQuestFTUE,
    Type::UnlockedMachineQuestMenuButtonFTUE,
    Type::UnlockVanButtonFTUE,
    Type::ShopFTUE,
    Type::ShopButtonFTUE,
    Type::SleeveShop,
    Type::AdPassFTUE,
    Type::BrewLadderFTUE,
    Type::LeaderboardFTUE,
};

// The accessors dereference singleton instances without a check, so a test has to call StartCafe
// or StartCafePastIntro before using them.
class TutorialStepsMetaTest : public gametest::CafeTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the loop below writes into the preferences it
        // provides. The keys are in place before a test body starts the café, so the steps outside
        // the set count as seen from the beginning.
        CafeTest::SetUp();
        // Going through the whole enum range means that a step type added later is marked seen
        // too, unless it is also listed in META_STEPS.
        for (int i = 0; i < FTUEController::FTUE_TYPE_COUNT; ++i)
            if (!META_STEPS.count(static_cast<Type>(i)))
                Prefs().SetInt(FTUEController::ShownKey(static_cast<Type>(i)), 1);
    }

    FTUEController& Tutorial() { return *FTUEController::instance; }
    UIManager& UI() { return *UIManager::instance; }
    GameManagerInGame& Manager() { return *GameManagerInGame::instance; }
    bool Up(Type type) { return Tutorial().IsFTUEUp(type); }
    // Past a lift: 0.2 s for the corner buttons, then the end of the frame.
    void PastLift() { StepSeconds(0.3, DT); }
    // Walks up the parents of the object until it meets the window. The walk begins at the parent,
    // so a window does not count as inside itself, and a null object gives false.
    static bool Inside(const engine::GameObject* object, const engine::GameObject* window)
    {
        for (const engine::Transform* t = object ? object->transform()->parent() : nullptr; t;
             t = t->parent())
            if (t->gameObject() == window) return true;
        return false;
    }
};

// Each step that lifts a control: where it goes, the controls while it is up, what it writes,
// and the control back in its own place, at its own index, once the step closes.
TEST_F(TutorialStepsMetaTest, EachStepLiftsItsControlAndPutsItBack)
{
    StartCafePastIntro();
    // One step per row. The control and window are functions rather than pointers, so they are
    // looked up when the row's turn comes, in the scene as the earlier rows left it.
    struct Row
    {
        Type type;
        std::function<engine::GameObject*()> control;
        std::function<engine::GameObject*()> window;
        // The two flags are separate because some steps take the controls and leave them off after
        // closing, for the screen that normally follows. The van step is one: off while up, still
        // off afterwards.
        bool controlsOffWhileUp;
        bool controlsOnAfter;
        std::function<void()> checkUp;
        std::function<void()> checkDown;
    };
    FTUEController& tutorial = Tutorial();
    UIManager& ui = UI();
    // Reads the animator's flag at the moment of the call, so the same helper serves the checks
    // made while a step is up and those made after it has closed.
    const auto corner = [&] { return tutorial.cornerButtonContainer->GetBool("Open"); };
    const std::vector<Row> rows{
        {Type::TipBarFTUE, [&] { return ui.tips().views().tipMeter->gameObject(); },
         [&] { return tutorial.tipScreenFTUE.Get(); }, true, true, [] {}, [] {}},
        {Type::UnlockVanButtonFTUE, [&] { return ui.metaWindows().views().vanButton.Get(); },
         [&] { return tutorial.vanFTUEWindow.Get(); }, true, false,
         [&]
         {
             EXPECT_TRUE(corner());
             EXPECT_TRUE(ui.metaWindows().views().vanButton->activeSelf());
             EXPECT_EQ(Prefs().GetInt(Tazzaroll::MetaWindows::KEY_VAN_UNLOCKED), 1);
         },
         [] {}},
        {Type::ShopButtonFTUE, [&] { return ui.shopButton.Get(); },
         [&] { return tutorial.shopButtonUnlockedFTUE.Get(); }, false, false, [] {}, [] {}},
        {Type::SleeveShop, [&] { return ui.sleeveShopButton.Get(); },
         [&] { return tutorial.sleeveShopFTUE.Get(); }, true, false,
         [&]
         {
             EXPECT_TRUE(corner());
             EXPECT_TRUE(tutorial.sleeveShopFTUEUp);
             EXPECT_TRUE(ui.sleeveShopUnlocked);
         },
         [&]
         {
             EXPECT_FALSE(corner());
             EXPECT_FALSE(tutorial.sleeveShopFTUEUp);
         }},
        {Type::BrewLadderFTUE, [&] { return tutorial.brewLadderButton.Get(); },
         [&] { return tutorial.brewLadderFTUE.Get(); }, true, false,
         [&]
         {
             const auto* group = tutorial.brewLadderButton->GetComponent<engine::CanvasGroup>();
             EXPECT_FLOAT_EQ(group->alpha(), 1.f);
             EXPECT_TRUE(group->interactable());
             ASSERT_TRUE(tutorial.tapIndicatorBrewLadder->uiTarget);
             EXPECT_EQ(tutorial.tapIndicatorBrewLadder->uiTarget->gameObject()->name(), "Icon");
         },
         [] {}},
        {Type::LeaderboardFTUE, [&] { return ui.m_leaderboardButton.Get(); },
         [&] { return Tutorial().GetFTUE(Type::LeaderboardFTUE)->ftueWindow.Get(); }, true, true,
         [&] { EXPECT_TRUE(ui.m_leaderboardButton->activeSelf()); }, [] {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(FTUEController::FTUETypeName(row.type));
        engine::GameObject* control = row.control();
        ASSERT_NE(control, nullptr);
        // Parent and index are noted before the step is asked for, because the lift moves the
        // control under another parent and these values are what the return is measured against.
        engine::Transform* home = control->transform()->parent();
        const int index = control->transform()->GetSiblingIndex();
        // Rows share one café, and some leave the controls off. Without this reset the shop button
        // row, which expects the controls to stay on, would fail because the van row before it
        // ended with them off.
        Manager().controlsActive = true;

        Tutorial().TryShowFTUE(row.type);
        ASSERT_TRUE(Up(row.type));
        PastLift();
        EXPECT_TRUE(Inside(control, row.window()));
        EXPECT_TRUE(row.window()->activeInHierarchy());
        const engine::GameObject* holder = home->GetChild(index)->gameObject();
        EXPECT_EQ(holder->name(), control->name()) << "a placeholder keeps the place";
        EXPECT_FLOAT_EQ(holder->GetComponent<engine::CanvasGroup>()->alpha(), 0.f);
        // A row that does not take the controls must leave them exactly as the reset above set
        // them, that is, on.
        EXPECT_EQ(Manager().controlsActive, !row.controlsOffWhileUp);
        row.checkUp();

        Tutorial().TryCloseFTUE(row.type);
        // The checks of the return wait one frame after the close, among them the one that the
        // component used to follow the lifted place is gone from the control.
        Step(1, DT);
        EXPECT_FALSE(Up(row.type));
        EXPECT_EQ(control->transform()->parent(), home);
        EXPECT_EQ(control->transform()->GetSiblingIndex(), index);
        EXPECT_EQ(control->GetComponent<Tazzaroll::FollowUITarget>(), nullptr);
        // Three outcomes are covered: the tip bar takes the controls and returns them (on), the
        // van takes and keeps them (off), and the shop button never takes them, so they are on
        // even though its controlsOnAfter is false.
        EXPECT_EQ(Manager().controlsActive, row.controlsOnAfter || !row.controlsOffWhileUp);
        row.checkDown();
    }
}

// The tip meter full asks for its step; opening the tip screen closes it, and the screen keeps
// the controls.
TEST_F(TutorialStepsMetaTest, TheFullTipMeterShowsItsStepAndTheTipScreenClosesIt)
{
    StartCafePastIntro();
    // The fill is set by hand to 0.95, so the step is expected a little before the meter reads a
    // full 1. Changing the fill does not ask for the step; the check on the next line does.
    UI().tips().views().tipMeterFill->SetFillAmount(0.95f);
    UI().CheckTipMeter();
    ASSERT_TRUE(Up(Type::TipBarFTUE));
    PastLift();
    UI().ShowTipScreen();
    EXPECT_FALSE(Up(Type::TipBarFTUE));
    // The step had the controls and the tip screen needs them held as well, so closing the step
    // here must not switch them on in between.
    EXPECT_FALSE(Manager().controlsActive);
    EXPECT_TRUE(UI().tips().spinScreenUp());
}

TEST_F(TutorialStepsMetaTest, TheShopStepsAdPerkIconFollowsTheAdsSwitchWhenItShows)
{
    StartCafePastIntro();
    EXPECT_FALSE(UI().shopUnlocked);
    // The switch goes off, on and off again. The last round shows that the icon is also hidden
    // again after it has once been shown, not merely left in its starting state.
    for (const bool ads : {false, true, false})
    {
        SCOPED_TRACE(ads ? "ads on" : "ads off");
        // Builds the settings text around one boolean. With ads on it reads
        // {"adSettings":{"interstitialLocationSettings":[{"canShow":true}]}}.
        UseSettings(std::string(R"({"adSettings":{"interstitialLocationSettings":[{"canShow":)") +
                    (ads ? "true" : "false") + "}]}}");
        // Having been seen is recorded twice, as a saved key and as a flag on the loaded step.
        // Both are cleared so that the same step can show in every round of the loop.
        Prefs().DeleteKey(FTUEController::ShownKey(Type::ShopFTUE));
        Tutorial().GetFTUE(Type::ShopFTUE)->shownFTUEBefore = false;
        Manager().controlsActive = true;
        Tutorial().TryShowFTUE(Type::ShopFTUE);
        ASSERT_TRUE(Up(Type::ShopFTUE));
        EXPECT_EQ(Tutorial().shopPopUpFTUEAdPerkIcon->activeSelf(), ads);
        EXPECT_EQ(Prefs().GetInt(UIManager::KEY_SHOWED_SHOP_FTUE), 1);
        EXPECT_TRUE(UI().shopUnlocked);
        EXPECT_FALSE(Manager().controlsActive);
        Tutorial().TryCloseFTUE(Type::ShopFTUE);
    }
}

// The quest buttons stay hidden until the tutorial start records the quest tutorial.
TEST_F(TutorialStepsMetaTest, TheQuestButtonsShowOnceTheQuestTutorialIsRecorded)
{
    // Starts without skipping the intro, since the test needs to see the time before the quest
    // tutorial is recorded as well as the time after.
    StartCafe();
    engine::GameObject* questButton = Tutorial().questButtonForFTUE.Get();
    ASSERT_NE(questButton, nullptr);
    // Shown for the first time, the station's bar finds the quest tutorial not yet recorded.
    UI().inGameUI->SetActive(true);
    // The button's own active flag is what is checked, but the bar that holds it has to be active
    // first for its components to run and decide on the button.
    questButton->transform()->parent()->gameObject()->SetActive(true);
    Step(1, DT);
    EXPECT_FALSE(questButton->activeSelf()) << "hidden before the quest tutorial";
    // Five simulated seconds leave the tutorial start enough time to write its record; the button
    // must then appear without any further call from the test.
    StepSeconds(5.0, DT);
    EXPECT_EQ(Prefs().GetInt(UIManager::KEY_SHOWED_QUEST_FTUE), 1);
    EXPECT_TRUE(questButton->activeSelf());
}

// The quest-button steps point at the first station's quest button and show the quest buttons;
// the one after the van also records it.
TEST_F(TutorialStepsMetaTest, TheQuestButtonStepsPointAtTheQuestButtonAndShowIt)
{
    StartCafePastIntro();
    engine::GameObject* questButton = Tutorial().questButtonForFTUE.Get();
    ASSERT_NE(questButton, nullptr);
    for (const Type type : {Type::QuestUnlockedFTUE, Type::UnlockedMachineQuestMenuButtonFTUE})
    {
        SCOPED_TRACE(FTUEController::FTUETypeName(type));
        // The button is hidden before each step, so finding it active afterwards proves that this
        // step showed it and not the one before.
        questButton->SetActive(false);
        Manager().controlsActive = true;
        Tutorial().TryShowFTUE(type);
        ASSERT_TRUE(Up(type));
        EXPECT_TRUE(questButton->activeSelf());
        EXPECT_FALSE(Manager().controlsActive);
        Tutorial().TryCloseFTUE(type);
    }
    // Read after both steps have closed, so the pointer is expected to keep its target. The saved
    // key below is the record left by the second step.
    EXPECT_EQ(Tutorial().tapIndicatorQuestFTUE->uiTarget.Get(), questButton->transform());
    EXPECT_EQ(Prefs().GetInt("ShownVanToQuestFTUE"), 1);
}

// The first-claim step leaves the claimed row in the closed claim screen and gives the quest
// screen its close back; the machine quest's step puts its row back.
TEST_F(TutorialStepsMetaTest, TheQuestSlotStepsMakeTheirQuestClaimableAndHoldTheQuestScreen)
{
    StartCafePastIntro();
    Tazzaroll::QuestsManager& quests = *Tazzaroll::QuestsManager::instance;
    ASSERT_FALSE(UI().closeQuestScreenButtons.empty());
    // The first of the quest screen's close buttons stands for the group. It is the measure of
    // whether the screen can be left while a quest step is up.
    engine::Button* close = UI().closeQuestScreenButtons.front().Get();
    engine::GameObject* screen = Tutorial().claimQuestFTUEScreen.Get();

    Tazzaroll::QuestSlot* machine = quests.GetUnlockMachineFTUEQuestSlot();
    ASSERT_NE(machine, nullptr);
    // The page is noted before the step, while the row still has its ordinary parent. The index is
    // read later, because becoming claimable changes it.
    engine::Transform* page = machine->transform()->parent();
    Tutorial().TryShowFTUE(Type::UnlockedMachineQuestFTUE);
    // Claimable, the row went to the top of its page; the lift takes it from there.
    const int index = machine->transform()->GetSiblingIndex();
    EXPECT_EQ(index, 0);
    // Between the request and this wait the row is at the top of its page but not yet lifted,
    // which is why index 0 is read before it and the window check comes after.
    PastLift();
    EXPECT_TRUE(machine->canClaim);
    EXPECT_TRUE(Inside(machine->gameObject(), screen));
    EXPECT_EQ(Tutorial().tapIndicatorQuestClaimButton->uiTarget.Get(), machine->claimButton->transform());
    EXPECT_FALSE(close->enabled());
    Tutorial().TryCloseFTUE(Type::UnlockedMachineQuestFTUE);
    Step(1, DT);
    EXPECT_TRUE(close->enabled());
    EXPECT_EQ(machine->transform()->parent(), page);
    // The row returns to index 0, where it stood once claimable, and not to the position it had
    // before the step was asked for.
    EXPECT_EQ(machine->transform()->GetSiblingIndex(), index);
    EXPECT_FALSE(screen->activeSelf()) << "no pointer left over the quest screen";

    Tazzaroll::QuestSlot* first = quests.GetFTUEQuestSlot();
    ASSERT_NE(first, nullptr);
    // Hidden by hand so that the last check of this test can tell that closing the first-claim
    // step brings the quest button back.
    UI()._checkQuestFtueButtons.front()->questButton->SetActive(false);
    Tutorial().TryShowFTUE(Type::ClaimFirstQuest);
    PastLift();
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_TRUE(Inside(first->gameObject(), screen));
    EXPECT_FALSE(close->enabled());
    // The reward is claimed before the step closes. That order is what makes the row stay in the
    // claim screen, unlike the machine row above, which was closed unclaimed and went back to its
    // page.
    first->ClaimReward();
    Tutorial().TryCloseFTUE(Type::ClaimFirstQuest);
    Step(1, DT);
    EXPECT_TRUE(close->enabled());
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(Inside(first->gameObject(), screen)) << "the claimed row stays where it was claimed";
    EXPECT_TRUE(first->questComplete);
    EXPECT_TRUE(UI()._checkQuestFtueButtons.front()->questButton->activeSelf());
}

// Skills: the screen's button step hands over to the pick of a skill, whose pop-up hands over to
// the purchase, which ends the chain.
TEST_F(TutorialStepsMetaTest, TheSkillStepsFollowTheSkillsScreen)
{
    auto& manager = StartCafePastIntro();
    // Gives the player enough coffee coins for the purchase at the end of the chain; with too few,
    // the last step would have nothing to end it.
    manager.coffeeCoins->SetValue(100);
    FTUEController& tutorial = Tutorial();
    engine::GameObject* hud = UI().inGameUI.Get();
    // The skills screen is put together by hand from the parts the steps touch: the controller, a
    // price text, two skill buttons, a tab and a purchase pop-up.
    auto* window =
        engine::GameObject::Create("Skills", hud->transform())->AddComponent<Tazzaroll::SkillsController>();
    window->coffeeCoinPrice =
        engine::GameObject::Create("Price", window->transform())->AddComponent<engine::Text>();
    std::vector<engine::Button*> skillButtons;
    // Two buttons are needed: the step allows the first and blocks the second, which a screen with
    // a single skill could not show.
    for (const char* name : {"Belt Skill", "Other Skill"})
    {
        skillButtons.push_back(
            engine::GameObject::Create(name, window->transform())->AddComponent<engine::Button>());
        window->skillButtons.emplace_back(skillButtons.back());
    }
    // Ties the first button to the belt speed skill, so that opening its pop-up and purchasing act
    // on a real skill whose level can be read afterwards.
    auto* row = skillButtons.front()->gameObject()->AddComponent<Tazzaroll::SkillUpgradeButtonController>();
    row->m_skill = Tazzaroll::SkillsManager::instance->beltSpeed;
    engine::GameObject* opener = engine::GameObject::Create("Skills Button", hud->transform());
    // The opener starts hidden and with a canvas group. The first step has to make it active and
    // is also expected to remove the group from it.
    opener->AddComponent<engine::CanvasGroup>();
    opener->SetActive(false);
    engine::Button* tab =
        engine::GameObject::Create("Tab", window->transform())->AddComponent<engine::Button>();
    engine::GameObject* purchase = engine::GameObject::Create("Purchase", window->transform());
    // The controller is pointed at the hand-made objects before the first step is asked for, since
    // the steps lift and disable whatever these fields refer to.
    tutorial._skillsController = window;
    tutorial.skillScreenButtonForFTUE = opener;
    tutorial.baseBeltSpeedButtonFTUE = skillButtons.front()->gameObject();
    tutorial.skillScreenButtonsToDisableFTUE = {tab};
    tutorial.purchaseSkillUpgradeWindowFTUE = purchase;

    tutorial.TestSkillFTUE();
    ASSERT_TRUE(Up(Type::SkillFTUE));
    PastLift();
    EXPECT_TRUE(opener->activeSelf());
    EXPECT_EQ(opener->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_TRUE(Inside(opener, tutorial.skillScreenFTUE.Get()));

    tutorial.TryCloseFTUE(Type::SkillFTUE);
    EXPECT_EQ(opener->transform()->parent(), hud->transform());
    EXPECT_EQ(Prefs().GetInt(Tazzaroll::VipCashBooster::KEY_VIP_BUTTON_UNLOCKED), 1);
    // No time passes between closing the first step and this check: the close itself asks for the
    // second step.
    ASSERT_TRUE(Up(Type::SkillFTUE2));
    PastLift();
    EXPECT_TRUE(skillButtons[0]->enabled()) << "only the first skill can be picked";
    EXPECT_FALSE(skillButtons[1]->enabled());
    EXPECT_FALSE(tab->enabled());
    EXPECT_TRUE(Inside(skillButtons[0]->gameObject(), tutorial.purchaseSkillFTUEOne.Get()));

    // Opening the pop-up does three things in one call: it closes the second step, gives the tab
    // and the skill button back, and brings up the third step.
    window->OpenSkillUpgradePopup(*row);
    EXPECT_FALSE(Up(Type::SkillFTUE2));
    EXPECT_TRUE(tab->enabled());
    EXPECT_EQ(skillButtons[0]->transform()->parent(), window->transform());
    ASSERT_TRUE(Up(Type::SkillFTUE3));
    PastLift();
    EXPECT_TRUE(skillButtons[1]->enabled());
    EXPECT_TRUE(Inside(purchase, tutorial.purchaseSkillFTUETwo.Get()));
    // Among siblings in a UI canvas the later one is drawn on top, so the pointer needs the higher
    // index or the lifted pop-up would cover it.
    EXPECT_GT(tutorial.tapIndicatorPurchaseSkillUpgradeWindowFTUE->transform()->GetSiblingIndex(),
              purchase->transform()->GetSiblingIndex())
        << "the pointer lies over the lifted pop-up";

    window->TryPurchaseUpgradeSkill();
    // The one purchase leaves the skill at level 2 and ends the chain; the pop-up is back under
    // the skills window in the same call.
    EXPECT_EQ(row->m_skill->currentLevel, 2);
    EXPECT_FALSE(Up(Type::SkillFTUE3));
    EXPECT_EQ(purchase->transform()->parent(), window->transform());
}

// Either button of the ad-pass window ends the step, gives the controls back and shows the
// counter; the shop's ad-pass pack ends it too. A reward asks for the step 3 s later.
TEST_F(TutorialStepsMetaTest, TheAdPassStepComesAfterARewardAndEndsByItsButtonsOrThePack)
{
    StartCafePastIntro();
    engine::GameObject* window = Tutorial().GetFTUE(Type::AdPassFTUE)->ftueWindow.Get();
    // The three ways to end the step, tried in turn by the loop. The first two press the window's
    // own buttons; the third buys a pack in the shop without touching the window.
    const std::vector<std::function<void()>> ends{
        [&] {
            window->transform()
                ->Find("Deny Button")
                ->gameObject()
                ->GetComponent<engine::Button>()
                ->onClick.Invoke();
        },
        [&]
        {
            window->transform()
                ->Find("Got It Button")
                ->gameObject()
                ->GetComponent<engine::Button>()
                ->onClick.Invoke();
        },
        [&] { UI().ShopController->PurchaseSkipItPack(5); },
    };
    for (std::size_t i = 0; i < ends.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Both seen records are cleared and the counter is hidden, so each round starts as if the
        // step had never shown and the counter's return can be credited to that round's ending.
        Prefs().DeleteKey(FTUEController::ShownKey(Type::AdPassFTUE));
        Tutorial().GetFTUE(Type::AdPassFTUE)->shownFTUEBefore = false;
        UI().adPassCounter->SetActive(false);
        Tazzaroll::RVManager::instance->YourGiveRewardMethod();
        // Brackets the delay of 3 s: after 2.8 s the step must not be up yet, and after 0.4 s
        // more, at 3.2 s, it must be.
        StepSeconds(2.8, DT);
        EXPECT_FALSE(Up(Type::AdPassFTUE));
        StepSeconds(0.4, DT);
        ASSERT_TRUE(Up(Type::AdPassFTUE));
        EXPECT_FALSE(Manager().controlsActive);
        ends[i]();
        EXPECT_FALSE(Up(Type::AdPassFTUE));
        // Buying the pack may bring up a reward pop-up that holds the controls itself, so controls
        // that are off are accepted while that pop-up shows.
        EXPECT_TRUE(Manager().controlsActive || UI().RewardPopUpShowing());
        EXPECT_TRUE(UI().adPassCounter->activeSelf());
        // An open pop-up is claimed before the next round, so that it does not stand in the way of
        // the next reward and its step.
        if (UI().RewardPopUpShowing()) UI().ClaimedReward();
        StepSeconds(2.0, DT);
    }
    // Once seen, rewards ask for it no more.
    Tazzaroll::RVManager::instance->YourGiveRewardMethod();
    // Longer than the 3 s delay, so the step staying away means that it was refused and not that
    // it is still to come.
    StepSeconds(3.5, DT);
    EXPECT_FALSE(Up(Type::AdPassFTUE));
}

// The van step, asked for, lifts the van button; the van opened from its window ends it.
TEST_F(TutorialStepsMetaTest, TheVanStepLeadsToTheVan)
{
    StartCafePastIntro();
    UIManager& ui = UI();
    ASSERT_FALSE(ui.metaWindows().views().vanButton->activeSelf());
    ui.ShowVanFTUE();
    ASSERT_TRUE(Up(Type::UnlockVanButtonFTUE));
    PastLift();
    EXPECT_TRUE(
        Inside(ui.metaWindows().views().vanButton.Get(), ui.metaWindows().views().vanFTUEWindow.Get()));
    // Presses the button while it is lifted into the step's window, the way a player meets it.
    // This one click ends the step and opens the van.
    ui.metaWindows().views().vanButton->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(Up(Type::UnlockVanButtonFTUE));
    EXPECT_TRUE(ui.metaWindows().justShowedVanFTUE());
    EXPECT_TRUE(Manager().vanMetaOpen);
    // The step counts as closed at once, but its window goes inactive and the button leaves it
    // only with the next frame.
    Step(1, DT);
    EXPECT_FALSE(ui.metaWindows().views().vanFTUEWindow->activeSelf()) << "faded out";
    EXPECT_FALSE(
        Inside(ui.metaWindows().views().vanButton.Get(), ui.metaWindows().views().vanFTUEWindow.Get()));

    // Seen once, it is asked for in vain.
    ui.CloseVanDecorationMeta();
    // The van is closed first, so the refusal comes from the step having been seen and not from
    // the van being open.
    ui.ShowVanFTUE();
    EXPECT_FALSE(Up(Type::UnlockVanButtonFTUE));
}

// Closed by its own window rather than by the van, the van step gives the controls back.
TEST_F(TutorialStepsMetaTest, TheVanStepClosedWithoutTheVanGivesTheControlsBack)
{
    StartCafePastIntro();
    UI().ShowVanFTUE();
    ASSERT_TRUE(Up(Type::UnlockVanButtonFTUE));
    EXPECT_FALSE(Manager().controlsActive);
    // Compare the test before this one: there the van takes over when the step ends, while here
    // nothing follows, so the step itself has to return the controls.
    UI().CloseVanFTUE();
    EXPECT_FALSE(Up(Type::UnlockVanButtonFTUE));
    EXPECT_TRUE(Manager().controlsActive);
}

TEST_F(TutorialStepsMetaTest, TheSleeveShopStepComesTwoSecondsAfterAskingAndTheShopClosesIt)
{
    StartCafePastIntro();
    UI().ShowSleeveShopFTUE();
    // The step is due 2 s after asking: it is absent at 1.9 s and up at 2.1 s.
    StepSeconds(1.9, DT);
    EXPECT_FALSE(Up(Type::SleeveShop));
    StepSeconds(0.2, DT);
    ASSERT_TRUE(Up(Type::SleeveShop));
    EXPECT_TRUE(UI().sleeveShopButton->activeSelf());
    UI().OpenSleeveShop();
    EXPECT_FALSE(Up(Type::SleeveShop));
    EXPECT_TRUE(UI().sleeveShopUp);

    // Asked for again once seen, nothing shows and the controls the reward held come back.
    UI().CloseSleeveShop();
    // Puts the controls in the state a reward would leave them in. Even when the step is refused
    // as already seen, the request has to switch them back on, or the player would be stuck.
    Manager().controlsActive = false;
    UI().ShowSleeveShopFTUE();
    StepSeconds(2.2, DT);
    EXPECT_FALSE(Up(Type::SleeveShop));
    EXPECT_TRUE(Manager().controlsActive);
}

// In the second café with the race on, the race step shows after the intro; the race button
// ends it.
TEST_F(TutorialStepsMetaTest, TheRaceStepShowsInTheSecondCafeAndTheRaceButtonEndsIt)
{
    // The settings are put in place before the café starts, so the race is already on when the
    // check at the end of the intro is made.
    UseSettings(R"({"leaderboardSettings":{"enabled":true}})");
    auto& manager = StartCafePastIntro();
    ASSERT_FALSE(Up(Type::LeaderboardFTUE)) << "not in the first café";
    // Level numbers count from 0, so 1 is the second café. Changing the number asks for nothing by
    // itself; the call below repeats the check that found no reason to show the step in the first
    // café.
    manager.levelNo = 1;
    manager.CheckForLeaderboardFtue();
    ASSERT_TRUE(Up(Type::LeaderboardFTUE));
    PastLift();
    EXPECT_TRUE(UI().m_leaderboardButton->activeSelf());
    EXPECT_FALSE(manager.controlsActive);
    UI().m_leaderboardButton->GetComponent<Tazzaroll::LeaderboardEventButton>()->OnClickEventButton();
    EXPECT_FALSE(Up(Type::LeaderboardFTUE));
    EXPECT_TRUE(manager.controlsActive);
    // The step and the controls are settled within the click, while the follow component is looked
    // for one frame later.
    Step(1, DT);
    EXPECT_EQ(UI().m_leaderboardButton->GetComponent<Tazzaroll::FollowUITarget>(), nullptr);
}

} // namespace
