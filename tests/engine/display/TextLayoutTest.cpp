/*
 * Checks text layout twice over: by the numbers the text drawer measures and by the pixels the
 * renderer leaves in a frame. A test places a label, measures it through the same placement step
 * that yields its box and scale, then renders and counts bright pixels inside and outside the box.
 * Measuring reads the component's current settings, so a changed setting needs a new Measure, and
 * a new Frame before pixels are counted.
 */
#include "DisplayScene.h"
#include "engine/display/FrameRenderer.h"
#include "engine/display/TextDrawer.h"
#include "engine/display/UIDrawer.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;
using displaytest::DisplayTest;

namespace
{
// Pixels of the screen rectangle (bottom-left origin) that the white text drew.
int Inked(const display::RenderTarget& frame, int x0, int y0, int x1, int y1)
{
    int n = 0;
    // The rectangle is clamped to the frame, so callers may pass edges beyond it; x1 and y1 are
    // exclusive.
    for (int y = std::max(y0, 0); y < std::min(y1, frame.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, frame.width()); ++x)
            if (frame.PixelAtScreenPoint(x, y).g > 100) ++n;
    return n;
}

class TextLayoutTest : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        // Black behind white text lets the green channel alone tell ink from background.
        camera->SetBackgroundColor(Color::black());
        drawer = display::TextDrawer::Open(display::TextDrawer::DefaultFontFile());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test uses a null
        // drawer.
        ASSERT_TRUE(drawer) << "no font";
    }

    // A white label in the screen rectangle (bottom-left origin).
    Text* Label(const std::string& words, int fontSize, float x, float y, float w, float h)
    {
        auto* text = Element("Label", x, y, w, h)->gameObject()->AddComponent<Text>();
        text->SetText(words);
        text->SetFontSize(fontSize);
        text->SetColor(Color::white());
        return text;
    }

    // As the renderer lays the text out.
    display::TextDrawer::Fit Measure(const Text& text)
    {
        const auto placed = display::UIDrawer::PlaceText(text, kWidth, kHeight);
        EXPECT_TRUE(placed);
        // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is
        // recorded above and an empty fit keeps the test from reading an absent placement.
        if (!placed) return {};
        return drawer->Measure(placed->label, placed->width, placed->height, placed->scale);
    }

    const display::RenderTarget& Frame()
    {
        // The step comes first so that the picture is taken after a frame has run with the label's
        // latest settings.
        Step();
        return renderer.Render();
    }

    std::unique_ptr<display::TextDrawer> drawer;
    display::FrameRenderer renderer;
};

TEST_F(TextLayoutTest, WrappedLinesStayInsideTheBoxAndOnlyAWordWiderThanItIsBroken)
{
    struct Case
    {
        const char* words;
        float width;
        bool broken;
    };
    for (const Case& c : {Case{"Coffee for all in the cafe", 60.f, false},
                          Case{"Supercalifragilistic", 40.f, true}, Case{"Tip jar", 40.f, false}})
    {
        SCOPED_TRACE(c.words);
        Text* text = Label(c.words, 14, 20.f, 20.f, c.width, 130.f);
        const auto fit = Measure(*text);
        EXPECT_EQ(fit.fontSize, 14);
        EXPECT_EQ(fit.brokenWords, c.broken);
        EXPECT_EQ(fit.shownLines, fit.lineWidths.size());
        // Only "Tip jar" is both narrow and unbroken, and it must split at its space into exactly
        // two lines; the other cases just need more than one.
        if (c.width < 50.f && !c.broken)
            EXPECT_EQ(fit.lineWidths.size(), 2u);
        else
            EXPECT_GT(fit.lineWidths.size(), 1u);
        for (float line : fit.lineWidths)
            EXPECT_LE(line, c.width + 0.5f);
        // What is drawn is what was measured: nothing right of the box, and all of it in it.
        const auto& frame = Frame();
        EXPECT_GT(Inked(frame, 20, 20, 20 + static_cast<int>(c.width), 150), 30);
        // For a width of 60 the box ends at 80 and counting starts at 81, which leaves one column
        // of slack for soft glyph edges; the left side is treated alike.
        EXPECT_EQ(Inked(frame, 21 + static_cast<int>(c.width), 0, kWidth, kHeight), 0);
        EXPECT_EQ(Inked(frame, 0, 0, 19, kHeight), 0);
        // Every case uses the same spot, so the old label must be hidden or its ink would count in
        // the next case's frame.
        text->gameObject()->SetActive(false);
    }
}

TEST_F(TextLayoutTest, OverflowingTextsRunOnPastTheirBoxAsTheyAsk)
{
    // Horizontally: one line, past the right edge.
    Text* wide = Label("Coffee for everyone", 14, 10.f, 120.f, 50.f, 30.f);
    wide->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    const auto line = Measure(*wide);
    ASSERT_EQ(line.lineWidths.size(), 1u);
    EXPECT_GT(line.lineWidths[0], 50.f);
    EXPECT_FALSE(line.brokenWords);
    // Vertically: six lines in a box for two, truncated or drawn on below it.
    Text* tall = Label("one\ntwo\nsix\nten\nfew\nend", 14, 10.f, 60.f, 50.f, 40.f);
    const auto truncated = Measure(*tall);
    // Truncation leaves the measured lines and height whole and lowers only shownLines.
    ASSERT_EQ(truncated.lineWidths.size(), 6u);
    EXPECT_GT(truncated.height, 40.f);
    EXPECT_GE(truncated.shownLines, 1u);
    EXPECT_LT(truncated.shownLines, 6u);

    // This frame has to be drawn before the overflow mode changes below, as it shows the truncated
    // state.
    const auto& frame = Frame();
    EXPECT_GT(Inked(frame, 61, 120, kWidth, 150), 0) << "the wide line runs on";
    EXPECT_GT(Inked(frame, 10, 60, 60, 100), 20);
    EXPECT_EQ(Inked(frame, 0, 0, kWidth, 59), 0) << "truncated lines are left out";

    tall->SetVerticalOverflow(VerticalWrapMode::Overflow);
    const auto overflowing = Measure(*tall);
    EXPECT_EQ(overflowing.shownLines, 6u);
    EXPECT_GT(Inked(Frame(), 0, 0, kWidth, 59), 20) << "overflowing lines are drawn below";
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeAtWhichTheWholeTextFits)
{
    Text* text = Label("Watch to restock", 14, 10.f, 60.f, 100.f, 30.f);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(4);
    text->SetResizeTextMaxSize(30);
    const auto fit = Measure(*text);
    EXPECT_LT(fit.fontSize, 30);
    EXPECT_GE(fit.fontSize, 4);
    EXPECT_FALSE(fit.brokenWords) << "a smaller size is taken before a word is broken";
    EXPECT_LE(fit.height, 30.5f);
    EXPECT_EQ(fit.shownLines, fit.lineWidths.size());
    for (float line : fit.lineWidths)
        EXPECT_LE(line, 100.5f);
    // One size more does not fit.
    text->SetResizeTextMinSize(fit.fontSize + 1);
    text->SetResizeTextMaxSize(fit.fontSize + 1);
    const auto larger = Measure(*text);
    EXPECT_EQ(larger.fontSize, fit.fontSize + 1);
    // Too large can show in three ways: the text is too high, a word breaks, or it wraps into more
    // lines than before.
    EXPECT_TRUE(larger.height > 30.5f || larger.brokenWords ||
                larger.lineWidths.size() > fit.lineWidths.size());

    // In a roomy box the largest size, and at a floor too high to fit the floor, truncated.
    text->SetResizeTextMinSize(4);
    text->SetResizeTextMaxSize(16);
    text->rectTransform()->SetSizeDelta({110.f, 90.f});
    EXPECT_EQ(Measure(*text).fontSize, 16);
    text->rectTransform()->SetSizeDelta({50.f, 20.f});
    // The maximum is still 16, so the range shrinks to that one size and the text cannot get
    // smaller to fit.
    text->SetResizeTextMinSize(16);
    const auto floor = Measure(*text);
    EXPECT_EQ(floor.fontSize, 16);
    EXPECT_LT(floor.shownLines, floor.lineWidths.size());
}

TEST_F(TextLayoutTest, ATextIsPlacedAtItsCanvasScale)
{
    // A rectangle drawn at twice its units lays its text out in twice the pixels.
    RectTransform* scaled = Element("Scaled", 0.f, 0.f, 60.f, 80.f);
    scaled->transform()->SetLocalScale({2.f, 2.f, 1.f});
    auto* text =
        Element("Price", 5.f, 5.f, 30.f, 12.f, scaled->transform())->gameObject()->AddComponent<Text>();
    text->SetText("Price");
    text->SetFontSize(10);
    const auto placed = display::UIDrawer::PlaceText(*text, kWidth, kHeight);
    ASSERT_TRUE(placed);
    // The parent's scale of 2 turns the 30 by 12 unit box into 60 by 24 pixels, while the label
    // keeps its font size of 10 and the factor is handed over separately as scale.
    EXPECT_NEAR(placed->width, 60.f, 0.01f);
    EXPECT_NEAR(placed->height, 24.f, 0.01f);
    EXPECT_NEAR(placed->scale, 2.f, 0.01f);
    EXPECT_EQ(placed->label.text, "Price");
    EXPECT_EQ(placed->label.fontSize, 10);
    // Far off the target it is not drawn at all.
    text->rectTransform()->SetAnchoredPosition({500.f, 5.f});
    EXPECT_FALSE(display::UIDrawer::PlaceText(*text, kWidth, kHeight));
}

} // namespace
