#include "CafeFixture.h"

#include "engine/core/Screen.h"
#include "engine/display/FrameRenderer.h"
#include "engine/display/InputBridge.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/packages/splines/Spline.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/UnlockableMachineController.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

namespace gametest
{
namespace
{
using namespace Tazzaroll;

// The café drawn off-screen at the phone's size and played with the mouse through the window's
// input bridge, as a person at the window plays it.
class CafeDisplayTest : public CafeTest
{
protected:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    void SetUp() override
    {
        CafeTest::SetUp();
        engine::Screen::SetResolution(kWidth, kHeight);
        bridge.SetWindowSize(kWidth, kHeight);
    }

    // Where a world point shows on the screen, in window points (top-left origin).
    engine::Vector2 WindowPointOf(const engine::Vector3& world) const
    {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, static_cast<float>(kHeight) - p.y};
    }

    // A left click at a window point: pressed in one frame, released in the next.
    void Click(engine::Vector2 at)
    {
        SDL_Event e{};
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(std::lround(at.x));
        e.button.y = static_cast<int>(std::lround(at.y));
        e.type = SDL_MOUSEBUTTONDOWN;
        bridge.Handle(e, Engine());
        Step(1, DT);
        e.type = SDL_MOUSEBUTTONUP;
        bridge.Handle(e, Engine());
        Step(1, DT);
    }

    engine::Color32 PixelAt(engine::Vector2 window)
    {
        const engine::display::RenderTarget& frame = renderer.Render();
        return frame.PixelAtScreenPoint(static_cast<int>(window.x), kHeight - 1 - static_cast<int>(window.y));
    }

    engine::display::InputBridge bridge;
    engine::display::FrameRenderer renderer;
};

bool Near(engine::Color32 pixel, const engine::Color& color, int tolerance)
{
    const engine::Color32 c(color);
    return std::abs(pixel.r - c.r) <= tolerance && std::abs(pixel.g - c.g) <= tolerance &&
           std::abs(pixel.b - c.b) <= tolerance;
}

TEST_F(CafeDisplayTest, AClickOnAMachineBuyButtonBuysItAndAClickBesideItPlacesADish)
{
    auto& manager = StartCafePastIntro();
    UnlockableMachineController& button = *Track(0).stationMachineUnlocks[0];
    ASSERT_TRUE(button.GetButtonGO()->activeInHierarchy());
    manager.money->SetValue(25.f);
    Step(1, DT);

    // The button's face shows the colour of an affordable button where the click will land.
    const engine::Vector2 onButton = WindowPointOf(button.GetButtonGO()->transform()->position());
    ASSERT_GT(onButton.x, 0);
    ASSERT_LT(onButton.x, kWidth);
    ASSERT_GT(onButton.y, 0);
    ASSERT_LT(onButton.y, kHeight);
    EXPECT_TRUE(Near(PixelAt(onButton), button.buttonWithCashColor, 40));

    // A click on the belt's far side is a tap for a dish, not a purchase.
    const auto waiting = Track(0).availableCups.size();
    Click(WindowPointOf(Track(0).trackSpline->EvaluatePosition(0.6)));
    EXPECT_FALSE(button.isUnlocked);
    EXPECT_FALSE(button.machineToUnlock->activeSelf());
    EXPECT_EQ(Track(0).availableCups.size(), waiting - 1);
    EXPECT_FLOAT_EQ(manager.money->Value(), 25.f);

    Click(onButton);
    EXPECT_TRUE(button.isUnlocked);
    EXPECT_TRUE(button.machineToUnlock->activeSelf());
    EXPECT_FALSE(button.GetButtonGO()->activeSelf());
    EXPECT_FLOAT_EQ(manager.money->Value(), 5.f);
    // The tap went to the button: no dish left its spawner for it.
    EXPECT_EQ(Track(0).availableCups.size(), waiting - 1);
}

} // namespace
} // namespace gametest
