/*
 * Draws UI elements turned about their centres into a frame and reads single pixels back to see
 * where they landed. Turned places a rectangle by its centre and rotates it, the test body adds a
 * graphic to it, and Frame steps the engine once and then renders. The fixture's renderer is
 * shared by those steps, so objects have to be set up before Frame is called. Sample points are
 * chosen to tell the turned shape from both its upright bounds and the unturned shape. The last
 * test skips rendering and puts the same kind of points to the hit test.
 */
#include "DisplayScene.h"
#include "engine/display/FrameRenderer.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using displaytest::DisplayTest;

namespace
{
// Alpha is ignored. Red and green have to be compared as well as blue, because white also has blue
// at 255.
bool IsBackground(Color32 c)
{
    return c.r == 0 && c.g == 0 && c.b == 255;
}

class TurnedUiTest : public DisplayTest
{
protected:
    // A square of `size` pixels centred on the screen point (cx, cy), turned by `degrees`.
    RectTransform* Turned(const std::string& name, float cx, float cy, float size, float degrees,
                          Transform* parent = nullptr)
    {
        // The element is first placed by its corner, so a 40 pixel square at (60, 80) starts from
        // (40, 60). The pivot then moves to the middle, and the anchored position, which places
        // the pivot, is rewritten to the centre. With the pivot left elsewhere the rotation would
        // swing the square away from (cx, cy).
        RectTransform* rt = Element(name, cx - size * 0.5f, cy - size * 0.5f, size, size, parent);
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchoredPosition({cx, cy});
        rt->transform()->SetLocalEulerAngles({0, 0, degrees});
        return rt;
    }
    const display::RenderTarget& Frame()
    {
        Step();
        return renderer.Render();
    }
    display::FrameRenderer renderer;
};

TEST_F(TurnedUiTest, ATurnedImageFillsItsTurnedOutlineNotItsBounds)
{
    // 40 pixels square at (60, 80): turned 45 degrees its corners lie 28.3 pixels from the
    // centre along the axes, so (+-25, 0) is inside and (+-16, +-16) of its bounds' corners is out.
    Turned("Diamond", 60, 80, 40, 45)->gameObject()->AddComponent<Image>()->SetColor(Color::white());
    const display::RenderTarget& frame = Frame();
    // The outer four points lie 24 pixels from the centre, beyond the unturned square's half side
    // of 20 but within the 28.3 the corners reach.
    for (const auto& [x, y] : {std::pair{60, 80}, {36, 80}, {84, 80}, {60, 56}, {60, 104}})
        EXPECT_EQ(frame.PixelAtScreenPoint(x, y), Color32(255, 255, 255, 255)) << x << "," << y;
    // These points are 21 pixels out on both axes. That is inside the 28.3 pixel bounds, but a
    // diamond holds only points whose two offsets add up to at most 28.3, and here they add up to
    // 42.
    for (const auto& [x, y] : {std::pair{39, 59}, {81, 59}, {39, 101}, {81, 101}})
        EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(x, y))) << x << "," << y;
    int covered = 0;
    // The scanned window holds the whole diamond, which spans about 31.7 to 88.3 across and 51.7
    // to 108.3 up.
    for (int y = 40; y < 120; ++y)
        for (int x = 20; x < 100; ++x)
            covered += IsBackground(frame.PixelAtScreenPoint(x, y)) ? 0 : 1;
    // Turning keeps the area, so about 1600 pixels stay covered. The slack of 40 allows for how
    // pixels along the slanted edges are decided.
    EXPECT_NEAR(covered, 40 * 40, 40);
}

TEST_F(TurnedUiTest, AQuarterTurnTurnsTheSpriteAndTheFill)
{
    // Red on the left, green on the right; a quarter turn counter-clockwise puts red below.
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color::red());
    texture->SetPixel(1, 0, Color::green());
    Turned("Picture", 30, 40, 40, 90)
        ->gameObject()
        ->AddComponent<Image>()
        ->SetSprite(Sprite::Create(texture, Rect(0, 0, 2, 1)));
    // Half a clockwise sweep from the top covers the right half; turned, the upper half.
    auto* dial = Turned("Dial", 80, 110, 40, 90)->gameObject()->AddComponent<Image>();
    dial->SetType(Image::Type::Filled);
    dial->SetFillMethod(Image::FillMethod::Radial360);
    dial->SetFillOrigin(2);
    dial->SetFillAmount(0.5f);

    const display::RenderTarget& frame = Frame();
    // The picture spans y from 20 to 60, so (30, 30) falls in its lower half and (30, 50) in its
    // upper half.
    EXPECT_EQ(frame.PixelAtScreenPoint(30, 30), Color32(255, 0, 0, 255));
    EXPECT_EQ(frame.PixelAtScreenPoint(30, 50), Color32(0, 255, 0, 255));
    // The four points sit 10 pixels diagonally off the dial's centre (80, 110). If the fill
    // ignored the turn, the right half would be covered, so (90, 100) would be drawn and (70, 120)
    // would not.
    EXPECT_FALSE(IsBackground(frame.PixelAtScreenPoint(70, 120)));
    EXPECT_FALSE(IsBackground(frame.PixelAtScreenPoint(90, 120)));
    EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(70, 100)));
    EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(90, 100)));
}

TEST_F(TurnedUiTest, AChildOfATurnedParentLiesAndTurnsWithIt)
{
    // The parent has no graphic, so nothing but the child can colour the frame.
    RectTransform* parent = Turned("Wheel", 60, 80, 20, 45);
    RectTransform* child = RectTransform::Create("Slice", parent->transform());
    child->SetSizeDelta({16, 16});
    child->SetAnchoredPosition({40, 0}); // along the parent's turned x: (88.3, 108.3) on screen
    child->gameObject()->AddComponent<Image>()->SetColor(Color::white());

    const display::RenderTarget& frame = Frame();
    EXPECT_EQ(frame.PixelAtScreenPoint(88, 108), Color32(255, 255, 255, 255));
    // The child's half side is 8 and its half diagonal 11.3. A point 8.7 above its centre is
    // therefore covered only if the child itself is turned, not merely moved.
    EXPECT_EQ(frame.PixelAtScreenPoint(88, 117), Color32(255, 255, 255, 255)); // a turned corner
    EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(81, 101)));              // a corner of its bounds
    EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(100, 80)));              // where it would lie unturned
}

TEST_F(TurnedUiTest, ATurnedTextRunsAlongItsTurnedRectangle)
{
    auto* text = Turned("Label", 60, 80, 100, 90)->gameObject()->AddComponent<Text>();
    // Shrinking the height to 24 keeps the centre in place because the pivot is in the middle.
    // After the quarter turn the rectangle is 24 wide and 100 high.
    text->rectTransform()->SetSizeDelta({100, 24});
    text->SetText("WWWW");
    text->SetFontSize(20);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color::white());
    const display::RenderTarget& frame = Frame();
    // Stops here when there is no font, since the pixel counts below would then say nothing about
    // the turn.
    ASSERT_TRUE(renderer.hasFont());
    int inside = 0, outside = 0;
    // The limits 13 and 51 are the turned half sizes, 12 and 50, plus one pixel of slack.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (!IsBackground(frame.PixelAtScreenPoint(x, y)))
                ++(std::abs(x - 60) <= 13 && std::abs(y - 80) <= 51 ? inside : outside);
    // The lower bound keeps an empty frame from passing, as it would also have no pixels outside.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(TurnedUiTest, ATurnedRectangleIsHitInsideItsTurnedOutline)
{
    auto* image = Turned("Diamond", 60, 80, 40, 45)->gameObject()->AddComponent<Image>();
    auto* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Step();
    // The last two points are 24 pixels from the centre, so a test against the unturned square,
    // with its half side of 20, would miss them.
    for (const Vector2 p : {Vector2(60, 80), Vector2(84, 80), Vector2(60, 56)})
    {
        EXPECT_TRUE(image->Raycast(p)) << p.x << "," << p.y;
        EXPECT_EQ(events->RaycastAll(p).size(), 1u);
    }
    // Both points are 19 pixels off on each axis, inside the unturned square but outside the
    // diamond, since 19 + 19 exceeds 28.3.
    for (const Vector2 p : {Vector2(41, 61), Vector2(79, 99)})
    {
        EXPECT_FALSE(image->Raycast(p)) << p.x << "," << p.y;
        EXPECT_TRUE(events->RaycastAll(p).empty());
    }
}

} // namespace
