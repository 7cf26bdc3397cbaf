#include "CafeFixture.h"

#include "engine/core/Screen.h"
#include "engine/display/FrameRenderer.h"
#include "engine/display/InputBridge.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/packages/splines/Spline.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/simulation/UnlockableMachineController.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

    static engine::Color32 PixelAt(const engine::display::RenderTarget& frame, engine::Vector2 window)
    {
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
    EXPECT_TRUE(Near(PixelAt(renderer.Render(), onButton), button.buttonWithCashColor, 40));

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

// Pixels of a screen rectangle (bottom-left origin) that are nearly white, as the HUD's texts are.
int LightPixels(const engine::display::RenderTarget& frame, const engine::Rect& area)
{
    int light = 0;
    for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x)
        {
            const engine::Color32 p = frame.PixelAtScreenPoint(x, y);
            if (p.r > 220 && p.g > 220 && p.b > 220) ++light;
        }
    return light;
}

TEST_F(CafeDisplayTest, AScreenshotAfterTheIntroShowsTheStationLoopAndTheHudCash)
{
    auto& manager = StartCafePastIntro();
    engine::GameObject* cash = engine::GameObject::Find("Cash");
    ASSERT_NE(cash, nullptr);
    const engine::Rect cashArea = cash->GetComponent<engine::RectTransform>()->worldRect();
    ASSERT_GT(cashArea.width, 0);

    // The cash text is drawn from the balance: more digits, more of its light pixels.
    const int zero = LightPixels(renderer.Render(), cashArea);
    manager.money->SetValue(1234567.f);
    Step(1, DT);
    EXPECT_EQ(cash->GetComponent<engine::Text>()->text(), "1,234,567");
    const int large = LightPixels(renderer.Render(), cashArea);
    EXPECT_GT(zero, 0);
    EXPECT_GT(large, 3 * zero);

    // The loop shows where it runs: along it, the belt and both rims are what the camera sees.
    for (const char* part : {"Belt", "Rim Inner", "Rim Outer"})
    {
        engine::GameObject* object = Track(0).gameObject()->transform()->Find(part)->gameObject();
        ASSERT_NE(object->GetComponent<engine::MeshRenderer>(), nullptr) << part;
        constexpr int samples = 24;
        engine::Vector2 points[samples];
        engine::Color32 drawn[samples];
        const engine::display::RenderTarget& frame = renderer.Render();
        for (int i = 0; i < samples; ++i)
        {
            points[i] = WindowPointOf(
                object->GetComponent<engine::Spline>()->EvaluatePosition(static_cast<double>(i) / samples));
            drawn[i] = PixelAt(frame, points[i]);
        }
        object->SetActive(false);
        Step(1, DT);
        const engine::display::RenderTarget& without = renderer.Render();
        int shown = 0;
        for (int i = 0; i < samples; ++i)
            if (PixelAt(without, points[i]) != drawn[i]) ++shown;
        object->SetActive(true);
        Step(1, DT);
        // Dishes and machines stand on a few of the points.
        EXPECT_GE(shown, samples * 3 / 4) << part;
    }
}

// The window point at the middle of a UI element.
engine::Vector2 WindowPointOfElement(const engine::GameObject* element)
{
    if (!element) return {-1.f, -1.f};
    const engine::Rect r = element->GetComponent<engine::RectTransform>()->worldRect();
    return {r.center().x, static_cast<float>(engine::Screen::height()) - r.center().y};
}

TEST_F(CafeDisplayTest, TheShopWindowOpensAndClosesWithTheMouse)
{
    StartCafePastIntro();
    const auto waiting = Track(0).availableCups.size();
    const engine::Vector2 shop = WindowPointOfElement(engine::GameObject::Find("Shop Button"));
    ASSERT_GE(shop.x, 0);
    // The window's panel covers the middle of the screen, where the café shows before.
    const engine::Vector2 middle(kWidth / 2.f, kHeight / 2.f);
    const engine::Color32 cafe = PixelAt(renderer.Render(), middle);
    Click(shop);
    StepSeconds(1.0, DT); // faded in
    engine::GameObject* window = engine::GameObject::Find("Shop Window");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->activeInHierarchy());
    const engine::Color32 open = PixelAt(renderer.Render(), middle);
    EXPECT_NE(open, cafe);
    // The click went to the interface, not to the belt.
    EXPECT_EQ(Track(0).availableCups.size(), waiting);

    const engine::Transform* close = window->transform()->Find("Panel/Close Button");
    ASSERT_NE(close, nullptr);
    Click(WindowPointOfElement(close->gameObject()));
    Step(1, DT);
    // Closed, the café shows again and takes taps: one on the belt places a dish.
    EXPECT_EQ(PixelAt(renderer.Render(), middle), cafe);
    EXPECT_EQ(Track(0).availableCups.size(), waiting);
    Click(WindowPointOf(Track(0).trackSpline->EvaluatePosition(0.6)));
    EXPECT_EQ(Track(0).availableCups.size(), waiting - 1);
}

} // namespace
} // namespace gametest
