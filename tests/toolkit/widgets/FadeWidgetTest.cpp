/*
 * Checks how long a fade lasts, what it does to the alpha, the background colour and the panel's
 * active flag, and when its callback runs. The fixture puts a canvas group and the widget on one
 * panel with a fade time of one second, and the tests advance it in frames of 0.05 s.
 */
#include "toolkit/widgets/FadeWidget.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace
{

using DEZarudiza::FadeWidget;
using Action = FadeWidget::FadeAction;

class FadeWidgetTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        panel = engine::RectTransform::Create("Panel")->gameObject();
        group = panel->AddComponent<engine::CanvasGroup>();
        widget = panel->AddComponent<FadeWidget>();
        widget->m_fadeTimeMs = 1000;
        Step();
    }

    // Frames of 0.05 s until the callback ran; answers the seconds taken (-1: never in 5 s).
    float SecondsUntilDone(const bool& done)
    {
        // The flag comes in by reference, so each pass sees what the callback wrote during the
        // step; the limit keeps a fade that never ends from hanging the test.
        for (int frame = 1; frame <= 100; ++frame)
        {
            Step(1, 0.05f);
            if (done) return frame * 0.05f;
        }
        return -1.f;
    }

    engine::GameObject* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    FadeWidget* widget = nullptr;
};

TEST_F(FadeWidgetTest, TheDurationIsTheOverrideWhenGivenElseTheWidgets)
{
    struct Case
    {
        int overrideMs;
        float seconds;
    };
    // -1 selects the widget's own 1000 ms. A fade may not end early, but it may end up to two
    // frames late.
    for (const Case c : {Case{-1, 1.f}, Case{250, 0.25f}})
    {
        bool done = false;
        widget->Fade(
            Action::FADE_IN, [&] { done = true; }, FadeWidget::EaseType::NONE, c.overrideMs);
        const float took = SecondsUntilDone(done);
        EXPECT_GE(took, c.seconds) << c.overrideMs;
        EXPECT_LE(took, c.seconds + 0.1f) << c.overrideMs;
        EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    }
}

TEST_F(FadeWidgetTest, FadingOutDeactivatesAndFadingInActivatesAgain)
{
    auto* image = engine::RectTransform::Create("Background", panel->transform())
                      ->gameObject()
                      ->AddComponent<engine::Image>();
    widget->m_backgroundImage = image;
    widget->m_opaqueColor = {0.f, 0.f, 0.f, 1.f};
    widget->m_transparentColor = {0.f, 0.f, 0.f, 0.f};

    bool out = false;
    // Records the panel's state at the moment of the call: true would mean it was still active or
    // not fully transparent.
    widget->Fade(Action::FADE_OUT, [&] { out = panel->activeSelf() || group->alpha() != 0.f; });
    Step(10, 0.05f);
    EXPECT_TRUE(panel->activeSelf());
    // Ten frames are 0.5 s of 1 s. The tolerance is a little more than the 0.05 that one frame
    // changes.
    EXPECT_NEAR(group->alpha(), 0.5f, 0.06f);
    EXPECT_NEAR(image->color().a, 0.5f, 0.06f);
    Step(20, 0.05f);
    EXPECT_FALSE(out) << "the callback runs after the object is hidden";
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(image->color().a, 0.f);

    bool in = false;
    widget->Fade(Action::FADE_IN, [&] { in = true; });
    // Checked before any step, because Fade itself activates the panel.
    EXPECT_TRUE(panel->activeSelf());
    Step(30, 0.05f);
    EXPECT_TRUE(in);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    EXPECT_FLOAT_EQ(image->color().a, 1.f);
}

TEST_F(FadeWidgetTest, ANewFadeReplacesTheRunningOneAndNothingHidesAtOnce)
{
    int outCalls = 0, inCalls = 0;
    widget->Fade(Action::FADE_OUT, [&] { ++outCalls; });
    Step(5, 0.05f);
    widget->Fade(
        Action::FADE_IN, [&] { ++inCalls; }, FadeWidget::EaseType::NONE, 100);
    // Two seconds, long enough for the replaced fade-out to have ended as well, had it gone on.
    Step(40, 0.05f);
    EXPECT_EQ(outCalls, 0);
    EXPECT_EQ(inCalls, 1);
    EXPECT_TRUE(panel->activeSelf());

    // NOTHING hides the panel within the call and drops its callback, so the count stays at 1.
    widget->Fade(Action::NOTHING, [&] { ++inCalls; });
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(group->alpha(), 0.f);
    EXPECT_EQ(inCalls, 1);
}

} // namespace
