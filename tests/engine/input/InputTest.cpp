/*
 * Feeds raw presses, touches and axis values into the input system and checks what the static
 * Input queries answer after each step. Events are queued between steps and show up in the next
 * frame, so the order of queueing and stepping is what the tests are about. Where a result has to
 * be seen from inside a frame, a probe component records one entry per Update. The last test
 * drives the same path through the simulator instead of queueing events by hand.
 */
#include "engine/input/Input.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace
{
// What Update saw, frame by frame.
struct Seen
{
    bool down = false, held = false, up = false;
};

// The read function has to be set before the first step, because Update calls it unchecked and an
// empty std::function throws. The index into frames is the number of updates the probe has had.
class Probe : public Behaviour
{
    ENGINE_COMPONENT(Probe, "Tests.InputProbe")
public:
    std::function<Seen()> read;
    std::vector<Seen> frames;
    void Update() override { frames.push_back(read()); }
};

class InputTest : public testsupport::EngineTest
{
protected:
    InputSystem& Sys() { return Engine().System<InputSystem>(); }
};

// Pairs the way a device is pressed and released with the queries that observe it, so that one
// loop can hold different devices to the same frame pattern.
struct PressCase
{
    const char* name;
    std::function<void(InputSystem&)> pressAndRelease;
    std::function<Seen()> read;
};
} // namespace

// A press and release queued for one frame are reported over two frames, as seen from
// Update: down (and held) in the first, up in the second, nothing after.
TEST_F(InputTest, PressAndReleaseInOneFrameAreSplitOverTwoFrames)
{
    const std::vector<PressCase> cases = {
        {"mouse button",
         [](InputSystem& s)
         {
             // Both events go in before any step. Without the split the release would cancel the
             // press and Update would see neither.
             s.PressMouseButton(1);
             s.ReleaseMouseButton(1);
         },
         [] {
             return Seen{Input::GetMouseButtonDown(1), Input::GetMouseButton(1), Input::GetMouseButtonUp(1)};
         }},
        {"touch",
         [](InputSystem& s)
         {
             s.BeginTouch(3, {10, 10});
             s.EndTouch(3);
         },
         []
         {
             const auto& t = Input::touches();
             // Touches have no button state, so the three flags are derived from the phase. A
             // touch that is present and not ended counts as held, and an empty list, as in the
             // third frame, gives all false.
             const bool began = !t.empty() && t[0].phase == TouchPhase::Began;
             const bool ended = !t.empty() && t[0].phase == TouchPhase::Ended;
             return Seen{began, !t.empty() && !ended, ended};
         }},
        {"key (the back button)",
         [](InputSystem& s)
         {
             s.PressKey(KeyCode::Escape);
             s.ReleaseKey(KeyCode::Escape);
         },
         []
         {
             // anyKeyDown is folded into the down flag, so the first frame fails if either query
             // misses the press.
             return Seen{Input::GetKeyDown(KeyCode::Escape) && Input::anyKeyDown(),
                         Input::GetKey(KeyCode::Escape), Input::GetKeyUp(KeyCode::Escape)};
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh engine per case keeps the earlier probe and its input state out of the next one.
        // For that reason Sys() is called again after the restart rather than kept in a reference.
        RestartEngine();
        auto* probe = GameObject::Create("probe")->AddComponent<Probe>();
        probe->read = c.read;
        c.pressAndRelease(Sys());
        Step(3);
        // Guards the indexing below, which would otherwise read past the end if an update were
        // missing.
        ASSERT_EQ(probe->frames.size(), 3u);
        EXPECT_TRUE(probe->frames[0].down && probe->frames[0].held && !probe->frames[0].up);
        EXPECT_TRUE(!probe->frames[1].down && !probe->frames[1].held && probe->frames[1].up);
        EXPECT_TRUE(!probe->frames[2].down && !probe->frames[2].held && !probe->frames[2].up);
    }
}

TEST_F(InputTest, TouchPhasesDeltasAndTapCount)
{
    Sys().BeginTouch(0, {100, 100});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // Two moves within one frame are merged. The delta runs from the last reported position (100,
    // 100) to (130, 95), giving (30, -5), not the (20, -5) of the second move alone.
    Sys().MoveTouch(0, {110, 100});
    Sys().MoveTouch(0, {130, 95});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -5));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 95));
    Sys().EndTouch(0);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is reported for exactly one frame and is gone in the next.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // With no touches left, index 0 is out of range and throws rather than returning a blank
    // touch.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);

    // A quick second tap near the first counts as a double tap; a late one starts over.
    Sys().BeginTouch(0, {132, 96});
    // The new touch is about 2.2 units from where the last one ended and two steps later, which is
    // near and soon enough to raise the count to 2.
    Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    Sys().EndTouch(0);
    // The two steps let the touch be reported as ended and then removed. The second that follows
    // is what makes the next tap late, since its position is unchanged.
    Step(2);
    StepSeconds(1.0);
    Sys().BeginTouch(0, {132, 96});
    Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputTest, FirstFingerDrivesTheMouseUnlessSwitchedOff)
{
    // Finger id 5 shows that the mouse follows whichever finger came first, not the finger with id
    // 0.
    Sys().BeginTouch(5, {40, 50});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(40, 50, 0));
    // The imitated button and position do not make a mouse count as present.
    EXPECT_FALSE(Input::mousePresent());

    // A second finger changes nothing; the first one lifting releases the button and the
    // second one does not take over.
    Sys().BeginTouch(6, {500, 500});
    Sys().MoveTouch(5, {45, 55});
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(45, 55, 0));
    Sys().EndTouch(5);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Finger 6 is still down here, so a button reported as held would mean that it had taken over
    // the mouse.
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // Clears the last finger completely before the switch is changed, so the next touch would be a
    // first finger again.
    Sys().EndTouch(6);
    Step(2);

    Input::SetSimulateMouseWithTouches(false);
    Sys().BeginTouch(0, {1, 1});
    Step();
    // The touch itself is still reported; only its effect on the mouse is switched off.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, SingleTouchModeIgnoresExtraFingers)
{
    Input::SetMultiTouchEnabled(false);
    Sys().BeginTouch(0, {1, 1});
    Sys().BeginTouch(1, {2, 2});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // The later events of the ignored finger have to be dropped too. If they reached finger 0, its
    // phase would not be Stationary.
    Sys().MoveTouch(1, {3, 3});
    Sys().EndTouch(1);
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, ResetInputAxesLetsNothingCarryOver)
{
    // Sets up a key, a touch and an axis together. The touch also holds mouse button 0, so the
    // reset has to clear the imitated button as well.
    Sys().PressKey(KeyCode::Space);
    Sys().BeginTouch(0, {5, 5});
    Sys().SetAxis("Horizontal", 0.75f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.75f);
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::ResetInputAxes();
    // The reset takes effect at once, with no step in between.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.f);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // These releases belong to presses the reset has already forgotten, so they must not produce
    // an up event in the next frame.
    Sys().ReleaseKey(KeyCode::Space);
    Sys().EndTouch(0);
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 1); // the finger itself still ends normally
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    // The next press is a fresh one.
    Sys().BeginTouch(0, {6, 6});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, WithoutInputSystemThereIsNoInput)
{
    // Nothing here calls Sys(), so the system does not exist at the start. The same check at the
    // end shows that the queries answer with defaults and do not create it.
    EXPECT_EQ(Engine().TryGetSystem<InputSystem>(), nullptr);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);
    EXPECT_EQ(Engine().TryGetSystem<InputSystem>(), nullptr);
}

TEST_F(InputTest, SimulatorDragsAndTapsWithTheMouse)
{
    InputSimulator mouse(InputSimulator::Pointer::Mouse);
    std::vector<Vector3> positions;
    auto* probe = GameObject::Create("probe")->AddComponent<Probe>();
    // Each update adds one position and one frame entry, so both lists share the same index.
    probe->read = [&]
    {
        positions.push_back(Input::mousePosition());
        return Seen{Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
    };
    // Drag runs its own frames, as no step is called here. Three moves take five frames: the
    // press, then (10, 20), (20, 40) and (30, 60), then the release.
    mouse.Drag({0, 0}, {30, 60}, 3);
    ASSERT_EQ(probe->frames.size(), 5u);
    EXPECT_TRUE(probe->frames.front().down);
    EXPECT_TRUE(probe->frames.back().up);
    EXPECT_EQ(positions[1], Vector3(10, 20, 0));
    EXPECT_EQ(positions[3], Vector3(30, 60, 0));
    EXPECT_TRUE(Input::mousePresent());

    // Taps queued back to back keep their order: each press shows at its own position.
    mouse.Tap({1, 1});
    mouse.Tap({2, 2});
    Step(4);
    ASSERT_EQ(probe->frames.size(), 9u);
    EXPECT_TRUE(probe->frames[5].down);
    EXPECT_EQ(positions[5], Vector3(1, 1, 0));
    EXPECT_TRUE(probe->frames[6].up);
    EXPECT_TRUE(probe->frames[7].down);
    EXPECT_EQ(positions[7], Vector3(2, 2, 0));
    EXPECT_TRUE(probe->frames[8].up);
}
