#pragma once

#include "engine/input/InputSimulator.h"
#include "support/ScriptedGameTest.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Button;
class GameObject;
} // namespace engine

namespace testsupport
{

// The phone shapes the café's screens are laid out for.
struct ScreenShape
{
    const char* name;
    int width, height;
};
inline constexpr ScreenShape SCREEN_SHAPES[] = {
    {"720 x 1280", 720, 1280}, {"9:16", 1080, 1920}, {"9:19.5", 1080, 2340}, {"3:4", 1536, 2048}};

// "Root/Child/Object", for messages.
std::string PathOf(const engine::GameObject* object);

// The café played by the scripted player until most of its HUD shows, then each of its windows
// and pop-ups opened as the game opens it and looked at from the top down.
class CafeScreensTest : public ScriptedGameTest
{
protected:
    static constexpr float DT = 1.f / 30.f;

    // Boots at the first shape (the ad-mediation stand-in filling or not), plays twenty minutes,
    // then plays out the tutorial step the play left up (with the ads showing, closes one that waits
    // for what the play did not earn); no step comes up afterwards.
    void PlayToAFullHud(bool mediationFill = false);

    // What lies on top: a framework pop-up (shown above every window), else the café's topmost
    // window or pop-up; with the control that closes it.
    static engine::GameObject* TopmostUp(engine::Button*& close);
    static bool Within(const engine::GameObject* object, const engine::GameObject* root);
    // A tap where the control shows uncovered, through the engine's input.
    bool Tap(engine::GameObject* control, const std::string& what);
    // The check at each shape, back at the first one afterwards.
    void AtEveryShape(const std::function<void()>& check);

    // Looks at what is up, at one shape.
    using Look = std::function<void(engine::GameObject* top, engine::Button* close)>;
    // From the top down, each window or pop-up up is looked at at every shape and closed by its
    // close control, until nothing is up. A pop-up that offers more first is taken up on it once:
    // the tip wheel is spun (its only way out), the loyalty card's extra stamp asked for.
    void TourFromTheTop(const Look& look);
    // Each window and pop-up the café has, opened as the game opens it (through the HUD's buttons
    // where it has them) and toured from the top; the HUD and the controls are back after each.
    void TourEachWindow(const Look& look);

    engine::InputSimulator m_input;

private:
    bool m_stampVideo = false;
};

} // namespace testsupport
