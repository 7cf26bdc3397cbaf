// The video offers of the boosters, the VIP gift and the sleeve shop mark "watch a video for this"
// with a play sign on a rounded screen, as drawn on the player's screen.
#include "engine/core/Screen.h"
#include "engine/display/FrameRenderer.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"
#include "support/CafeScreens.h"
#include "support/ScriptedControls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
using Tazzaroll::UIManager;

class VideoIconTest : public testsupport::CafeScreensTest
{
protected:
    static UIManager& UI() { return *UIManager::instance; }

    // The video icons that show.
    static std::vector<const engine::GameObject*> ShownVideoIcons()
    {
        std::vector<const engine::GameObject*> icons;
        for (const engine::Image* image : engine::FindObjectsOfType<engine::Image>())
            if (image->isActiveAndEnabled() && image->sprite() && image->sprite()->name() == "Video")
                icons.push_back(image->gameObject());
        return icons;
    }

    // Drawn where the icon lies: a white play sign in its middle, the screen's colour beside the
    // sign, and at its corners, rounded off, what lies under it.
    void ExpectPlaySign(const engine::GameObject* icon)
    {
        SCOPED_TRACE(testsupport::PathOf(icon));
        const engine::Rect r = icon->GetComponent<engine::RectTransform>()->worldRect();
        ASSERT_GT(r.width, 12.f) << "too small to make out";
        const engine::display::RenderTarget& frame = m_renderer.Render();
        const auto at = [&](float u, float v)
        {
            return frame.PixelAtScreenPoint(static_cast<int>(r.x + u * r.width),
                                            static_cast<int>(r.y + v * r.height));
        };
        const auto near = [](engine::Color32 a, engine::Color32 b)
        { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 30; };
        const engine::Color32 sign = at(0.52f, 0.5f);
        EXPECT_TRUE(sign.r > 200 && sign.g > 200 && sign.b > 200) << "the play sign is white";
        const engine::Color32 screen = at(0.2f, 0.5f);
        EXPECT_GT(screen.b, screen.r + 60) << "the screen is blue";
        EXPECT_FALSE(near(screen, sign));
        // Outside the icon, by two pixels: what it lies on.
        const engine::Color32 under =
            frame.PixelAtScreenPoint(static_cast<int>(r.x) - 2, static_cast<int>(r.center().y));
        EXPECT_FALSE(near(screen, under)) << "the screen stands out from what it lies on";
        for (const auto& [u, v] : {std::pair{0.01f, 0.01f}, std::pair{0.99f, 0.99f}})
            EXPECT_TRUE(near(at(u, v), under)) << "the corner at " << u << ", " << v << " is rounded off";
        // The sign points right: its tip side is narrower than its base side.
        int base = 0, tip = 0;
        for (float v = 0.3f; v <= 0.7f; v += 0.02f)
        {
            base += near(at(0.45f, v), sign);
            tip += near(at(0.65f, v), sign);
        }
        EXPECT_GT(base, tip);
        EXPECT_GT(tip, 0);
    }

    engine::display::FrameRenderer m_renderer;
};

TEST_F(VideoIconTest, EveryVideoOfferShowsAPlaySignOnARoundedScreen)
{
    PlayToAFullHud();
    // What the play left up is closed first.
    TourFromTheTop([](engine::GameObject*, engine::Button*) {});
    ASSERT_TRUE(m_renderer.hasFont());
    // The boosters' offers on the HUD.
    const auto hud = ShownVideoIcons();
    EXPECT_FALSE(hud.empty()) << "no booster offers a video";
    for (const engine::GameObject* icon : hud)
        ExpectPlaySign(icon);

    // With an ad pass the boosters take it instead: its ticket shows in the icon's place.
    auto& passes = *Tazzaroll::GameManagerInGame::instance->rvSkipIts;
    passes.SetValue(1);
    Step(2, DT);
    for (const engine::GameObject* icon : hud)
    {
        EXPECT_FALSE(icon->activeInHierarchy()) << testsupport::PathOf(icon);
        const engine::GameObject* ticket =
            testsupport::ChildAt(icon->transform()->parent()->gameObject(), "Ad Pass Icon");
        ASSERT_TRUE(ticket);
        EXPECT_TRUE(ticket->activeInHierarchy());
        EXPECT_EQ(ticket->GetComponent<engine::RectTransform>()->worldRect().center(),
                  icon->GetComponent<engine::RectTransform>()->worldRect().center());
    }
    passes.SetValue(0);
    Step(2, DT);
    EXPECT_EQ(ShownVideoIcons().size(), hud.size());

    // The VIP gift's screen and the sleeve shop, opened as the player opens them.
    for (const auto& [name, open] :
         {std::pair<const char*, void (UIManager::*)()>{"VIP", &UIManager::OpenVipScreen},
          std::pair<const char*, void (UIManager::*)()>{"sleeve shop", &UIManager::OpenSleeveShop}})
    {
        SCOPED_TRACE(name);
        (UI().*open)();
        StepSeconds(1.0, DT);
        engine::Button* close = nullptr;
        engine::GameObject* top = TopmostUp(close);
        ASSERT_TRUE(top);
        int inWindow = 0;
        for (const engine::GameObject* icon : ShownVideoIcons())
            if (Within(icon, top))
            {
                ++inWindow;
                ExpectPlaySign(icon);
            }
        EXPECT_GT(inWindow, 0);
        ASSERT_TRUE(close);
        Tap(close->gameObject(), "its close control");
        StepSeconds(2.0, DT);
    }
}

} // namespace
