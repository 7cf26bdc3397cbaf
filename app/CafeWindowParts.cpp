/*
 * Builds the shared pieces of the café's windows: scaled canvases, dimmed windows with a panel,
 * and sprites painted in code. PictureSprite asks PicturePixel for the colour of every pixel, and
 * most shapes there are written as a distance to their edge, positive inside, which becomes a
 * smooth alpha. Nothing is cached, so each sprite call paints a new texture and callers should
 * keep the result.
 */
#include "app/CafeWindowParts.h"

#include "app/CafePalette.h"
#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace tazzaroll::app::WindowParts
{
namespace
{
namespace Parts = VTCore::PopupTemplateParts;
using engine::Vector2;

} // namespace

engine::Canvas* WindowCanvas(const char* name, engine::Transform* parent, int sortingOrder)
{
    auto* canvas = engine::RectTransform::Create(name, parent)->gameObject()->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(SceneUi::REFERENCE_RESOLUTION);
    // The whole phone layout shows on every screen shape.
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    return canvas;
}

// A few pixels are enough, since every one has the same colour and stretching shows no difference.
// The result is null if the sprite can't be created.
std::shared_ptr<const engine::Sprite> ColourSprite(const std::string& name, engine::Color colour)
{
    constexpr int SIZE = 4;
    auto texture = std::make_shared<engine::Texture2D>(SIZE, SIZE);
    texture->SetPixels(std::vector<engine::Color>(SIZE * SIZE, colour));
    texture->Apply();
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(
        texture, engine::Rect(0.f, 0.f, static_cast<float>(SIZE), static_cast<float>(SIZE)));
    if (sprite) sprite->SetName(name);
    return sprite;
}

namespace
{
// A factor below 1 darkens and one above 1 lightens, with each channel stopping at 1: 0.9 times
// 1.35 gives 1, not 1.215. Alpha is left alone.
engine::Color Shade(engine::Color colour, float factor)
{
    return engine::Color(std::min(colour.r * factor, 1.f), std::min(colour.g * factor, 1.f),
                         std::min(colour.b * factor, 1.f), colour.a);
}

// The colour of the picture at (x, y), both -0.5..0.5 with y up; clear outside it.
engine::Color PicturePixel(Picture picture, engine::Color colour, float x, float y, float pixel)
{
    const engine::Color clear(0.f, 0.f, 0.f, 0.f);
    // Coverage of an edge at signed distance d (inside positive), smoothed over a pixel.
    const auto cover = [pixel](float d) { return std::clamp(d / pixel + 0.5f, 0.f, 1.f); };
    // Multiplies the alpha instead of replacing it, so a half-transparent colour stays so inside
    // the shape.
    const auto with = [](engine::Color c, float alpha)
    {
        c.a *= alpha;
        return c;
    };
    const float r = std::sqrt(x * x + y * y);
    switch (picture)
    {
    case Picture::Disc:
        // On the rim, at r = 0.48, the coverage is one half, and it reaches 0 or 1 half a pixel to
        // either side. The radius stops short of 0.5 to leave room for that fade.
        return with(colour, cover(0.48f - r));
    case Picture::CoffeeCoin:
    {
        engine::Color c = colour;
        if (r > 0.36f && r < 0.42f) c = Shade(colour, 0.7f);
        // A bean, tilted, with its slit.
        const float u = x * 0.87f - y * 0.5f, v = x * 0.5f + y * 0.87f;
        // u and v are the axes turned by 30 degrees, so the bean is an ellipse 0.14 by 0.22
        // leaning right. The sine bends the lighter slit along its length.
        if ((u * u) / (0.14f * 0.14f) + (v * v) / (0.22f * 0.22f) <= 1.f)
            c = std::fabs(u - 0.03f * std::sin(v * 18.f)) < 0.025f ? Shade(colour, 1.3f)
                                                                   : Shade(colour, 0.55f);
        return with(c, cover(0.48f - r));
    }
    case Picture::Cash:
    {
        // Distances inward from the note's sides, negative outside. The smaller one is the
        // distance to the nearest edge, which also gives the darker border 0.05 wide.
        const float dx = 0.46f - std::fabs(x), dy = 0.28f - std::fabs(y);
        if (dx < 0.f || dy < 0.f) return with(colour, cover(std::min(dx, dy)));
        if (std::min(dx, dy) < 0.05f) return Shade(colour, 0.7f);
        if (r < 0.15f) return r > 0.11f ? Shade(colour, 0.7f) : Shade(colour, 1.35f);
        return colour;
    }
    case Picture::AdPass:
    {
        const float dx = 0.46f - std::fabs(x), dy = 0.26f - std::fabs(y);
        // Distance outside a circle of radius 0.1 centred on the middle of the left or right edge;
        // fabs folds both sides into one. Taking the minimum with the edges cuts the two bites out
        // of the ticket.
        const float notch = std::sqrt((std::fabs(x) - 0.46f) * (std::fabs(x) - 0.46f) + y * y) - 0.1f;
        const float inside = std::min(std::min(dx, dy), notch);
        if (inside < 0.f) return with(colour, cover(inside));
        // The perforation, and a play sign on the larger part.
        if (std::fabs(x - 0.2f) < 0.015f && std::fmod(y + 1.f, 0.08f) < 0.04f) return Shade(colour, 1.4f);
        const float px = x + 0.12f;
        if (px > -0.08f && px < 0.1f && std::fabs(y) < (0.1f - px) * 0.6f) return engine::Color::white();
        return colour;
    }
    case Picture::Video:
    {
        // A rounded rectangle, wider than tall, by its distance from the inner rectangle.
        constexpr float HALF_WIDTH = 0.46f, HALF_HEIGHT = 0.34f, CORNER = 0.12f;
        const float qx = std::fabs(x) - (HALF_WIDTH - CORNER), qy = std::fabs(y) - (HALF_HEIGHT - CORNER);
        // The first term measures round the corners, the second is negative inside the inner
        // rectangle. At the centre qx is -0.34 and qy -0.22, so this is -0.22 and `inside` is
        // 0.34, the half height.
        const float outside =
            std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f);
        const float inside = CORNER - outside;
        if (inside < 0.f) return with(colour, cover(inside));
        // The play sign: a triangle pointing right, a little right of the middle for its weight.
        const float px = x - 0.04f;
        // The smallest distance to the triangle's three sides, with fabs(y) covering both slanted
        // ones. They meet at px = 0.17, and the left side is at px = -0.13.
        const float sign = std::min(px + 0.13f, (0.17f - px) * 0.5f - std::fabs(y) * 0.87f);
        const engine::Color base = inside < 0.05f ? Shade(colour, 0.7f) : colour;
        const float white = cover(sign);
        // Blends towards white instead of changing the alpha, so the sign's edge is smooth without
        // letting the background show through.
        return engine::Color(base.r + (1.f - base.r) * white, base.g + (1.f - base.g) * white,
                             base.b + (1.f - base.b) * white, base.a);
    }
    case Picture::Stamp:
    {
        // Distance from (x, y) to the segment a-b.
        const auto segment = [x, y](float ax, float ay, float bx, float by)
        {
            const float dx = bx - ax, dy = by - ay;
            // The clamp keeps the nearest point on the segment, which rounds the stroke's ends.
            // The two ends must differ, or this divides by zero.
            const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
            return std::hypot(x - ax - t * dx, y - ay - t * dy);
        };
        const float ring = 0.05f - std::fabs(r - 0.41f);
        // Two strokes sharing the point (-0.06, -0.17), so the tick has no gap at its bend. The
        // maximum below joins it with the ring.
        const float tick =
            0.06f - std::min(segment(-0.22f, 0.f, -0.06f, -0.17f), segment(-0.06f, -0.17f, 0.24f, 0.2f));
        return with(colour, cover(std::max(ring, tick)));
    }
    case Picture::HotCup:
    {
        // A mug narrowing to its foot, its rim darker, a ring of a handle on the right.
        const float half = 0.2f + 0.06f * (y + 0.3f) / 0.55f;
        const float body = std::min(std::min(half - std::fabs(x + 0.06f), y + 0.3f), 0.25f - y);
        // A full ring centred at (0.2, -0.02). Its left part is hidden because the body is tested
        // first, and the x test below drops what remains left of 0.14.
        const float handle = 0.045f - std::fabs(std::hypot(x - 0.2f, y + 0.02f) - 0.12f);
        if (body < 0.f) return with(Shade(colour, 0.8f), cover(x > 0.14f ? handle : -1.f));
        return y > 0.19f ? Shade(colour, 0.7f) : with(colour, cover(body));
    }
    case Picture::IceCup:
    {
        // A tall cup widening to its lid, a straw standing out of it.
        const float half = 0.14f + 0.08f * (y + 0.4f) / 0.7f;
        const float body = std::min(std::min(half - std::fabs(x), y + 0.4f), 0.3f - y);
        const float straw = std::min(0.03f - std::fabs(x - 0.06f - (y - 0.3f) * 0.4f), 0.46f - y);
        // The straw's slanted line goes on downwards, and at y = -0.4 it would be at x = -0.22,
        // outside the cup's half width of 0.14. The y test keeps that piece from showing.
        if (body < 0.f) return with(Shade(colour, 0.6f), cover(y > 0.f ? straw : -1.f));
        return y > 0.24f ? Shade(colour, 0.75f) : with(colour, cover(body));
    }
    case Picture::Plate:
    {
        // A plate seen from above at a slant: its rim and the darker well inside.
        const float e = std::sqrt(x * x / (0.46f * 0.46f) + y * y / (0.24f * 0.24f));
        const float well = std::sqrt(x * x / (0.3f * 0.3f) + y * y / (0.15f * 0.15f));
        if (well < 1.f) return Shade(colour, 0.85f);
        // e is a ratio, 1 on the rim, so it is scaled by the short half axis to act as a distance.
        // That is exact straight above and below the centre and approximate elsewhere.
        return with(colour, cover((1.f - e) * 0.24f));
    }
    case Picture::Bowl:
    {
        // A deep bowl: its round lower half under the open rim.
        const float rim = std::sqrt(x * x / (0.44f * 0.44f) + (y - 0.1f) * (y - 0.1f) / (0.12f * 0.12f));
        if (rim < 1.f) return rim < 0.8f ? Shade(colour, 0.6f) : Shade(colour, 1.15f);
        // The factor 1.1 flattens the half circle, so the bowl ends 0.4 below the rim's centre, at
        // y = -0.3.
        const float base = y < 0.1f ? 0.44f - std::hypot(x, (y - 0.1f) * 1.1f) : -1.f;
        return with(colour, cover(base));
    }
    }
    return clear;
}
} // namespace

std::shared_ptr<const engine::Sprite> PictureSprite(const std::string& name, Picture picture,
                                                    engine::Color colour)
{
    // Fine enough for the tip wheel's edge at a phone's size.
    constexpr int SIZE = 128;
    auto texture = std::make_shared<engine::Texture2D>(SIZE, SIZE);
    std::vector<engine::Color> pixels(SIZE * SIZE);
    // Samples pixel centres: column 0 gives about -0.496 and column 127 about 0.496, so the
    // picture stays symmetric. Row 0 is the picture's lowest y.
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            pixels[static_cast<std::size_t>(y) * SIZE + x] =
                PicturePixel(picture, colour, (static_cast<float>(x) + 0.5f) / SIZE - 0.5f,
                             (static_cast<float>(y) + 0.5f) / SIZE - 0.5f, 1.f / SIZE);
    texture->SetPixels(pixels);
    texture->Apply();
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(
        texture, engine::Rect(0.f, 0.f, static_cast<float>(SIZE), static_cast<float>(SIZE)));
    if (sprite) sprite->SetName(name);
    return sprite;
}

DishSprites DishPictures()
{
    // Filled by position, so the order here must follow the members of DishSprites.
    return {PictureSprite("Hot Cup", Picture::HotCup, Palette::kHotCup),
            PictureSprite("Ice Cup", Picture::IceCup, Palette::kIceCup),
            PictureSprite("Plate", Picture::Plate, Palette::kPlate),
            PictureSprite("Bowl", Picture::Bowl, Palette::kBowl)};
}

// Returns the panel, to be filled by the caller, and hands back through `window` the object to
// switch on and off. That object carries the dim, so the dim and the panel show and hide together;
// it starts hidden.
engine::Transform* Window(const char* name, engine::Transform* parent, Vector2 panelSize,
                          engine::GameObject*& window)
{
    window = Parts::Stretch(engine::RectTransform::Create(name, parent))->gameObject();
    window->AddComponent<engine::Image>()->SetColor(Palette::kDim);
    window->SetActive(false);
    return SceneUi::Panel("Panel", window->transform(), panelSize, Vector2(0.f, 0.f), Palette::kCream)
        ->transform();
}

} // namespace tazzaroll::app::WindowParts
