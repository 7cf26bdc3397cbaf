// With the ad units filling, a banner shows at the bottom of the screen: the HUD and every window
// and pop-up keep their controls out of its strip, and each still takes a tap where it shows.
#include "ads/AdsAccess.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"
#include "platform/ads/MediationSdk.h"
#include "support/CafeScreens.h"
#include "support/ScriptedControls.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class BannerRoomTest : public testsupport::CafeScreensTest
{
protected:
    // The banner's strip at the bottom of the screen, in screen pixels.
    static float Strip()
    {
        auto* ads = VTCore::Zirodadu::Ads();
        return ads && ads->GetBannerAdsEnabled() ? ads->GetBannersHeight() : 0.f;
    }

    // The viewport of the scroll view that holds the object, if any.
    static const engine::RectTransform* ViewportOf(const engine::GameObject* object)
    {
        for (const engine::Transform* t = object->transform(); t; t = t->parent())
            if (const auto* scroll = t->gameObject()->GetComponent<engine::ScrollRect>();
                scroll && scroll->viewport())
                return scroll->viewport();
        return nullptr;
    }

    // No control or text under `root` lies in the banner's strip (what a scroll view holds shows
    // only in its viewport, which keeps out of it); each control that can be used takes a tap.
    void ExpectClearOfTheBanner(const engine::GameObject* root)
    {
        const float strip = Strip();
        ASSERT_GT(strip, 0.f) << "no room is kept for the banner";
        const auto below = [strip](const engine::Rect& r) { return r.yMin() < strip - 1.f; };
        for (const engine::Selectable* control : root->GetComponentsInChildren<engine::Selectable>())
        {
            const engine::GameObject* object = control->gameObject();
            const std::string path = testsupport::PathOf(object);
            const engine::RectTransform* viewport = ViewportOf(object);
            const engine::Rect area =
                (viewport ? viewport : object->GetComponent<engine::RectTransform>())->worldRect();
            EXPECT_FALSE(below(area)) << path << " lies under the banner";
            const engine::Rect own = object->GetComponent<engine::RectTransform>()->worldRect();
            const bool whole = !viewport || (own.yMin() >= area.yMin() && own.yMax() <= area.yMax());
            if (control->IsInteractable() && whole)
                EXPECT_TRUE(testsupport::ReachablePressPoint(object)) << path << " cannot be pressed";
            ++m_controls;
        }
        for (const engine::Text* text : root->GetComponentsInChildren<engine::Text>())
            if (!text->text().empty() && text->color().a > 0.01f && !ViewportOf(text->gameObject()))
                EXPECT_FALSE(below(text->rectTransform()->worldRect()))
                    << testsupport::PathOf(text->gameObject()) << " lies under the banner";
    }

    int m_controls = 0;
};

TEST_F(BannerRoomTest, NoControlOfTheHudOrOfAWindowLiesUnderTheBanner)
{
    PlayToAFullHud(true);
    ASSERT_FALSE(platform::ads::MediationSdk::VisibleBanners().empty()) << "the banner shows";
    const auto look = [this](engine::GameObject* top, engine::Button*) { ExpectClearOfTheBanner(top); };
    TourFromTheTop(look);
    AtEveryShape([this] { ExpectClearOfTheBanner(Tazzaroll::UIManager::instance->inGameUI.Get()); });
    const int hud = m_controls;
    EXPECT_GT(hud, 4 * 5);
    // Each is then closed by a tap on its close control.
    TourEachWindow(look);
    EXPECT_GT(m_controls, hud + 4 * 30);
    EXPECT_FALSE(platform::ads::MediationSdk::VisibleBanners().empty()) << "the banner still shows";
}

} // namespace
