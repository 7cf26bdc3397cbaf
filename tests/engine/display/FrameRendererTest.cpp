/*
 * Builds small scenes, renders them and reads pixels back to check where and in what colour things
 * were drawn. A test arranges its scene first and then calls Frame, which runs an engine step and
 * renders. The result refers to the target of the fixture's one renderer, so pixels needed after
 * another render must be copied. World positions become pixels at 16 a unit around (60, 80), while
 * interface elements are placed in pixels directly. Rich text parsing and span blending are tested
 * at the end without a scene.
 */
#include "engine/display/FrameRenderer.h"
#include "DisplayScene.h"
#include "engine/display/TextDrawer.h"
#include "engine/packages/cameras/VirtualCamera.h"
#include "engine/packages/splines/Spline.h"
#include "engine/packages/splines/SplineMesh.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

using namespace engine;
using displaytest::DisplayTest;

namespace
{
// An exact match with the fixture's blue, alpha left aside: a pixel that blending has only tinted
// already counts as drawn.
bool IsBackground(Color32 c)
{
    return c.r == 0 && c.g == 0 && c.b == 255;
}

// How many pixels of the screen rectangle are near white.
int BrightPixels(const display::RenderTarget& frame, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            const Color32 c = frame.PixelAtScreenPoint(x, y);
            // The limit leaves room for strokes that are not pure white, while the blue background
            // fails on red and green. The upper bounds x1 and y1 are not included.
            if (c.r > 180 && c.g > 180 && c.b > 180) ++n;
        }
    return n;
}

// One renderer serves all frames of a test, so whatever it keeps from the frame before takes part
// in the next.
class FrameRendererTest : public DisplayTest
{
protected:
    const display::RenderTarget& Frame()
    {
        Step(); // the frame's draws are recorded after LateUpdate
        return renderer.Render();
    }
    display::FrameRenderer renderer;
};

TEST_F(FrameRendererTest, KnownSceneDrawsTheBoxTheFilledImageAndTheText)
{
    // A red box of 2 x 2 units at the centre: pixels 44..76 across, 64..96 up.
    Box("Red box", {0, 0, 0}, {2, 2, 2}, Color::red());
    auto* image = Element("Bar", 10, 10, 100, 20)->gameObject()->AddComponent<Image>();
    image->SetColor(Color::green());
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    // The bar spans x 10 to 110, so half of it ends at 60: x = 58 is green and x = 62 is not.
    image->SetFillAmount(0.5f);
    auto* text = Element("Label", 5, 120, 110, 35)->gameObject()->AddComponent<Text>();
    text->SetText("WWW");
    text->SetFontSize(24);
    text->SetColor(Color::white());

    const display::RenderTarget& frame = Frame();
    ASSERT_EQ(frame.width(), kWidth);
    ASSERT_EQ(frame.height(), kHeight);
    // The text checks further down cannot hold without a font, so the test stops here if there is
    // none.
    ASSERT_TRUE(renderer.hasFont());

    const Color32 centre = frame.PixelAtScreenPoint(60, 80);
    // Red has only a lower bound, which leaves room for shading; the other two channels must be
    // exactly 0.
    EXPECT_GT(centre.r, 100);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(centre.b, 0);
    EXPECT_GT(frame.PixelAtScreenPoint(46, 66).r, 100); // just inside a corner
    // These three points lie 3 pixels beyond an edge of the box: 44 - 3, 76 + 3 and 96 + 3.
    EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(41, 80)));
    EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(79, 80)));
    EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(60, 99)));

    // Half of the bar, from the left.
    EXPECT_EQ(frame.PixelAtScreenPoint(15, 20), Color32(0, 255, 0, 255));
    EXPECT_EQ(frame.PixelAtScreenPoint(58, 20), Color32(0, 255, 0, 255));
    EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(62, 20)));
    EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(105, 20)));

    // The text's white strokes lie inside its rectangle, upper left.
    EXPECT_GT(BrightPixels(frame, 5, 120, 60, 155), 40);
    // The label starts at y = 120, and neither the box nor the bar is white, so nothing bright may
    // lie below 115.
    EXPECT_EQ(BrightPixels(frame, 0, 0, kWidth, 115), 0);
}

// The renderer keeps the rows whose 3-D view did not change from the last frame: a frame drawn over
// the last one is pixel for pixel the one a fresh renderer draws, with what moved (a box, the
// background, a picture of the interface over rows kept) in its new place and nothing left behind.
TEST_F(FrameRendererTest, AFrameDrawnOverTheLastIsTheOneDrawnAfresh)
{
    Box("Still", {-3, 3, 0}, {1, 1, 1}, Color::green());
    MeshRenderer* moving = Box("Moving", {2, -3, 0}, {2, 2, 2}, Color::red());
    auto* image = Element("Badge", 5, 130, 30, 20)->gameObject()->AddComponent<Image>();
    image->SetColor(Color::white());
    // Gives the renderer a first frame to keep, so that the first comparison already draws over an
    // earlier one.
    Frame();

    const auto same = [this](const char* what)
    {
        // Names the change in a failure's output, since all checks share the lines of this lambda.
        SCOPED_TRACE(what);
        const display::RenderTarget& kept = Frame();
        const std::vector<uint32_t> drawn(kept.pixels(), kept.pixels() + kept.width() * kept.height());
        // Has no earlier frame to build on. It renders without a step in between, so both
        // renderers draw the same recorded frame and a difference can only come from what was
        // kept.
        display::FrameRenderer fresh;
        const display::RenderTarget& afresh = fresh.Render();
        // The sizes must agree before one index is used on both buffers. A failed ASSERT leaves
        // only this lambda, and the comparisons after it still run.
        ASSERT_EQ(afresh.width() * afresh.height(), static_cast<int>(drawn.size()));
        int differing = 0;
        for (size_t i = 0; i < drawn.size(); ++i)
            differing += drawn[i] != afresh.pixels()[i];
        EXPECT_EQ(differing, 0);
    };
    // The order of the calls matters: each changes the scene left by the one before, and the rows
    // kept are those of the last call.
    same("nothing changed");
    moving->transform()->SetPosition({-2, -1, 0});
    same("the box moved");
    // Only the interface changes here. Rows 130 to 150, which the picture leaves, and rows 10 to
    // 30, which it enters, must both be put right although their 3-D view is the same.
    image->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(80.f, 10.f));
    same("the picture moved over rows kept");
    auto* label = Element("Label", 5, 60, 110, 30)->gameObject()->AddComponent<Text>();
    label->SetText("WWW");
    label->SetFontSize(24);
    label->SetColor(Color::white());
    same("a text came over rows kept");
    label->gameObject()->SetActive(false);
    same("the text went");
    image->transform()->SetLocalEulerAngles({0, 0, 30});
    same("the picture turned");
    // The box now spans -5.5 to -3.5 units, and the view ends at -3.75, so a strip of 4 pixels is
    // left.
    moving->transform()->SetPosition({-4.5f, -1, 0});
    same("the box went out of view but for its edge");
    // Wholly outside: the strip from the last comparison has to disappear from the rows it was in.
    moving->transform()->SetPosition({-20, -1, 0});
    same("the box went out of view");
    moving->transform()->SetPosition({1, 2, 0});
    same("the box came back");
    camera->SetBackgroundColor(Color(0.2f, 0.2f, 0.2f, 1.f));
    same("the background changed");
    // A camera that leaves a part of the screen black, with the picture moving over it.
    camera->SetRect(Rect(0.f, 0.f, 1.f, 0.5f));
    same("the camera covers the lower half");
    image->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(10.f, 120.f));
    same("the picture moved over the black");
}

// Triangles wholly beside the view are left out; those reaching into it by a few pixels are not.
TEST_F(FrameRendererTest, ABoxMostlyOutOfViewShowsItsEdge)
{
    // 2 x 2 units, 4 px inside the view on one side: left, right, below, above.
    const struct
    {
        // The view reaches 3.75 units to the sides and 5 up and down. A centre at 4.5 puts the
        // box's inner edge at 3.5, one at 5.75 puts it at 4.75; either way 0.25 units, 4 pixels,
        // show.
        Vector3 at;
        int x, y; // a screen pixel inside the edge
    } cases[] = {
        {{-4.5f, 0, 0}, 2, 80}, {{4.5f, 0, 0}, 117, 80}, {{0, -5.75f, 0}, 60, 2}, {{0, 5.75f, 0}, 60, 157}};
    MeshRenderer* box = Box("Box", cases[0].at, {2, 2, 2}, Color::red());
    for (const auto& c : cases)
    {
        box->transform()->SetPosition(c.at);
        // Each position is a new frame of the same renderer, so the box must also appear at an
        // edge where the frame before had nothing.
        const Color32 edge = Frame().PixelAtScreenPoint(c.x, c.y);
        EXPECT_GT(edge.r, 100) << c.x << ", " << c.y;
        EXPECT_EQ(edge.b, 0) << c.x << ", " << c.y;
    }
}

TEST_F(FrameRendererTest, NearerSurfacesHideFartherOnesWhateverTheDrawOrder)
{
    // Made first, so drawing in order of creation alone would let the far box cover it. The camera
    // looks from z = -10, which makes z = -3 the nearer one.
    Box("Near", {0, 0, -3}, {1, 1, 1}, Color::green());
    Box("Far", {0.5f, 0, 0}, {2, 2, 2}, Color::red());
    const display::RenderTarget& frame = Frame();
    const Color32 overlap = frame.PixelAtScreenPoint(60, 80);
    EXPECT_GT(overlap.g, 100);
    EXPECT_EQ(overlap.r, 0);
    // x = 80 is 1.25 units right of the centre: outside the near box, which ends at 0.5, and
    // inside the far one, which ends at 1.5.
    EXPECT_GT(frame.PixelAtScreenPoint(80, 80).r, 100); // the far box beside the near one
}

TEST_F(FrameRendererTest, TheViewIsTheBrainsLiveVirtualCamera)
{
    Box("Red box", {0, 0, 0}, {2, 2, 2}, Color::red());
    // Without a blend the very first frame already shows the virtual camera's view and not a point
    // on the way to it.
    camera->gameObject()->AddComponent<CameraBrain>()->SetBlendTime(0);
    GameObject* shot = GameObject::Create("Station shot");
    shot->transform()->SetPosition({3, 0, -10});
    // The only virtual camera in the scene, so the brain has no other to choose. It stands at x =
    // 3, while the main camera was set up at 0.
    shot->AddComponent<VirtualCamera>();
    const display::RenderTarget& frame = Frame();
    // The box moves 3 units (48 pixels) to the left of the centre.
    EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(60, 80)));
    EXPECT_GT(frame.PixelAtScreenPoint(12, 80).r, 100);
}

TEST_F(FrameRendererTest, CamerasDrawInDepthOrderIntoTheirRectangles)
{
    auto addCamera =
        [](const char* name, float depth, const Rect& rect, CameraClearFlags flags, const Color& color)
    {
        auto* c = GameObject::Create(name)->AddComponent<Camera>();
        c->transform()->SetPosition({0, 0, -10});
        c->SetOrthographic(true);
        c->SetDepth(depth);
        c->SetRect(rect);
        c->SetClearFlags(flags);
        c->SetBackgroundColor(color);
        return c;
    };
    // Cameras with a lower depth draw first. This one covers the whole screen in red, none of
    // which may be left once the main camera has drawn.
    addCamera("Under", -1, Rect(0, 0, 1, 1), CameraClearFlags::SolidColor,
              Color::red()); // hidden by the main one
    addCamera("Inset", 1, Rect(0, 0, 0.5f, 0.5f), CameraClearFlags::SolidColor, Color::green());
    // Depth only: the main camera's background stays, the box is drawn over it.
    addCamera("Overlay", 2, Rect(0.5f, 0.5f, 0.5f, 0.5f), CameraClearFlags::Depth, Color::red());
    Box("Box", {0, 0, 0}, {1, 1, 1}, Color::white());
    const display::RenderTarget& frame = Frame();
    EXPECT_EQ(frame.PixelAtScreenPoint(10, 10), Color32(0, 255, 0, 255));
    // Lies in the right lower quarter, which neither Inset nor Overlay covers, so it shows the
    // main camera's picture.
    EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(100, 10)));
    // Inside Overlay's rectangle but beside the box, which is only 8 pixels wide there (80 pixels
    // for 10 units). The red given to Overlay must not appear, as a depth-only clear paints no
    // colour.
    EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(70, 100)));
    EXPECT_GT(frame.PixelAtScreenPoint(90, 120).r, 100); // the box seen by the overlay at its centre
}

TEST_F(FrameRendererTest, PerspectiveCameraDrawsNearThingsLarger)
{
    camera->SetOrthographic(false);
    camera->SetFieldOfView(60);
    // Seen from z = -10 the centres are 6 and 20 units away, so the near box should look about 20
    // / 6 = 3.3 times as wide; the test asks for more than twice. The boxes stand in different
    // halves of the screen, so each width can be counted by itself.
    Box("Near", {-2, 0, -4}, {1, 1, 1}, Color::white());
    Box("Far", {2, 0, 10}, {1, 1, 1}, Color::white());
    const display::RenderTarget& frame = Frame();
    auto width = [&](int from, int to)
    {
        int n = 0;
        // Counts along the row y = 80, which runs through the middle of both boxes.
        for (int x = from; x < to; ++x)
            if (!IsBackground(frame.PixelAtScreenPoint(x, 80))) ++n;
        return n;
    };
    const int nearWidth = width(0, 60), farWidth = width(60, kWidth);
    EXPECT_GT(farWidth, 0);
    EXPECT_GT(nearWidth, 2 * farWidth);
}

TEST_F(FrameRendererTest, MaterialFillAndTopColourShapeTheLiquid)
{
    MeshRenderer* liquid = Box("Liquid", {0, 0, 0}, {4, 4, 4}, Color::white());
    // A fill of 0.25 keeps the lowest 16 of the box's 64 pixels, up to y = 64: y = 52 is drawn and
    // y = 70 is not.
    liquid->material()->SetFloat("_Fill", 0.25f);
    // Takes the place of the white base colour on the sides, which is why red is expected to be 0.
    liquid->material()->SetColor("_SideColor", Color::green());
    const display::RenderTarget& frame = Frame();
    // The box spans y 48..112; a quarter of it stays.
    const Color32 low = frame.PixelAtScreenPoint(60, 52);
    EXPECT_GT(low.g, 100);
    EXPECT_EQ(low.r, 0);
    EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(60, 70)));
}

TEST_F(FrameRendererTest, ASplineRibbonIsDrawnWhereTheLoopRuns)
{
    // Seen from above: the camera looks down, so world x is screen x and world z screen y.
    camera->transform()->SetPositionAndRotation({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    GameObject* go = GameObject::Create("Belt");
    auto* spline = go->AddComponent<Spline>();
    // The corners are 3 units from the centre on each axis, so the sides run 48 pixels away from
    // (60, 80).
    spline->SetPoints(std::vector<Vector3>{{-3, 0, -3}, {3, 0, -3}, {3, 0, 3}, {-3, 0, 3}});
    spline->SetType(SplineType::Linear);
    // Closing adds the side from the last point back to the first.
    spline->SetClosed(true);
    auto* ribbon = go->AddComponent<SplineMesh>();
    ribbon->SetSpline(spline);
    ribbon->SetShape(SplineMesh::Shape::Ribbon);
    ribbon->SetSize(0.5f);
    ribbon->SetSegments(40);
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Material>());
    renderer->material()->SetColor(Color::yellow());
    const display::RenderTarget& frame = Frame();
    EXPECT_FALSE(IsBackground(frame.PixelAtScreenPoint(60, 80 - 48))); // on the near side of the loop
    EXPECT_FALSE(IsBackground(frame.PixelAtScreenPoint(60 + 48, 80)));
    EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(60, 80))); // inside it
}

TEST_F(FrameRendererTest, ParticlesAreSquarePointsOfTheirColour)
{
    auto* particles = GameObject::Create("Steam")->AddComponent<ParticleSystem>();
    // Without speed the three particles stay where they were emitted, on top of each other at the
    // centre. At size 1 the square is 16 pixels wide, which leaves y = 100 outside it.
    particles->main().startSpeed = 0;
    particles->main().startSize = 1;
    particles->main().startColor = Color::magenta();
    // With this and the emission switched off, the particles come from Emit alone, and none appear
    // after Clear.
    particles->main().playOnAwake = false;
    particles->emission().enabled = false;
    particles->Emit(3);
    const display::RenderTarget& frame = Frame();
    EXPECT_EQ(frame.PixelAtScreenPoint(60, 80), Color32(255, 0, 255, 255));
    EXPECT_TRUE(IsBackground(frame.PixelAtScreenPoint(60, 100)));
    particles->Clear();
    EXPECT_TRUE(IsBackground(Frame().PixelAtScreenPoint(60, 80)));
}

TEST_F(FrameRendererTest, LinesAndTransparentSurfacesBlend)
{
    GameObject* go = GameObject::Create("Line");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{-3, -4, 0}, {3, -4, 0}});
    line->SetWidthMultiplier(0.5f);
    line->SetStartColor(Color::yellow());
    line->SetEndColor(Color::yellow());
    line->SetSharedMaterial(std::make_shared<Material>());
    // Half transparent, so its pixels must hold both its own red and the blue behind it.
    Box("Glass", {0, 2, 0}, {2, 2, 2}, Color(1, 0, 0, 0.5f));
    const display::RenderTarget& frame = Frame();
    // The line lies 4 units, 64 pixels, below the centre; the glass lies 2 units, 32 pixels, above
    // it.
    const Color32 onLine = frame.PixelAtScreenPoint(60, 80 - 64);
    EXPECT_GT(onLine.r, 200);
    EXPECT_GT(onLine.g, 200);
    const Color32 glass = frame.PixelAtScreenPoint(60, 80 + 32);
    // The two bounds work together: an opaque box would fail the one for blue, and a box not drawn
    // at all the one for red.
    EXPECT_GT(glass.r, 30);
    EXPECT_GT(glass.b, 100); // the background shows through
}

TEST_F(FrameRendererTest, CanvasGroupsDimAndScrollViewportsClip)
{
    // A black ground makes the sums simple: white at half alpha gives 128, and what is clipped
    // stays 0.
    Element("Back", 0, 0, kWidth, 60)->gameObject()->AddComponent<Image>()->SetColor(Color::black());
    RectTransform* group = Element("Group", 0, 0, 60, 60);
    // The alpha sits on the parent while the white image is its child, so the test shows that a
    // group's alpha reaches the elements below it.
    group->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Element("Dimmed", 0, 0, 60, 60, group->transform())
        ->gameObject()
        ->AddComponent<Image>()
        ->SetColor(Color::white());

    RectTransform* view = Element("View", 60, 0, 30, 60);
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // Runs from x = 60 to 120, but the viewport ends at 90: the point at 75 shows the content and
    // the one at 100 does not.
    RectTransform* content = Element("Content", 0, 0, 60, 60, view->transform());
    content->gameObject()->AddComponent<Image>()->SetColor(Color::white());
    scroll->SetContent(content);

    const display::RenderTarget& frame = Frame();
    const Color32 dimmed = frame.PixelAtScreenPoint(30, 30);
    EXPECT_NEAR(dimmed.r, 128, 2);
    EXPECT_EQ(frame.PixelAtScreenPoint(75, 30), Color32(255, 255, 255, 255));
    EXPECT_EQ(frame.PixelAtScreenPoint(100, 30), Color32(0, 0, 0, 255)); // outside the viewport
}

TEST_F(FrameRendererTest, ImagesShowTheirSpriteAndControlsThatCannotBeUsedAreDimmed)
{
    // Two texels stretched over 60 pixels take 30 each, so x = 10 lies well inside the red one and
    // x = 50 inside the green one.
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color::red());
    texture->SetPixel(1, 0, Color::green());
    auto* picture = Element("Picture", 0, 0, 60, 40)->gameObject()->AddComponent<Image>();
    picture->SetSprite(Sprite::Create(texture, Rect(0, 0, 2, 1)));
    RectTransform* buy = Element("Buy", 60, 0, 60, 40);
    buy->gameObject()->AddComponent<Image>()->SetColor(Color::white());
    // The image on the same object is dimmed through its button; its own colour stays white.
    buy->gameObject()->AddComponent<Button>()->SetInteractable(false);

    const display::RenderTarget& frame = Frame();
    EXPECT_EQ(frame.PixelAtScreenPoint(10, 20), Color32(255, 0, 0, 255));
    EXPECT_EQ(frame.PixelAtScreenPoint(50, 20), Color32(0, 255, 0, 255));
    // Half of 0.78 white over the blue background.
    const Color32 dimmed = frame.PixelAtScreenPoint(90, 20);
    // 0.78 of 255 is about 200, and half of that is 100. Blue gets the same 100 and half of the
    // background's 255, together 227.
    EXPECT_NEAR(dimmed.r, 100, 2);
    EXPECT_NEAR(dimmed.b, 227, 2);
}

TEST_F(FrameRendererTest, RadialFillCoversItsShareOfTheImage)
{
    auto* image = Element("Dial", 20, 40, 80, 80)->gameObject()->AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillAmount(0.25f);
    const display::RenderTarget& frame = Frame();
    int covered = 0;
    for (int y = 40; y < 120; ++y)
        for (int x = 20; x < 100; ++x)
            if (!IsBackground(frame.PixelAtScreenPoint(x, y))) ++covered;
    // A quarter of the 6400 pixels is 1600, with a tenth of that, 160, as tolerance. Which quarter
    // is covered is not checked.
    EXPECT_NEAR(covered, 80 * 80 / 4, 80 * 80 / 40);
}

TEST_F(FrameRendererTest, BrokenInputIsSkippedNotDrawn)
{
    // NaN placement, a mesh without vertices, a canvas without area.
    Box("Lost", {std::numeric_limits<float>::quiet_NaN(), 0, 0}, {1, 1, 1}, Color::red());
    // Replaces the cube that Box has given it with a mesh that has nothing in it.
    Box("Empty", {0, 0, 0}, {1, 1, 1}, Color::red())
        ->gameObject()
        ->GetComponent<MeshFilter>()
        ->SetSharedMesh(std::make_shared<Mesh>());
    Box("Infinite", {0, 0, 0}, {std::numeric_limits<float>::infinity(), 1, 1}, Color::red());
    Overlay()->rectTransform()->SetSizeDelta({0, 0});
    // A screen without width must get through both a step and a render without an exception.
    Screen::SetResolution(0, kHeight);
    EXPECT_NO_THROW(Step());
    EXPECT_NO_THROW(renderer.Render());
    // The size is put back, but the broken objects are still in the scene for the frame that is
    // checked.
    Screen::SetResolution(kWidth, kHeight);
    const display::RenderTarget& frame = Frame();
    // Every seventh pixel is enough: a box one unit wide covers 16 pixels and cannot fall between
    // the samples.
    for (int y = 0; y < kHeight; y += 7)
        for (int x = 0; x < kWidth; x += 7)
            ASSERT_TRUE(IsBackground(frame.PixelAtScreenPoint(x, y))) << x << "," << y;
}

TEST_F(FrameRendererTest, ScreenshotIsAPngOfTheFrame)
{
    Box("Red box", {0, 0, 0}, {2, 2, 2}, Color::red());
    Step();
    testsupport::TempDir dir{"tazzaroll-shot"};
    const auto file = dir.path() / "shot.png";
    // No render comes before this call: SaveScreenshot draws the frame itself, and the renderer's
    // target holds the same picture afterwards.
    ASSERT_TRUE(renderer.SaveScreenshot(file));
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Starts at 1 x 1; LoadImage gives it the size found in the file.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(bytes));
    EXPECT_EQ(decoded.width(), kWidth);
    EXPECT_EQ(decoded.height(), kHeight);
    // Texture rows run from the bottom, as screen points do.
    EXPECT_EQ(Color32(decoded.GetPixel(60, 80)), renderer.target().PixelAtScreenPoint(60, 80));
    EXPECT_EQ(Color32(decoded.GetPixel(5, 5)), Color32(0, 0, 255, 255));

    // A directory that does not exist makes the save return false; it is not created on the way.
    EXPECT_FALSE(renderer.SaveScreenshot(dir.path() / "missing" / "shot.png"));
}

TEST_F(FrameRendererTest, TextsThatOverflowTheCachesStillDraw)
{
    // More distinct words than the text caches hold, in one label and then in the next frame.
    std::string words;
    for (int i = 0; i < 5000; ++i)
        words += "w" + std::to_string(i) + " ";
    auto* text = Element("Wall", 0, 0, kWidth, kHeight)->gameObject()->AddComponent<Text>();
    text->SetText(words);
    text->SetFontSize(8);
    text->SetColor(Color::white());
    EXPECT_GT(BrightPixels(Frame(), 0, 0, kWidth, kHeight), 100);
    // The letter in front changes only the first word, to Ww0. The second frame thus asks again
    // for nearly all the words, after the first has already filled the caches past their limit.
    text->SetText("W" + words);
    EXPECT_GT(BrightPixels(Frame(), 0, 0, kWidth, kHeight), 100);
}

TEST(RichTextTest, SizesColoursAndBreaksBecomeSpans)
{
    const Color white = Color::white();
    // The base size 20 at scale 2 gives 40, and 70% of that is 28. A break makes no span of its
    // own but sets a flag on the span after it.
    auto spans = display::ParseRichText("+2<br><size=70%>/order", true, 20, 2, white);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].text, "+2");
    EXPECT_FLOAT_EQ(spans[0].size, 40);
    EXPECT_EQ(spans[1].text, "/order");
    EXPECT_TRUE(spans[1].lineBreak);
    EXPECT_FLOAT_EQ(spans[1].size, 28);

    // The newline acts like a break tag. An absolute size replaces the base size, and the closing
    // tag brings back 20 for the text after it.
    spans = display::ParseRichText("a <color=cyan>b</color>\nc<size=10>d</size><x>", true, 20, 1, white);
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[1].text, "b");
    EXPECT_EQ(Color32(spans[1].color), Color32(0, 255, 255, 255));
    EXPECT_EQ(spans[2].text, "c");
    EXPECT_TRUE(spans[2].lineBreak);
    EXPECT_FLOAT_EQ(spans[3].size, 10);
    EXPECT_EQ(spans[4].text, "<x>"); // not a tag of ours: literal
    EXPECT_FLOAT_EQ(spans[4].size, 20);

    // With rich text switched off, the tags stay in the text and the whole string is one span.
    spans = display::ParseRichText("<b>x</b>", false, 20, 1, white);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "<b>x</b>");
}

} // namespace

namespace
{
TEST(RasterTest, SpanBlendMatchesThePixelBlend)
{
    // Odd lengths reach the span's tail as well as its groups of four.
    std::vector<uint32_t> span(11), single(11);
    for (uint32_t alpha : {1u, 77u, 128u, 254u})
        for (uint32_t color : {0x00000000u, 0xff123456u, 0x80fedcbau, 0xffffffffu})
        {
            // The blends write in place, so both buffers are filled afresh for each pair. The
            // unsigned product wraps around and gives eleven different pixels, which puts many
            // channel values through the rounding.
            for (size_t i = 0; i < span.size(); ++i)
                span[i] = single[i] = 0x9e3779b9u * static_cast<uint32_t>(i + 1);
            // Eleven pixels are two groups of four and a tail of three.
            display::raster::BlendSpan(span.data(), static_cast<int>(span.size()), color, alpha);
            for (uint32_t& p : single)
                display::raster::Blend(p, color, alpha);
            EXPECT_EQ(span, single) << alpha << " " << color;
        }
}
} // namespace
