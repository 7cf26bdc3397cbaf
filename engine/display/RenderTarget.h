#pragma once

#include "engine/math/Color.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::display
{

// A pixel rectangle of a render target, top-left origin, max exclusive.
struct PixelRect
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(const PixelRect& o) const
    {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// Packs a colour as the bytes R, G, B, A in memory order.
inline uint32_t PackColor(const Color& c)
{
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

// Colour and depth of one frame, drawn on the CPU. Row 0 is the top row, as images are
// stored; screen coordinates (origin bottom left) are turned around by the callers.
class RenderTarget
{
public:
    RenderTarget() = default;
    RenderTarget(int width, int height) { Resize(width, height); }

    // Sizes below 1 give a 1 x 1 target.
    void Resize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    PixelRect bounds() const { return {0, 0, m_width, m_height}; }

    uint32_t* pixels() { return m_color.data(); }
    const uint32_t* pixels() const { return m_color.data(); }

    // Depth is kept for one band of rows at a time, the band drawn now: rows `top` to
    // `top + kBandRows`. Depth outside the band is not kept.
    static constexpr int kBandRows = 32;
    void BeginBand(int top) { m_bandTop = top; }
    int bandTop() const { return m_bandTop; }
    // The depth of row `y`, which must lie in the band.
    float* depthRow(int y) { return m_depth.data() + static_cast<size_t>(y - m_bandTop) * m_width; }

    void Clear(uint32_t color, const PixelRect& area);
    // Depth 1 is the far plane; only the band's rows of `area` are cleared.
    void ClearDepth(const PixelRect& area);
    // The band's rows within `area`.
    PixelRect BandRows(const PixelRect& area) const
    {
        return area.Intersect({0, m_bandTop, m_width, m_bandTop + kBandRows});
    }

    // The pixel at a screen point (origin bottom left); clamped to the target.
    Color32 PixelAtScreenPoint(int x, int y) const;

    // What was drawn over the 3-D view (the UI, a clear of the whole frame), row by row: the
    // view's drawer, which keeps the bands that did not change, puts back only these parts of
    // them. A new or resized target counts as drawn over everywhere.
    void NoteDrawnOver(const PixelRect& area);
    // The columns [first, second) of row `y` drawn over; empty when first >= second.
    std::pair<int, int> DrawnOver(int y) const { return {m_overBegin[y], m_overEnd[y]}; }
    // Rows `y0` to `y1` hold the 3-D view again.
    void ForgetDrawnOver(int y0, int y1);

private:
    static constexpr size_t kPadding = 4;
    int m_width = 0;
    int m_height = 0;
    int m_bandTop = 0;
    std::vector<uint32_t> m_color;
    std::vector<float> m_depth;
    std::vector<int> m_overBegin, m_overEnd; // per row
};

// Drawing into a target, clipped to `clip`. Positions are pixels from the top left; a pixel
// is covered when its centre lies inside the shape.
namespace raster
{
struct ScreenVertex
{
    float x, y, z; // z: depth 0 (near) .. 1 (far)
};

// Opaque unless the colour's alpha is below 255; depth-tested against the target, written
// when `writeDepth`.
void Triangle(RenderTarget& target, const PixelRect& clip, const ScreenVertex& a, const ScreenVertex& b,
              const ScreenVertex& c, uint32_t color, bool writeDepth);
// `count` pixels from `pixels` blended with one colour at `alpha` (0..254), as Blend does.
void BlendSpan(uint32_t* pixels, int count, uint32_t color, uint32_t alpha);
// Blended over the target, without depth.
void Rect(RenderTarget& target, const PixelRect& clip, float x0, float y0, float x1, float y1,
          uint32_t color);
// Coverage of 0..255 per pixel, `width` wide, tinted by `color` and blended at (x, y).
void Mask(RenderTarget& target, const PixelRect& clip, int x, int y, const uint8_t* coverage, int width,
          int height, uint32_t color);
// A frame turned about a centre: the target position of its point (x, y) is
// centre + x * right + y * down, with `right` and `down` unit vectors at right angles.
struct TurnedFrame
{
    float centreX, centreY, rightX, rightY, downX, downY;
};
// As Mask, the coverage's top left at (x, y) of the turned frame; sampled bilinearly.
void TurnedMask(RenderTarget& target, const PixelRect& clip, float x, float y, const uint8_t* coverage,
                int width, int height, uint32_t color, const TurnedFrame& frame);
// `src` over `dst` at `alpha` (0..255); the result is opaque.
inline void Blend(uint32_t& dst, uint32_t src, uint32_t alpha)
{
    if (alpha >= 255)
    {
        dst = src | 0xff000000u;
        return;
    }
    if (alpha == 0) return;
    const uint32_t inv = 255 - alpha;
    // Red and blue, then green, each in its own 16-bit lane.
    const uint32_t rb = ((src & 0x00ff00ffu) * alpha + (dst & 0x00ff00ffu) * inv + 0x00800080u) >> 8;
    const uint32_t g = ((src & 0x0000ff00u) * alpha + (dst & 0x0000ff00u) * inv + 0x00008000u) >> 8;
    dst = (rb & 0x00ff00ffu) | (g & 0x0000ff00u) | 0xff000000u;
}
} // namespace raster

} // namespace engine::display
