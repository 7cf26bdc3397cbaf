#include "game/TutorialFixture.h"

#include "engine/scene/Component.h"
#include "support/LogCapture.h"

#include <functional>

namespace
{
using namespace tutorialtest;
using Tazzaroll::FTUEController;
using Tazzaroll::FTUEScreenState;

class TutorialQueueTest : public TutorialTest
{
};

// Runs a callback in its Update, once, at a chosen frame: lets a test change the screen in the
// middle of a frame.
class AtUpdate : public engine::Behaviour
{
    ENGINE_COMPONENT(AtUpdate, "Test.AtUpdate")
public:
    std::function<void()> action;

protected:
    void Update() override
    {
        if (action) std::exchange(action, {})();
    }
};

TEST_F(TutorialQueueTest, ShowingWritesTheKeyAndAStepIsNeverQueuedTwiceNorAgainInALaterRun)
{
    controller->TryShowFTUE(Type::TipBarFTUE);
    EXPECT_EQ(Prefs().GetInt("Shown FTUETipBarFTUE"), 1) << "written the moment it goes up";
    EXPECT_TRUE(controller->IsFTUEUp(Type::TipBarFTUE));
    EXPECT_TRUE(controller->GetFTUE(Type::TipBarFTUE)->ftueWindow->activeSelf());
    controller->TryShowFTUE(Type::SkillFTUE);
    EXPECT_FALSE(controller->IsFTUEUp(Type::SkillFTUE)) << "waits behind the one up";

    // Asked again while up and while waiting: refused.
    controller->TryShowFTUE(Type::TipBarFTUE);
    controller->TryShowFTUE(Type::SkillFTUE);
    EXPECT_EQ(Queue(), (std::vector<Type>{Type::TipBarFTUE, Type::SkillFTUE}));

    controller->TryCloseFTUE(Type::TipBarFTUE);
    EXPECT_TRUE(controller->GetFTUE(Type::TipBarFTUE)
                    ->ftueWindow->GetComponent<engine::Animator>()
                    ->GetBool("FadedOut"));
    EXPECT_TRUE(controller->IsFTUEUp(Type::SkillFTUE)) << "the free screen shows the next at once";
    controller->TryShowFTUE(Type::TipBarFTUE);
    EXPECT_EQ(Queue(), std::vector<Type>{Type::SkillFTUE}) << "a shown step is refused";

    // A step up when the app ends counts as shown; the queue starts empty.
    RestartEngine();
    MakeController();
    EXPECT_TRUE(controller->CheckShownFTUE(Type::SkillFTUE));
    for (Type type : {Type::TipBarFTUE, Type::SkillFTUE})
        controller->TryShowFTUE(type);
    EXPECT_TRUE(Queue().empty());
    controller->TryShowFTUE(Type::SkillFTUE2);
    EXPECT_EQ(Queue(), std::vector<Type>{Type::SkillFTUE2});
}

TEST_F(TutorialQueueTest, RequestsRefusedByKeysOfOthersCaptureSwitchOrMissingEntry)
{
    // Another part of the game marked the step done.
    Prefs().SetInt("Shown FTUESwipeEnableFTUE", 1);
    controller->TryShowFTUE(Type::SwipeEnableFTUE);
    EXPECT_TRUE(Queue().empty());

    screen.state.tutorialDisabled = true;
    controller->TryShowFTUE(Type::TapToMoveFTUE);
    controller->TryShowFTUE(Type::CupCounterFTUE, true);
    EXPECT_TRUE(Queue().empty());
    screen.state.tutorialDisabled = false;

    // A scene without the step's entry cannot show it.
    controller->allFTUEs.erase(controller->allFTUEs.begin() + static_cast<int>(Type::LeaderboardFTUE));
    controller->TryShowFTUE(Type::LeaderboardFTUE);
    EXPECT_TRUE(Queue().empty());
    EXPECT_FALSE(controller->CheckShownFTUE(Type::LeaderboardFTUE));
    EXPECT_EQ(controller->GetFTUE(Type::LeaderboardFTUE), nullptr);
    EXPECT_EQ(Prefs().GetInt("Shown FTUELeaderboardFTUE", -1), -1) << "nothing written";
}

TEST_F(TutorialQueueTest, TapToMoveJumpsToTheHeadOthersGoToTheTail)
{
    controller->TryShowFTUE(Type::TipBarFTUE);
    controller->TryShowFTUE(Type::SkillFTUE);
    controller->TryShowFTUE(Type::TapToMoveFTUE);
    controller->TryShowFTUE(Type::ShopFTUE);
    EXPECT_EQ(Queue(),
              (std::vector<Type>{Type::TapToMoveFTUE, Type::TipBarFTUE, Type::SkillFTUE, Type::ShopFTUE}));
    controller->TryCloseFTUE(Type::TipBarFTUE);
    EXPECT_TRUE(controller->IsFTUEUp(Type::TapToMoveFTUE));

    // The two-argument form skips the seen-before test and queues only at the head.
    controller->TryShowFTUE(Type::AdPassFTUE, false);
    controller->TryShowFTUE(Type::CupCounterFTUE, true);
    EXPECT_EQ(Queue(), (std::vector<Type>{Type::CupCounterFTUE, Type::TapToMoveFTUE, Type::SkillFTUE,
                                          Type::ShopFTUE}));
}

TEST_F(TutorialQueueTest, AWaitingStepGoesUpAtTheEndOfTheFrameTheScreenClears)
{
    struct Row
    {
        const char* blocker;
        std::function<void(FTUEScreenState&, bool)> set;
        bool shownAtOnceOnAFreeQueue;
    };
    const std::vector<Row> rows{
        {"loading", [](FTUEScreenState& s, bool on) { s.gameLoading = on; }, true},
        {"van screen", [](FTUEScreenState& s, bool on) { s.vanDecorationOpen = on; }, true},
        {"sleeve shop", [](FTUEScreenState& s, bool on) { s.sleeveShopUp = on; }, true},
        {"VIP screen", [](FTUEScreenState& s, bool on) { s.vipScreenUp = on; }, true},
        {"intro camera", [](FTUEScreenState& s, bool on) { s.introCamRunning = on; }, false},
        {"offline earnings", [](FTUEScreenState& s, bool on) { s.offlineEarningsUp = on; }, false},
        {"loyalty card", [](FTUEScreenState& s, bool on) { s.loyaltyCardUp = on; }, false},
        {"restock menu", [](FTUEScreenState& s, bool on) { s.restockMenuOpen = on; }, true},
        {"swiping", [](FTUEScreenState& s, bool on) { s.swiping = on; }, true},
        {"brew ladder", [](FTUEScreenState& s, bool on) { s.brewLadderUp = on; }, true},
        {"machine panel", [](FTUEScreenState& s, bool on) { s.machineUpgradePanelUp = on; }, true},
        {"reward pop-up", [](FTUEScreenState& s, bool on) { s.rewardPopUpUp = on; }, false},
        {"map screen", [](FTUEScreenState& s, bool on) { s.mapScreenUp = on; }, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.blocker);
        Prefs().DeleteAll();
        screen.state = {};
        MakeController();

        // Asked with no step up: only the intro, the two morning windows, the pop-up and the map
        // hold it.
        row.set(screen.state, true);
        controller->TryShowFTUE(Type::ShopFTUE);
        EXPECT_EQ(controller->IsFTUEUp(Type::ShopFTUE), row.shownAtOnceOnAFreeQueue);
        screen.state = {};
        Step();
        EXPECT_TRUE(controller->IsFTUEUp(Type::ShopFTUE));
        controller->TryCloseFTUE(Type::ShopFTUE);

        // After a close, the waiting step holds while the blocker stays, frame after frame.
        controller->TryShowFTUE(Type::BrewLadderFTUE);
        controller->TryShowFTUE(Type::SkillFTUE);
        row.set(screen.state, true);
        controller->TryCloseFTUE(Type::BrewLadderFTUE);
        Step(3);
        EXPECT_FALSE(controller->IsFTUEUp(Type::SkillFTUE));
        // Cleared during a frame's update: up by the end of that same frame.
        auto* clearer = controller->gameObject()->AddComponent<AtUpdate>();
        clearer->action = [&] { row.set(screen.state, false); };
        Step();
        EXPECT_TRUE(controller->IsFTUEUp(Type::SkillFTUE));
        engine::Destroy(controller->gameObject());
        Step();
    }
}

TEST_F(TutorialQueueTest, OnlyTheSecondMachineStepGoesUpOverTheMachinePanel)
{
    for (Type waiting : {Type::UpgradeMachine2, Type::UpgradeMachine})
    {
        SCOPED_TRACE(FTUEController::FTUETypeName(waiting));
        Prefs().DeleteAll();
        MakeController();
        controller->TryShowFTUE(Type::TipBarFTUE);
        controller->TryShowFTUE(waiting);
        screen.state.machineUpgradePanelUp = true;
        controller->TryCloseFTUE(Type::TipBarFTUE);
        Step(2);
        EXPECT_EQ(controller->IsFTUEUp(waiting), waiting == Type::UpgradeMachine2);
        screen.state.machineUpgradePanelUp = false;
        Step();
        EXPECT_TRUE(controller->IsFTUEUp(waiting));
        engine::Destroy(controller->gameObject());
        Step();
    }
}

TEST_F(TutorialQueueTest, TheLoopSpeedStepWaitsForTheFirstStationAndHoldsTheOnesBehind)
{
    // On a free screen it goes up on whatever station is selected.
    screen.state.selectedTrackID = 2;
    controller->TryShowFTUE(Type::RVLoopSpeedFTUE);
    EXPECT_TRUE(controller->IsFTUEUp(Type::RVLoopSpeedFTUE));

    Prefs().DeleteAll();
    MakeController();
    controller->TryShowFTUE(Type::TipBarFTUE);
    controller->TryShowFTUE(Type::RVLoopSpeedFTUE);
    controller->TryShowFTUE(Type::ShopFTUE);
    controller->TryCloseFTUE(Type::TipBarFTUE);
    Step(3);
    EXPECT_FALSE(controller->IsFTUEUp(Type::RVLoopSpeedFTUE));
    EXPECT_FALSE(controller->IsFTUEUp(Type::ShopFTUE));
    screen.state.selectedTrackID = 0;
    Step();
    EXPECT_TRUE(controller->IsFTUEUp(Type::RVLoopSpeedFTUE));
}

TEST_F(TutorialQueueTest, TheClosedStepsCleanUpRunsBeforeTheNextStepsSetUp)
{
    testsupport::LogCapture logged;
    controller->TryShowFTUE(Type::TipBarFTUE);
    controller->TryShowFTUE(Type::SkillFTUE);
    controller->TryCloseFTUE(Type::TipBarFTUE);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"up TipBarFTUE", "down TipBarFTUE", "up SkillFTUE"}));
    EXPECT_EQ(controller->currentFTUEUp->FtueType, Type::SkillFTUE);
    for (const char* line : {"Tutorial step shown: TipBarFTUE", "Tutorial step closed: TipBarFTUE",
                             "Tutorial step shown: SkillFTUE"})
        EXPECT_TRUE(logged.Contains(line, engine::LogLevel::Info)) << line;

    // Closing what is not up does nothing; a step taken out of the queue keeps its flags.
    controller->TryCloseFTUE(Type::ShopFTUE);
    controller->TryShowFTUE(Type::ShopFTUE);
    controller->RemoveFTUEFromQueue(Type::ShopFTUE);
    EXPECT_EQ(Queue(), std::vector<Type>{Type::SkillFTUE});
    EXPECT_FALSE(controller->CheckShownFTUE(Type::ShopFTUE));
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(TutorialQueueTest, TimedRequestsClosesAndTheBusyFrame)
{
    // A chained request comes after the packaged delay, and then passes the refusal tests.
    ASSERT_FLOAT_EQ(timeBetween, 1.f);
    controller->StartCoroutine(controller->WaitAndShowFTUE(Type::TapAndHoldToSpeedUpFTUE));
    StepSeconds(0.9);
    EXPECT_TRUE(Queue().empty());
    StepSeconds(0.2);
    EXPECT_TRUE(controller->IsFTUEUp(Type::TapAndHoldToSpeedUpFTUE));

    // A timed close takes down the step up at that moment.
    controller->StartCoroutine(controller->WaitAndCloseFTUE(3.f));
    StepSeconds(2.9);
    EXPECT_TRUE(controller->IsFTUEUp(Type::TapAndHoldToSpeedUpFTUE));
    StepSeconds(0.2);
    EXPECT_FALSE(controller->IsFTUEUp(Type::TapAndHoldToSpeedUpFTUE));

    // Busy: the waiting step goes up one frame after the screen cleared.
    controller->isBusy = true;
    screen.state.swiping = true;
    controller->TryShowFTUE(Type::ShopFTUE);
    controller->TryShowFTUE(Type::SkillFTUE);
    controller->TryCloseFTUE(Type::ShopFTUE);
    screen.state.swiping = false;
    Step();
    EXPECT_FALSE(controller->IsFTUEUp(Type::SkillFTUE));
    Step();
    EXPECT_TRUE(controller->IsFTUEUp(Type::SkillFTUE));
}

} // namespace
