/*
 * Checks colour parsing, conversion and blending against exact values, and the edge rules of
 * rectangles. Tables hold the inputs whose outcome depends on a boundary, such as string length,
 * rounding at a half or a point lying on an edge.
 */
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::Vector2;

TEST(Color, ParsesHtmlHexAndRejectsEverythingElse)
{
    struct Case
    {
        const char* text;
        Color32 expected;
    };
    // In the short forms each digit is doubled, so F80 reads as FF8800, which is 255, 136, 0.
    // Alpha is 255 when left out, and letter case does not matter.
    const std::vector<Case> good = {
        {"#FF0000", {255, 0, 0, 255}},           {"#00ff80", {0, 255, 128, 255}},
        {"#12345678", {0x12, 0x34, 0x56, 0x78}}, {"#F80", {255, 136, 0, 255}},
        {"#F808", {255, 136, 0, 136}},           {"#aBcDeF00", {0xAB, 0xCD, 0xEF, 0}},
    };
    for (const Case& c : good)
    {
        Color parsed;
        ASSERT_TRUE(Color::TryParseHtmlString(c.text, parsed)) << c.text;
        EXPECT_EQ(Color32(parsed), c.expected) << c.text;
    }
    // Covers a missing or doubled hash, lengths of 5, 7 and 9 digits, and a space or a minus sign
    // that a lenient number parser would accept.
    for (const char* bad :
         {"", "#", "FF0000", "#FF000", "#FF00000", "#GG0000", "#FF 000", "#FF0000FF0", "##FF0000", "#-F0000"})
    {
        // A failed parse must leave the output as it was, so callers can preset a fallback colour.
        Color untouched = Color::blue();
        EXPECT_FALSE(Color::TryParseHtmlString(bad, untouched)) << bad;
        EXPECT_EQ(untouched, Color::blue()) << bad;
    }
}

TEST(Color, Color32ConversionClampsAndRounds)
{
    // Channels are clamped to 0..1 before scaling, and 0.5 * 255 = 127.5 rounds up to 128.
    EXPECT_EQ(Color32(Color(1.5f, -0.2f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
    EXPECT_EQ(Color32(Color(0.2f, 0.4f, 0.6f, 0.8f)), Color32(51, 102, 153, 204));
    const Color back = Color32(51, 102, 153, 255);
    EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The factor 2 is clamped to 1, so the result stops at the end colour.
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), 2.0f), Color::red());
    EXPECT_EQ(Color::red() * Color::gray(), Color(0.5f, 0, 0, 1));
}

TEST(Rect, EdgesContainmentAndOverlap)
{
    const Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.max(), Vector2(5, 8));
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);

    struct Case
    {
        Vector2 point;
        bool inside;
    };
    // The lower edges belong to the rectangle and the upper ones do not, so rectangles laid side
    // by side never both claim a point.
    for (const Case& c : std::vector<Case>{{{1, 2}, true},
                                           {{3, 5}, true},
                                           {{5, 5}, false},
                                           {{3, 8}, false},
                                           {{0.99f, 5}, false},
                                           {{4.99f, 7.99f}, true}})
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;

    EXPECT_TRUE(r.Overlaps(Rect(4, 7, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(5, 2, 1, 1))); // shares only an edge
    EXPECT_TRUE(r.Overlaps(Rect(2, 3, 1, 1)));  // fully inside
    // This one ends at x = -1, short of the left edge at 1.
    EXPECT_FALSE(r.Overlaps(Rect(-3, 2, 2, 6)));
}
