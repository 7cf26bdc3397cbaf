/*
 * Runs the ad screen widgets frame by frame and checks what they display and which driver events
 * they raise. The fixture turns each static driver event into a short string in one list, so tests
 * can compare both the events and their order. Timer tests move time on with Step; with the time
 * scale at zero, a timer that followed scaled time would never advance.
 */
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/crosspromotion/display/AdAudioController.h"
#include "services/crosspromotion/display/CloseCounterController.h"
#include "services/crosspromotion/display/DurationTimer.h"
#include "services/crosspromotion/display/InfoButtonController.h"
#include "services/crosspromotion/display/SkipCounterController.h"
#include "services/crosspromotion/display/XPromoDisplayDriverEvents.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using engine::GameObject;
using namespace VTCrossPromotion;

class CrossPromotionWidgetsTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        XPromoDisplayDriverEvents::OnExitButtonPressedEvent.Add([this] { events.push_back("exit"); });
        XPromoDisplayDriverEvents::OnSkipButtonPressedEvent.Add([this] { events.push_back("skip"); });
        XPromoDisplayDriverEvents::OnDurationTimerEndedEvent.Add([this] { events.push_back("duration"); });
        XPromoDisplayDriverEvents::OnAudioButtonClickedEvent.Add(
            [this](bool on) { events.push_back(on ? "audio:on" : "audio:off"); });
    }

    // A countdown with its text, image and button on one screen object.
    template <typename Controller> Controller* MakeCounter(float fullTime)
    {
        // The controller's pointers are filled in only after AddComponent returns, so code that
        // runs inside that call cannot see them yet.
        GameObject* screen = GameObject::Create("Counter");
        text = GameObject::Create("Time", screen->transform())->AddComponent<engine::Text>();
        image = GameObject::Create("Fill", screen->transform())->AddComponent<engine::Image>();
        button = GameObject::Create("Button", screen->transform())->AddComponent<engine::Button>();
        auto* counter = screen->AddComponent<Controller>();
        counter->m_timerText = text;
        counter->m_timerImage = image;
        counter->m_button = button;
        counter->SetTotalTime(fullTime);
        return counter;
    }

    // Hold the widgets of the latest MakeCounter call only; a test with two counters must save the
    // earlier pointer before the second call.
    engine::Text* text = nullptr;
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    std::vector<std::string> events;
};

TEST_F(CrossPromotionWidgetsTest, ACountdownShowsTheSecondsAndFillThenHidesItsTextAtZero)
{
    auto* counter = MakeCounter<CloseCounterController>(3.0f);
    engine::Time::SetTimeScale(0.0f); // the ad screen counts in unscaled time
    counter->StartTimer();
    EXPECT_EQ(text->text(), "4");
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);

    struct Frame
    {
        const char* shown;
        float fill;
    };
    // The label is the whole seconds left plus one. Half-second frames leave 2.5, 2.0 and 1.5, so
    // it reads 3, 3 and 2, while the fill is the time left divided by 3.
    for (const Frame expected : {Frame{"3", 2.5f / 3}, Frame{"3", 2.0f / 3}, Frame{"2", 1.5f / 3}})
    {
        Step(1, 0.5f);
        EXPECT_EQ(text->text(), expected.shown);
        EXPECT_NEAR(image->fillAmount(), expected.fill, 1e-5f);
    }

    // A pause keeps the remaining time: these four frames last two seconds and would otherwise use
    // up the 1.5 left.
    counter->EnableTimer(false);
    Step(4, 0.5f);
    EXPECT_NEAR(counter->remainingTime(), 1.5f, 1e-5f);
    EXPECT_TRUE(text->enabled());

    // Resuming goes on from 1.5: two frames leave 0.5 and the third reaches zero, where the timer
    // stops by itself and stays.
    counter->EnableTimer(true);
    Step(2, 0.5f);
    EXPECT_TRUE(counter->isRunning());
    Step(1, 0.5f);
    EXPECT_FALSE(counter->isRunning());
    EXPECT_EQ(counter->remainingTime(), 0.0f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    EXPECT_FALSE(text->enabled());
    Step(2, 0.5f);
    EXPECT_EQ(counter->remainingTime(), 0.0f);

    // Starting again shows the text and the full time.
    counter->StartTimer();
    EXPECT_TRUE(text->enabled());
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(CrossPromotionWidgetsTest, SecondsShowWithinTheMinute)
{
    // The value shown is (whole seconds + 1) modulo 60: 59.0 gives 60, which wraps to 0, and 75.2
    // gives 76 - 60 = 16.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "1"}, {0.4f, "1"}, {9.99f, "10"}, {58.5f, "59"}, {59.0f, "0"}, {75.2f, "16"},
    };
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(BaseTimerCount::FormatSeconds(seconds), shown) << seconds;

    auto* counter = MakeCounter<SkipCounterController>(20.0f);
    // Draws a given time without starting the countdown; 5 of 20 seconds fills a quarter.
    counter->DisplayTime(5.0f);
    EXPECT_EQ(text->text(), "6");
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    EXPECT_FALSE(counter->isRunning());
}

TEST_F(CrossPromotionWidgetsTest, TheCloseAndSkipButtonsReportToTheDisplayDriver)
{
    MakeCounter<CloseCounterController>(5.0f);
    engine::Button* close = button;
    auto* skip = MakeCounter<SkipCounterController>(5.0f);
    Step();
    EXPECT_TRUE(close->Click());
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(events, (std::vector<std::string>{"exit", "skip"}));

    // A destroyed controller no longer speaks through its button.
    engine::DestroyImmediate(skip);
    // The button sits on its own child object, so it outlives the controller and can still be
    // clicked.
    button->Click();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(CrossPromotionWidgetsTest, TheDurationTimerReportsItsEndOnceInUnscaledTime)
{
    auto* timer = GameObject::Create("Duration")->AddComponent<DurationTimer>();
    EXPECT_EQ(timer->m_fullTime, 10.0f);
    timer->SetTotalTime(2.0f);
    engine::Time::SetTimeScale(0.0f);
    // Two seconds take four frames: after three, 1.5 seconds have passed and nothing is reported;
    // the fourth raises the event.
    timer->StartTimer();
    Step(3, 0.5f);
    EXPECT_TRUE(events.empty());
    Step(1, 0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"duration"});
    Step(4, 0.5f);
    EXPECT_EQ(events.size(), 1u);

    // A restart arms the event again. The paused frames last 4 seconds, twice the full time, yet
    // the whole 2 seconds must still pass after resuming.
    timer->StartTimer();
    timer->EnableTimer(false);
    Step(8, 0.5f);
    EXPECT_EQ(events.size(), 1u);
    timer->EnableTimer(true);
    Step(4, 0.5f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(CrossPromotionWidgetsTest, TheAudioAndInfoButtonsToggleTheirState)
{
    auto* audio = GameObject::Create("Audio")->AddComponent<AdAudioController>();
    GameObject* on = GameObject::Create("On");
    GameObject* off = GameObject::Create("Off");
    audio->m_audioOnIcon = on;
    audio->m_audioOffIcon = off;
    // Audio starts as on, so the first toggle turns it off. The event carries the new state, not
    // the old one.
    audio->ToggleAudio();
    EXPECT_FALSE(audio->audioOn());
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    audio->ToggleAudio();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"audio:off", "audio:on"}));

    auto* info = GameObject::Create("Info")->AddComponent<InfoButtonController>();
    GameObject* panel = GameObject::Create("Policy");
    panel->SetActive(false);
    info->m_policyPanel = panel;
    auto* policyButton = GameObject::Create("PolicyButton")->AddComponent<engine::Button>();
    info->m_policyClickButton = policyButton;
    EXPECT_EQ(info->GetPolicyClickButton(), policyButton);
    // OpenPolicy flips the panel's active state, so a second call closes it again.
    info->OpenPolicy();
    EXPECT_TRUE(panel->activeSelf());
    info->OpenPolicy();
    EXPECT_FALSE(panel->activeSelf());
}

} // namespace
