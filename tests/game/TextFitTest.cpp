// Every text the player sees in the café, laid out as the renderer lays it out (its font, its
// wrapping, best fit and truncation), keeps inside its rectangle at every phone shape and in each
// language the game ships.
#include "engine/core/Screen.h"
#include "engine/display/TextDrawer.h"
#include "engine/display/UIDrawer.h"
#include "engine/packages/formats/NumberCulture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenWindow.h"
#include "game/ui/UIManager.h"
#include "platform/device/DeviceProfile.h"
#include "support/CafeScreens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using engine::display::TextDrawer;
using engine::display::UIDrawer;

// What can be seen of an object through the canvas groups above it.
float GroupAlpha(const engine::GameObject* object)
{
    float alpha = 1.f;
    for (const engine::Transform* t = object->transform(); t; t = t->parent())
        if (const auto* group = t->gameObject()->GetComponent<engine::CanvasGroup>();
            group && group->enabled())
        {
            alpha *= group->alpha();
            if (group->ignoreParentGroups()) break;
        }
    return alpha;
}

bool InWindow(const engine::GameObject* object)
{
    for (const engine::Transform* t = object->transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Tazzaroll::ScreenWindow>()) return true;
    return false;
}

class TextFitTest : public testsupport::CafeScreensTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        CafeScreensTest::SetUp();
        // The player's language, as the device reports it; numbers are written with its
        // separators, as the app starts.
        platform::DeviceProfile::Current() = platform::DeviceProfile::FromLocale(GetParam());
        engine::NumberCulture::SetCurrent(
            engine::NumberCulture::ForLanguage(platform::DeviceProfile::Current().languageCode));
        m_drawer = TextDrawer::Open(TextDrawer::DefaultFontFile());
    }
    void TearDown() override
    {
        CafeScreensTest::TearDown();
        platform::DeviceProfile::Reset();
    }

    // The texts under `root` that show, each laid out in its rectangle as it is drawn: no line
    // wider than the rectangle, no word broken apart for want of width, and (unless the text asks
    // to run on below) every line inside its height.
    void ExpectTextsFit(const engine::GameObject* root, bool hudOnly = false)
    {
        const int width = engine::Screen::width(), height = engine::Screen::height();
        for (const engine::Text* text : root->GetComponentsInChildren<engine::Text>())
        {
            if (!text->isActiveAndEnabled() || text->text().empty() || !(text->color().a > 0.01f) ||
                !(GroupAlpha(text->gameObject()) > 0.01f) || (hudOnly && InWindow(text->gameObject())))
                continue;
            const auto placed = UIDrawer::PlaceText(*text, width, height);
            if (!placed) continue; // not drawn: off the screen
            ++m_measured;
            const TextDrawer::Fit fit =
                m_drawer->Measure(placed->label, placed->width, placed->height, placed->scale);
            const std::string what = testsupport::PathOf(text->gameObject()) + " \"" + text->text() + "\" (" +
                                     std::to_string(fit.fontSize) + " pt in " +
                                     std::to_string(static_cast<int>(placed->width / placed->scale)) + " x " +
                                     std::to_string(static_cast<int>(placed->height / placed->scale)) + ")";
            for (float line : fit.lineWidths)
                if (line > placed->width + 1.f)
                {
                    ADD_FAILURE() << what << ": a line runs " << static_cast<int>(line - placed->width)
                                  << " px past its box";
                    break;
                }
            if (fit.brokenWords) ADD_FAILURE() << what << ": a word is broken across lines";
            if (placed->label.verticalOverflow == engine::VerticalWrapMode::Truncate)
            {
                if (fit.shownLines < fit.lineWidths.size())
                    ADD_FAILURE() << what << ": " << fit.lineWidths.size() - fit.shownLines << " of "
                                  << fit.lineWidths.size() << " lines are cut off";
            }
            else
                EXPECT_EQ(fit.shownLines, fit.lineWidths.size()) << what << ": asks to run on, but is cut";
        }
    }

    // The HUD's own texts, and the café's labels in the world (prices, costs).
    void ExpectHudTextsFit()
    {
        for (const engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>())
        {
            if (!canvas->isRootCanvas()) continue;
            const bool world = canvas->renderMode() == engine::RenderMode::WorldSpace;
            if (!world && canvas->transform()->root()->gameObject()->name() != "Level-Cafe-Root") continue;
            ExpectTextsFit(canvas->gameObject(), true);
        }
    }

    std::unique_ptr<TextDrawer> m_drawer;
    int m_measured = 0;
};

// A profile played for twenty minutes shows most of the HUD; then each window and pop-up, opened as
// the game opens it, is looked at from the top down; all at every phone shape.
TEST_P(TextFitTest, EveryShownTextStaysInsideItsBox)
{
    ASSERT_TRUE(m_drawer) << "no font to lay the texts out in";
    PlayToAFullHud();
    const auto look = [this](engine::GameObject* top, engine::Button*) { ExpectTextsFit(top); };
    TourFromTheTop(look);
    ASSERT_TRUE(Tazzaroll::UIManager::instance->inGameUI->activeInHierarchy());
    AtEveryShape([this] { ExpectHudTextsFit(); });
    const int hudTexts = m_measured;
    EXPECT_GT(hudTexts, 4 * 20) << "the HUD shows its texts";
    TourEachWindow(look);
    EXPECT_GT(m_measured, hudTexts + 4 * 100) << "the windows show their texts";
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, TextFitTest, ::testing::Values("en_GB", "fr_FR"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

} // namespace
