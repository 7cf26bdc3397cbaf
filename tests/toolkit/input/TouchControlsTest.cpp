/*
 * Exercises on-screen controls from the finger down to the listener's callbacks. A touch area
 * turns pointer events into down, up and click signals, broadcast through a static event that the
 * fixture logs; controls turn these and the finger's position into start, changed and stop calls
 * on registered listeners. The newer controls are mostly fed presses and positions by hand, which
 * gives exact numbers, while the area and the older controls run on a simulated finger and engine
 * steps. Distances count as shares of the screen width.
 */
#include "engine/core/Screen.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "toolkit/input/DragControl.h"
#include "toolkit/input/IDragControllable.h"
#include "toolkit/input/IJoyControllable.h"
#include "toolkit/input/IOffsetControllable.h"
#include "toolkit/input/IVirtualControllable.h"
#include "toolkit/input/OffsetControl.h"
#include "toolkit/input/TouchArea.h"
#include "toolkit/input/VTDragControl.h"
#include "toolkit/input/VTOffsetControl.h"
#include "toolkit/input/VTVirtualJoystick.h"
#include "toolkit/input/VirtualJoystick.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using DEZarudiza::TouchArea;
using engine::Vector2;
using engine::Vector3;
using Press = TouchArea::PressType;

// Records what a control tells it, for every generation of control.
class Recorder : public DEZarudiza::IVirtualControllable,
                 public DEZarudiza::IDragControllable,
                 public DEZarudiza::IOffsetControllable,
                 public DEZarudiza::IJoyControllable
{
public:
    // One body overrides this signature in whichever bases declare it, so the same recorder fits
    // both generations. The callback runs after the change is stored, so it can alter
    // registrations with the record already complete.
    void ControlChanged(Vector2 offset) override
    {
        changes.push_back(offset);
        calls.push_back("changed");
        if (onChange) onChange();
    }
    void ControlStop() override { calls.push_back("stop"); }
    void ControlStart() override { calls.push_back("start"); }

    std::vector<std::string> calls;
    std::vector<Vector2> changes;
    std::function<void()> onChange;
};

// A touch area over the whole default 1080 x 1920 screen, under an event system, and a finger.
class TouchControlsTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        auto* rect = engine::RectTransform::Create("TouchArea", canvas->transform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        // Anchors at opposite corners and no size delta stretch the area over its parent.
        rect->SetSizeDelta({0, 0});
        rect->gameObject()->AddComponent<engine::Image>();
        area = rect->gameObject()->AddComponent<TouchArea>();
        TouchArea::Input.Add(
            [this](Press p) {
                presses.push_back(p == Press::DOWN ? "DOWN" : p == Press::UP ? "UP" : "CLICKED");
            });
    }

    template <typename T> T* Control() { return engine::GameObject::Create("Control")->AddComponent<T>(); }

    static float Width() { return static_cast<float>(engine::Screen::width()); }

    TouchArea* area = nullptr;
    std::vector<std::string> presses;
    engine::InputSimulator finger;
    Recorder recorder;
};

TEST_F(TouchControlsTest, ATapRaisesDownUpClickedAndACurrentControlStopsTwice)
{
    auto* control = Control<DEZarudiza::VTDragControl>();
    control->RegisterControllable(&recorder);
    finger.Tap({300, 400});
    Step(2);
    EXPECT_EQ(presses, (std::vector<std::string>{"DOWN", "UP", "CLICKED"}));
    // The control starts at DOWN and stops at UP; CLICKED stops it once more, so a listener has to
    // tolerate a stop with no start before it.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"start", "stop", "stop"}));
    EXPECT_FALSE(TouchArea::IsInputDown());
}

TEST_F(TouchControlsTest, ADragOfTheClickThresholdLosesTheClick)
{
    struct Case
    {
        float share;
        bool clicked;
    };
    // The limit is a tenth of the width, 108 of 1080 pixels, and reaching it exactly already costs
    // the click: 54 pixels keep it, 108 end with UP.
    for (const Case c : {Case{0.05f, true}, Case{0.1f, false}, Case{0.3f, false}})
    {
        presses.clear();
        finger.Drag({100, 500}, {100 + c.share * Width(), 500}, 4);
        EXPECT_EQ(presses.back() == "CLICKED", c.clicked) << c.share;
        EXPECT_EQ(presses.front(), "DOWN");
    }
}

TEST_F(TouchControlsTest, WithoutMultiTouchASecondFingerIsIgnored)
{
    area->m_supportMultiTouch = false;
    engine::InputSimulator second(engine::InputSimulator::Pointer::Touch, 1);
    finger.Press({100, 100});
    Step();
    second.Press({600, 600});
    Step();
    second.Release();
    Step();
    // Its down and up raise nothing; a click is a click whichever finger made it.
    EXPECT_EQ(presses, (std::vector<std::string>{"DOWN", "CLICKED"}));
    // The first finger still holds, so lifting the second must not clear the pressed state.
    EXPECT_TRUE(TouchArea::IsInputDown());
    finger.Release();
    Step();
    EXPECT_EQ(presses, (std::vector<std::string>{"DOWN", "CLICKED", "UP", "CLICKED"}));
}

TEST_F(TouchControlsTest, DisablingRaisesUpOnlyWhilePressed)
{
    // Nothing is pressed yet, so there is no UP to raise.
    area->SetEnabled(false);
    EXPECT_TRUE(presses.empty());
    area->SetEnabled(true);
    finger.Press({100, 100});
    Step();
    // Disabling in mid press raises the UP at once, before any step, so controls are not left
    // started; the real release later adds nothing.
    area->SetEnabled(false);
    EXPECT_EQ(presses, (std::vector<std::string>{"DOWN", "UP"}));
    EXPECT_FALSE(TouchArea::IsInputDown());
    finger.Release();
    Step();
    EXPECT_EQ(presses, (std::vector<std::string>{"DOWN", "UP"}));
}

TEST_F(TouchControlsTest, JoystickDefaultsFromDeadZoneToFollowing)
{
    auto* stick = Control<DEZarudiza::VTVirtualJoystick>();
    stick->RegisterControllable(&recorder);
    // 0.2 of the width is the diameter, which makes the radius 108 pixels.
    const float radius = 0.2f * Width() * 0.5f;
    struct Case
    {
        float share; // of the radius, along x
        Vector2 output;
    };
    // In the inner dead zone the output is 0, and near the rim 0.96 already counts as 1. Between
    // them 0.5 stays 0.5, not rescaled for the dead zones, and 3 radii clamp to 1. The UP that
    // ends each case lets the next begin with a fresh press.
    for (const Case c : {Case{0.04f, {0, 0}}, Case{0.5f, {0.5f, 0}}, Case{0.96f, {1, 0}}, Case{3.f, {1, 0}}})
    {
        stick->ProcessInput(Press::DOWN, {500, 500, 0});
        stick->UpdateControl({500 + c.share * radius, 500, 0}, Width());
        EXPECT_NEAR(stick->RawOutput().x, c.output.x, 1e-4f) << c.share;
        EXPECT_NEAR(stick->RawOutput().y, c.output.y, 1e-4f) << c.share;
        EXPECT_EQ(stick->PressPosition(), Vector3(500, 500, 0)) << "no following without followInput";
        stick->ProcessInput(Press::UP, {});
    }

    stick->Settings().followInput = true;
    stick->ProcessInput(Press::DOWN, {500, 500, 0});
    stick->UpdateControl({500 + radius, 500, 0}, Width());
    EXPECT_EQ(stick->PressPosition(), Vector3(500, 500, 0));
    // The finger is 162 pixels out, 54 beyond the radius, so the press point moves by 54 to 554
    // and stays one radius behind. At exactly one radius it had not moved yet.
    stick->UpdateControl({500 + 1.5f * radius, 500, 0}, Width());
    EXPECT_NEAR(stick->PressPosition().x, 500 + 0.5f * radius, 1e-3f);
    EXPECT_NEAR(stick->RawOutput().x, 1.f, 1e-5f);
}

TEST_F(TouchControlsTest, SquaredJoystickStretchesEachAxis)
{
    auto* stick = Control<DEZarudiza::VTVirtualJoystick>();
    stick->RegisterControllable(&recorder);
    stick->Settings().joystickShape = DEZarudiza::VTVirtualJoystick::JoystickShape::Squared;
    const float radius = 0.2f * Width() * 0.5f;
    struct Case
    {
        Vector2 stick;
        Vector2 output;
    };
    // Both axes are scaled by the square root of 2 and then clamped: 0.7071 becomes 1, so a
    // diagonal reaches the corner; -0.9 becomes -1.27 and is cut to -1; 0.2 becomes 0.2828.
    for (const Case c : {Case{{0.7071f, 0.7071f}, {1, 1}}, Case{{-0.9f, 0.2f}, {-1, 0.2828f}}})
    {
        stick->ProcessInput(Press::DOWN, {0, 0, 0});
        stick->UpdateControl({c.stick.x * radius, c.stick.y * radius, 0}, Width());
        ASSERT_FALSE(recorder.changes.empty());
        EXPECT_NEAR(recorder.changes.back().x, c.output.x, 1e-3f);
        EXPECT_NEAR(recorder.changes.back().y, c.output.y, 1e-3f);
        stick->ProcessInput(Press::UP, {});
    }
}

TEST_F(TouchControlsTest, OffsetControlBackInItsDeadZoneSendsNothing)
{
    auto* control = Control<DEZarudiza::VTOffsetControl>();
    control->Settings().outputScale = 2.f;
    control->RegisterControllable(&recorder);
    control->ProcessInput(Press::DOWN, {100, 100, 0});
    control->UpdateControl({100 + 0.2f * Width(), 100, 0}, Width());
    control->UpdateControl({100 + 0.2f * Width(), 100, 0}, Width()); // unchanged: not sent again
    // The scaled output keeps its last value, 0.2 * 2 = 0.4, through this silent update; the UP is
    // what clears it.
    control->UpdateControl({100 + 0.01f * Width(), 100, 0}, Width());
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_NEAR(recorder.changes[0].x, 0.4f, 1e-5f);
    EXPECT_NEAR(control->ScaledOutput().x, 0.4f, 1e-5f);
    control->ProcessInput(Press::UP, {});
    EXPECT_NE(control->ToString().find("Raw Output: (0.00, 0.00)\nScaled Output: (0.00, 0.00)\n"),
              std::string::npos)
        << control->ToString();
}

TEST_F(TouchControlsTest, DragControlSendsTheMovementOfEachFrame)
{
    auto* control = Control<DEZarudiza::VTDragControl>();
    control->RegisterControllable(&recorder);
    control->ProcessInput(Press::DOWN, {100, 100, 0});
    // Movement counts from the previous position, not from the press, and both axes are divided by
    // the width: 54 / 1080 = 0.05, then 108 / 1080 = 0.1 along y. Unlike the offset control, an
    // update without movement still sends a zero.
    control->UpdateControl({154, 100, 0}, Width());
    control->UpdateControl({154, 100, 0}, Width());
    control->UpdateControl({154, 208, 0}, Width());
    ASSERT_EQ(recorder.changes.size(), 3u);
    EXPECT_NEAR(recorder.changes[0].x, 0.05f, 1e-5f);
    EXPECT_EQ(recorder.changes[1], Vector2(0, 0));
    EXPECT_NEAR(recorder.changes[2].y, 0.1f, 1e-5f);
}

TEST_F(TouchControlsTest, RegisteringDuringAPressStartsAtOnceAndDeregisteringStops)
{
    auto* control = Control<DEZarudiza::VTOffsetControl>();
    Recorder late;
    control->RegisterControllable(&recorder);
    // The control is now held, which is why late is started as soon as it joins.
    control->ProcessInput(Press::DOWN, {0, 0, 0});
    control->RegisterControllable(&late);
    control->RegisterControllable(&late); // listed once, started again
    EXPECT_EQ(late.calls, (std::vector<std::string>{"start", "start"}));
    EXPECT_EQ(control->Controllables().size(), 2u);

    // A controllable that deregisters the other from its callback does not break the walk.
    recorder.onChange = [&] { control->DeregisterControllable(&late); };
    // The recorder was registered first, so late is removed before its turn and gets a stop but no
    // change.
    control->UpdateControl({0.5f * Width(), 0, 0}, Width());
    EXPECT_EQ(late.calls, (std::vector<std::string>{"start", "start", "stop"}));
    EXPECT_EQ(control->Controllables().size(), 1u);
    EXPECT_EQ(recorder.changes.size(), 1u);
}

TEST_F(TouchControlsTest, OlderControlsLatchOnceTheyLeaveTheDeadZone)
{
    auto* drag = Control<DEZarudiza::DragControl>();
    auto* offset = Control<DEZarudiza::OffsetControl>();
    Recorder dragged;
    drag->RegisterControllable(&dragged);
    // The two controls have separate recorders, since they follow the same finger but report it
    // differently.
    offset->RegisterControllable(&recorder);
    const float w = Width();

    finger.Press({100, 100});
    Step();
    finger.MoveTo({100 + 0.03f * w, 100}); // inside the dead zone: nothing yet
    Step();
    EXPECT_TRUE(dragged.changes.empty());
    EXPECT_TRUE(recorder.changes.empty());
    finger.MoveTo({100 + 0.1f * w, 100});
    Step();
    finger.MoveTo({100 + 0.02f * w, 100}); // back inside: the latch holds
    Step();
    finger.Release();
    Step();

    ASSERT_EQ(dragged.changes.size(), 2u);
    EXPECT_NEAR(dragged.changes[0].x, 0.1f, 1e-4f); // the whole offset since the press
    // The drag control reports movement between frames, 0.02 - 0.1 = -0.08, whereas the offset
    // control reports the distance from the press, 0.02, although that lies inside the dead zone.
    EXPECT_NEAR(dragged.changes[1].x, -0.08f, 1e-4f);
    ASSERT_EQ(recorder.changes.size(), 2u);
    EXPECT_NEAR(recorder.changes[0].x, 0.1f, 1e-4f);
    EXPECT_NEAR(recorder.changes[1].x, 0.02f, 1e-4f);
    EXPECT_EQ(recorder.calls.front(), "start");
    EXPECT_EQ(recorder.calls.back(), "stop");
    EXPECT_FALSE(offset->IsMoving());
}

TEST_F(TouchControlsTest, OlderJoystickClampsToItsSizeAndCanDropTheLatch)
{
    auto* stick = Control<DEZarudiza::VirtualJoystick>();
    stick->RegisterControllable(&recorder, false);
    stick->m_factor = 2.f;
    stick->m_deadZoneOnlyOnFirstDrag = false;
    Step(); // started: input enabled
    const float w = Width();
    finger.Press({100, 100});
    Step();
    finger.MoveTo({100 + 0.5f * w, 100}); // beyond the size 0.2: clamped
    Step();
    finger.MoveTo({100 + 0.01f * w, 100}); // back inside: zero, latch dropped
    Step();
    // Without the latch the press itself, inside the dead zone, already sends zero.
    ASSERT_EQ(recorder.changes.size(), 3u);
    EXPECT_EQ(recorder.changes[0], Vector2(0, 0));
    // Clamped to the size, the deflection is full, 1, and the factor of 2 doubles it.
    EXPECT_NEAR(recorder.changes[1].x, 2.f, 1e-4f);
    EXPECT_EQ(recorder.changes[2], Vector2(0, 0));
    EXPECT_FALSE(stick->IsMoving());
    // The finger is still down here: switching input off ends the press by itself and tells the
    // listener.
    stick->ToggleInputEnabled(false);
    EXPECT_FALSE(stick->IsPressed());
    EXPECT_EQ(recorder.calls.back(), "stop");
}

} // namespace
