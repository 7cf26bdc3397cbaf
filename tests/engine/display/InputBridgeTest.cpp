/*
 * Feeds hand-made SDL events to an input bridge and checks what the scene then sees of them. A
 * test passes events to Handle and calls Step, and the probe component records that frame's
 * touches and back presses in its Update. Clicks are judged by a button's listener instead, and
 * closing the window by the quit callback. The fixture holds one bridge per test, so a press in
 * one frame and its release in a later one go through the same object.
 */
#include "engine/display/InputBridge.h"
#include "DisplayScene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using displaytest::DisplayTest;

namespace
{
// What the game would read of the frame's input.
class InputProbe : public Behaviour
{
    ENGINE_COMPONENT(InputProbe, "Tests.InputProbe")
public:
    int backPresses = 0;
    int quits = 0;
    // Gets a copy of touch zero for each frame that has a touch, so its size counts touched frames
    // and stays 0 while the mouse only hovers.
    std::vector<Touch> touches;
    void Update() override
    {
        if (Input::GetKeyDown(KeyCode::Escape)) ++backPresses;
        if (Input::touchCount() > 0) touches.push_back(Input::GetTouch(0));
    }
    void OnApplicationQuit() override { ++quits; }
};

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

// A window of half the screen's size, so window points are mapped, not copied.
class InputBridgeTest : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        bridge.SetWindowSize(kWidth / 2, kHeight / 2);
        // The fixture keeps a plain pointer to read the counters and never deletes the component.
        probe = GameObject::Create("Probe")->AddComponent<InputProbe>();
    }
    // A click at a window point: pressed in one frame, released in the next.
    void Click(int x, int y)
    {
        bridge.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, x, y), Engine());
        Step();
        bridge.Handle(MouseButton(SDL_MOUSEBUTTONUP, x, y), Engine());
        Step();
    }
    display::InputBridge bridge;
    InputProbe* probe = nullptr;
};

TEST_F(InputBridgeTest, AClickOnAButtonReachesItsListenerAndOneBesideItDoesNot)
{
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // Screen pixels 20..60 across, 100..140 up: window points 10..30 across, 10..30 down.
    RectTransform* rect = Element("Buy", 20, 100, 40, 40);
    rect->gameObject()->AddComponent<Image>();
    int clicks = 0;
    rect->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    Click(20, 20);
    EXPECT_EQ(clicks, 1);
    // Window point 40 doubles to about 80 screen pixels across, past the button's right edge at
    // 60.
    Click(40, 20); // beside it
    Click(20, 5);  // above it
    EXPECT_EQ(clicks, 1);
    // Other buttons than the left one are no touch.
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 20, 20, SDL_BUTTON_RIGHT), Engine());
    Step();
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONUP, 20, 20, SDL_BUTTON_RIGHT), Engine());
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputBridgeTest, ADragIsTouchZeroMovingFromPressToRelease)
{
    bridge.Handle(MouseMotion(5, 5), Engine()); // hovering is no touch
    Step();
    EXPECT_TRUE(probe->touches.empty());
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 70), Engine());
    Step();
    // 20 window points to the right become 40 screen pixels, the delta expected below; y stays at
    // 70, so its delta is 0.
    bridge.Handle(MouseMotion(30, 70), Engine());
    Step();
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONUP, 50, 70), Engine());
    Step();
    ASSERT_EQ(probe->touches.size(), 3u);
    EXPECT_EQ(probe->touches[0].fingerId, 0);
    EXPECT_EQ(probe->touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(probe->touches[1].phase, TouchPhase::Moved);
    EXPECT_NEAR(probe->touches[1].deltaPosition.x, 40, 0.01);
    EXPECT_NEAR(probe->touches[1].deltaPosition.y, 0, 0.01);
    EXPECT_EQ(probe->touches[2].phase, TouchPhase::Ended);
    // A window point maps through its middle: (50 + 0.5) * 2 = 101 across, and (70 + 0.5) * 2 =
    // 141 down from the top, which is kHeight - 141 counted from the bottom.
    EXPECT_NEAR(probe->touches[2].position.x, 101, 0.01);
    EXPECT_NEAR(probe->touches[2].position.y, kHeight - 141, 0.01);
}

TEST_F(InputBridgeTest, EscapeIsTheBackKeyAndClosingTheWindowQuits)
{
    bridge.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE), Engine());
    Step();
    bridge.Handle(Key(SDL_KEYUP, SDLK_ESCAPE), Engine());
    // The release and an unrelated key share the second frame, which must not raise the count.
    bridge.Handle(Key(SDL_KEYDOWN, SDLK_a), Engine());
    Step();
    EXPECT_EQ(probe->backPresses, 1);

    SDL_Event close{};
    close.type = SDL_QUIT;
    bridge.Handle(close, Engine());
    // No Step comes after the event, so Handle itself has to end the run and deliver
    // OnApplicationQuit, exactly once.
    EXPECT_TRUE(Engine().HasQuit());
    EXPECT_EQ(probe->quits, 1);
}

} // namespace
