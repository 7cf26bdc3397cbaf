/*
 * Wires a timer's front end to its ticker by hand, without a café, and checks the countdown they
 * share. The front end takes minutes and start commands and hands them on; the ticker counts down
 * as the engine steps, writes the label and raises the completion event. Each refers to the other,
 * so both links have to be set before the first step.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progression/TimerController.h"
#include "game/progression/TimerManager.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace
{
using Tazzaroll::TimerController;
using Tazzaroll::TimerManager;

class BoosterTimerTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the objects below are created in its engine.
        EngineTest::SetUp();
        controller = engine::GameObject::Create("Timer")->AddComponent<TimerController>();
        manager = engine::GameObject::Create("Ticker")->AddComponent<TimerManager>();
        manager->digitalTimer = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        controller->_timerManager = manager;
        manager->_timerController = controller;
        // Counting the events, rather than noting that one came, lets the tests catch a run that
        // completes twice.
        manager->timerComplete.Add([this] { ++completions; });
    }

    TimerController* controller = nullptr;
    TimerManager* manager = nullptr;
    int completions = 0;
};

TEST_F(BoosterTimerTest, LabelAndRounding)
{
    const std::pair<int, const char*> labels[] = {{125, "2:05"}, {59, "0:59"}, {0, "0:00"}, {3600, "60:00"}};
    for (const auto& [seconds, text] : labels)
        EXPECT_EQ(TimerManager::DigitalText(seconds), text) << seconds;
    const std::pair<float, int> rounded[] = {{89.5f, 90}, {90.5f, 90}, {0.4f, 0}, {125.2f, 125}};
    for (const auto& [seconds, whole] : rounded)
        EXPECT_EQ(TimerManager::RoundSeconds(seconds), whole) << seconds;

    // A tick of zero length refreshes the label without using up time. 125.4 s rounds to 125, and
    // 0.3 s already reads 0:00 although the run is not over.
    manager->StartTimer(125.4f / 60.f);
    manager->Tick(0.f);
    EXPECT_EQ(manager->digitalTimer->text(), "2:05");
    manager->StartTimer(0.3f / 60.f);
    manager->Tick(0.f);
    EXPECT_EQ(manager->digitalTimer->text(), "0:00");
}

// The setters drop the sign, unlike a resume, which keeps it in the minutes left.
TEST_F(BoosterTimerTest, SettersStoreTheAbsoluteValue)
{
    controller->SetTimerMinutes(-5.f);
    EXPECT_FLOAT_EQ(controller->minutes, 5.f);
    controller->SetTimerManagerMinutes(-5.f);
    EXPECT_FLOAT_EQ(manager->totalMinutes, 5.f);
    EXPECT_FLOAT_EQ(manager->minutesLeft, 5.f);
    controller->SetTimerManagerAndTimerMinutes(-2.f);
    EXPECT_FLOAT_EQ(controller->minutes, 2.f);
    EXPECT_FLOAT_EQ(manager->minutesLeft, 2.f);
    EXPECT_FALSE(manager->timerActive) << "setters start nothing";
}

// The total is stored as 3 but the remainder stays at -3, so the first tick finds the run over.
// The two further steps show that the event is not raised again.
TEST_F(BoosterTimerTest, ANegativeResumeCompletesOnceOnItsFirstTick)
{
    controller->ContinueTimer(-3.f);
    EXPECT_FLOAT_EQ(manager->totalMinutes, 3.f);
    EXPECT_FLOAT_EQ(manager->minutesLeft, -3.f);
    EXPECT_TRUE(manager->timerActive);
    Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(manager->timerActive);
    EXPECT_FALSE(controller->timerActive);
}

// A run of no length still has to report its completion, or whoever waits for the event would wait
// forever.
TEST_F(BoosterTimerTest, AZeroLengthRunEndsOnItsFirstTick)
{
    controller->SetTimerMinutes(0.f);
    controller->StartTimer();
    Step(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(BoosterTimerTest, RunsWhileTheFrontEndIsHiddenAndAddedTimeRestartsTheRun)
{
    controller->SetTimerMinutes(1.f);
    controller->StartTimer();
    // The ticker sits on an object of its own, so hiding the front end does not stop the count.
    controller->gameObject()->SetActive(false);
    StepSeconds(30.0, 0.25f);
    EXPECT_NEAR(manager->minutesLeft, 0.5f, 1e-4f);
    // Time is added by starting over: 0.5 left plus 2 makes 2.5, which is stored on both sides
    // before the reset so that it becomes the new total too.
    const float more = manager->minutesLeft + 2.f;
    controller->SetTimerMinutes(more);
    controller->SetTimerManagerMinutes(more);
    controller->ResetTimer();
    EXPECT_FLOAT_EQ(manager->totalMinutes, 2.5f);
    EXPECT_FLOAT_EQ(manager->minutesLeft, 2.5f);
    // 2.5 minutes are 150 s; the extra second carries the run past its end.
    StepSeconds(151.0, 0.25f);
    EXPECT_EQ(completions, 1);
}

} // namespace
