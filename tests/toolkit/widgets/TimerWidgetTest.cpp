/*
 * Drives a timer widget with fixed frames of 0.1 s and checks its label, its callbacks and the
 * actions bound to whole seconds. The fixture puts the timer and its label on one object, and each
 * bound action logs its name with the time left at that moment. The tests can therefore tell in
 * which frame an action ran as well as whether it ran.
 */
#include "toolkit/widgets/TimerWidget.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using DEZarudiza::TimerWidget;

class TimerWidgetTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto* go = engine::RectTransform::Create("Timer")->gameObject();
        label = go->AddComponent<engine::Text>();
        timer = go->AddComponent<TimerWidget>();
        timer->SetDisplay(label);
    }

    // Binds an action that records the time left when it runs.
    void At(int second, const std::string& name)
    {
        TimerWidget::TimeAction action;
        action.time = second;
        // The name is captured by value because the listener runs long after At has returned.
        action.action.AddListener([this, name] { ran.emplace_back(name, timer->GetTime()); });
        timer->m_timeActions.push_back(std::move(action));
    }

    engine::Text* label = nullptr;
    TimerWidget* timer = nullptr;
    std::vector<std::pair<std::string, float>> ran;
};

TEST_F(TimerWidgetTest, FormatsShowTheTime)
{
    struct Case
    {
        TimerWidget::Format format;
        float left;
        const char* shown;
    };
    // Minutes do not roll over into hours, so 7200.4 s reads 120:00. Fractions are cut off, and
    // SECONDS_PLUS_1 then adds one: 2.4 becomes 2 and shows 3.
    const Case cases[] = {
        {TimerWidget::Format::MINUTES_SECONDS, 65.3f, "01:05"},
        {TimerWidget::Format::MINUTES_SECONDS, 7200.4f, "120:00"},
        {TimerWidget::Format::SECONDS, 65.3f, "65"},
        {TimerWidget::Format::SECONDS_PLUS_1, 2.4f, "3"},
    };
    for (const auto& c : cases)
    {
        timer->m_displayFormat = c.format;
        // The extra 0.1 s is used up by the single step below, which leaves c.left on the clock
        // when the label is read.
        timer->StartCountDown(c.left + 0.1f, nullptr);
        Step(1, 0.1f);
        EXPECT_EQ(label->text(), c.shown) << c.left;
    }
}

TEST_F(TimerWidgetTest, AFinishedCountdownStopsAtZeroAndCallsBack)
{
    timer->m_displayFormat = TimerWidget::Format::SECONDS_PLUS_1;
    int finished = 0;
    timer->StartCountDown(0.25f, [&] { ++finished; });
    // Two frames leave about 0.05 s, so the timer still runs; the third passes zero and the time
    // is held at 0, which this format shows as 1.
    Step(2, 0.1f);
    EXPECT_TRUE(timer->IsRunning());
    Step(1, 0.1f);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(timer->GetTime(), 0.f);
    EXPECT_EQ(label->text(), "1");
    // Further frames after the end must not call back again.
    Step(3, 0.1f);
    EXPECT_EQ(finished, 1);
}

TEST_F(TimerWidgetTest, CountdownActionsRunWhenTheWholeSecondsFirstReachThem)
{
    At(3, "three");
    At(5, "five");
    timer->StartCountDown(10.f, nullptr);
    // Whole seconds are the time left cut down, so action 5 is due at about 5.9 s, not at 5.0. The
    // bounds below allow about one frame of rounding.
    StepSeconds(8.f, 0.1f);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0].first, "five");
    EXPECT_LT(ran[0].second, 6.f);
    EXPECT_GT(ran[0].second, 5.85f) << "the first frame below 6 s";
    EXPECT_EQ(ran[1].first, "three");
    EXPECT_LT(ran[1].second, 4.f);
    EXPECT_GT(ran[1].second, 3.85f);
    EXPECT_EQ(TimerWidget::ActionTime(), 3);
}

TEST_F(TimerWidgetTest, ACountdownBelowAnActionRunsItOnTheFirstFrame)
{
    At(5, "five");
    timer->StartCountDown(2.f, nullptr);
    Step(1, 0.1f);
    ASSERT_EQ(ran.size(), 1u);
    // ActionTime gives the whole second in which the action ran, here 1 from 1.9 s left, not the 5
    // it was bound to.
    EXPECT_EQ(TimerWidget::ActionTime(), 1);
}

TEST_F(TimerWidgetTest, TwoActionsAtOneSecondRunInTurn)
{
    At(8, "first");
    At(8, "second");
    timer->StartCountDown(10.f, nullptr);
    // Both actions are due at about 8.9 s left, but one whole second runs only one of them. The
    // second waits until the time drops below 8.
    StepSeconds(1.5f, 0.1f);
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].first, "first");
    StepSeconds(1.f, 0.1f);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[1].first, "second");
    EXPECT_LT(ran[1].second, 8.f);
}

TEST_F(TimerWidgetTest, AddTimeExtendsACountdownAndPauseHoldsIt)
{
    bool finished = false;
    timer->StartCountDown(5.f, [&] { finished = true; });
    StepSeconds(1.f, 0.1f);
    timer->AddTime(10.f);
    timer->PauseTimer();
    StepSeconds(20.f, 0.1f);
    // 5 - 1 + 10 = 14 s, untouched by the 20 s spent paused.
    EXPECT_NEAR(timer->GetTime(), 14.f, 1e-3f);
    timer->ResumeTimer();
    StepSeconds(13.5f, 0.1f);
    EXPECT_FALSE(finished);
    StepSeconds(1.f, 0.1f);
    EXPECT_TRUE(finished);
}

TEST_F(TimerWidgetTest, ResetEndsACountdownAndRewindsAStopwatch)
{
    bool finished = false;
    timer->StartCountDown(30.f, [&] { finished = true; });
    Step(1, 0.1f);
    // Almost 30 s remain, so only the reset can explain a finish on the next frame. The reset
    // itself does not stop the timer or call back; the following step does.
    timer->Reset();
    EXPECT_TRUE(timer->IsRunning());
    Step(1, 0.1f);
    EXPECT_TRUE(finished);

    timer->StartTimer();
    StepSeconds(2.f, 0.1f);
    EXPECT_NEAR(timer->GetTime(), 2.f, 1e-3f);
    timer->Reset();
    EXPECT_EQ(timer->GetTime(), 30.f) << "the starting time of the last countdown";
    EXPECT_TRUE(timer->IsRunning());
}

TEST_F(TimerWidgetTest, WithoutALabelItStillCountsAndRunsActions)
{
    timer->SetDisplay(nullptr);
    At(1, "one");
    timer->StartTimer();
    StepSeconds(1.f, 0.1f);
    EXPECT_EQ(ran.size(), 1u) << "count-up runs the largest action from the first second";
    EXPECT_NEAR(timer->GetTime(), 1.f, 1e-3f);
}

} // namespace
