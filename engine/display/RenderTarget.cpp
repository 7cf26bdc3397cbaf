/*
 * Holds the colour of a whole frame and the depth of one band of rows, and fills triangles,
 * rectangles and coverage masks into them. Each raster function first cuts its shape down to the
 * clip and the target, then works row by row on the raw pixels. Triangle is the one that uses
 * depth, so it is further limited to the current band, which BeginBand must have set. Rect and the
 * two mask functions ignore depth and report their area through NoteDrawnOver, so that the drawer
 * of the 3-D view knows which columns to restore.
 */
#include "engine/display/RenderTarget.h"

#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::display
{

void RenderTarget::Resize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    // An unchanged size keeps the pixels, the depth and the drawn-over marks, so calling this
    // every frame costs nothing.
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    // Padded by a group of four, which the rasteriser may touch past the last pixel.
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
    m_color.assign(size + kPadding, 0xff000000u);
    // Room for one band only: a target 1000 wide needs 32000 depths whatever its height. 1 is the
    // far plane, so the first triangle at any pixel passes.
    m_depth.assign(static_cast<size_t>(width) * kBandRows + kPadding, 1.0f);
    m_bandTop = 0;
    m_overBegin.assign(static_cast<size_t>(height), 0);
    // Begin 0 and end `width` mark each row as drawn over in full.
    m_overEnd.assign(static_cast<size_t>(height), width);
}

void RenderTarget::NoteDrawnOver(const PixelRect& area)
{
    const PixelRect r = area.Intersect(bounds());
    if (r.empty()) return;
    for (int y = r.y0; y < r.y1; ++y)
    {
        int& begin = m_overBegin[y];
        int& end = m_overEnd[y];
        // An empty row takes the new span as it is. Merging with the stored 0, 0 would pull the
        // start to column 0: a span 50 to 60 would become 0 to 60.
        if (begin >= end)
        {
            begin = r.x0;
            end = r.x1;
            continue;
        }
        // One span is kept per row, so a gap between two areas counts as drawn over: 10 to 20 and
        // 50 to 60 become 10 to 60. The span may be too wide but never too narrow.
        begin = std::min(begin, r.x0);
        end = std::max(end, r.x1);
    }
}

void RenderTarget::ForgetDrawnOver(int y0, int y1)
{
    for (int y = std::max(y0, 0); y < std::min(y1, m_height); ++y)
        m_overBegin[y] = m_overEnd[y] = 0;
}

namespace
{
// `count` words from `at` set to `value`, four at a time where the build has SSE2.
void Fill(uint32_t* at, int count, uint32_t value)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at + i), four);
#endif
    for (; i < count; ++i)
        at[i] = value;
}

void Fill(float* at, size_t count, float value)
{
    size_t i = 0;
#if defined(__SSE2__)
    const __m128 four = _mm_set1_ps(value);
    for (; i + 4 <= count; i += 4)
        _mm_storeu_ps(at + i, four);
#endif
    for (; i < count; ++i)
        at[i] = value;
}
} // namespace

void RenderTarget::Clear(uint32_t color, const PixelRect& area)
{
    const PixelRect r = area.Intersect(bounds());
    // When the clipped area has no width the count is zero or negative, and Fill then writes
    // nothing.
    for (int y = r.y0; y < r.y1; ++y)
        Fill(m_color.data() + static_cast<size_t>(y) * m_width + r.x0, r.x1 - r.x0, color);
}

void RenderTarget::ClearDepth(const PixelRect& area)
{
    // The cut to the band comes first, because depthRow is valid for the band's rows only.
    const PixelRect r = BandRows(area.Intersect(bounds()));
    if (r.empty()) return;
    // The band's rows lie one after the other: a clear of whole rows is one run.
    if (r.x0 == 0 && r.x1 == m_width)
    {
        Fill(depthRow(r.y0), static_cast<size_t>(r.y1 - r.y0) * m_width, 1.0f);
        return;
    }
    for (int y = r.y0; y < r.y1; ++y)
        Fill(depthRow(y) + r.x0, static_cast<size_t>(r.x1 - r.x0), 1.0f);
}

Color32 RenderTarget::PixelAtScreenPoint(int x, int y) const
{
    x = std::clamp(x, 0, m_width - 1);
    // Screen point y = 0 is the bottom row, height - 1 in the target.
    const int row = std::clamp(m_height - 1 - y, 0, m_height - 1);
    const uint32_t p = m_color[static_cast<size_t>(row) * m_width + x];
    return Color32(static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p >> 16),
                   static_cast<uint8_t>(p >> 24));
}

namespace raster
{

void BlendSpan(uint32_t* pixels, int count, uint32_t color, uint32_t alpha)
{
    int x = 0;
#if defined(__SSE2__)
    // Two pixels per 16-bit group, with the same rounding as Blend.
    const __m128i zero = _mm_setzero_si128();
    // The source's share and the rounding term are the same for the whole span, so they are
    // computed once. A channel's sum is at most 255 * 255 + 128 = 65153, which fits an unsigned
    // 16-bit lane. Example: 200 over 100 at alpha 128 is 25600 + 12700 + 128 = 38428, and shifting
    // by 8 gives 150.
    const __m128i source =
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero),
                                      _mm_set1_epi16(static_cast<short>(alpha))),
                      _mm_set1_epi16(0x80));
    const __m128i inverse = _mm_set1_epi16(static_cast<short>(255 - alpha));
    // The alpha channel is blended along with the others and then forced to 255, because the
    // target stays opaque.
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; x + 4 <= count; x += 4)
    {
        auto* p = reinterpret_cast<__m128i*>(pixels + x);
        const __m128i d = _mm_loadu_si128(p);
        const __m128i lo =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inverse), source), 8);
        const __m128i hi =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inverse), source), 8);
        _mm_storeu_si128(p, _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    for (; x < count; ++x)
        Blend(pixels[x], color, alpha);
}

// Walks the pixel rows between the top and bottom vertex, finds where each row's centre line
// crosses the long edge and one of the two short ones, and fills between them with a depth test.
// Either winding is accepted; culling back faces is left to the caller.
void Triangle(RenderTarget& target, const PixelRect& clipArea, const ScreenVertex& a, const ScreenVertex& b,
              const ScreenVertex& c, uint32_t color, bool writeDepth)
{
    const PixelRect clip = target.BandRows(clipArea.Intersect(target.bounds()));
    if (clip.empty()) return;
    const ScreenVertex* v[3] = {&a, &b, &c};
    // Three compare-and-swap steps sort the vertices by y. Only the pointers move; the depth plane
    // below still uses a, b and c.
    if (v[1]->y < v[0]->y) std::swap(v[0], v[1]);
    if (v[2]->y < v[1]->y) std::swap(v[1], v[2]);
    if (v[1]->y < v[0]->y) std::swap(v[0], v[1]);
    const ScreenVertex &top = *v[0], &mid = *v[1], &bottom = *v[2];
    const float clipTop = static_cast<float>(clip.y0), clipBottom = static_cast<float>(clip.y1);
    const float clipLeft = static_cast<float>(clip.x0), clipRight = static_cast<float>(clip.x1);
    // The first pixel whose centre lies at or after `p`, for p inside the clip (so positive).
    auto pixel = [](float p) { return static_cast<int>(p + 0.5f); };
    // Clamping before the conversion keeps far-off vertices within the range of int and the value
    // non-negative, which the truncating cast in `pixel` relies on.
    const int yStart = pixel(std::clamp(top.y, clipTop, clipBottom));
    const int yEnd = pixel(std::clamp(bottom.y, clipTop, clipBottom));
    // A triangle binned to a band by its bounds may have no pixel row in it: then no setup.
    if (yStart >= yEnd) return;
    // Depth as a plane over the screen: z = z0 + dzdx (x - x0) + dzdy (y - y0).
    const float e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - a.x, e2y = c.y - a.y;
    // Twice the signed area. A triangle seen edge-on has next to none and would blow up the
    // divisions below; the negated comparison turns away NaN as well.
    const float det = e1x * e2y - e2x * e1y;
    if (!(std::fabs(det) > 1e-12f)) return;
    const float dz1 = b.z - a.z, dz2 = c.z - a.z;
    // Solves the two edge equations for the plane. With a at the origin, b at (10, 0) one unit
    // deeper and c at (0, 10) at a's depth, det is 100, dzdx is 0.1 and dzdy is 0. The sign of det
    // cancels out, so winding has no effect.
    const float dzdx = (dz1 * e2y - dz2 * e1y) / det;
    const float dzdy = (dz2 * e1x - dz1 * e2x) / det;
    const uint32_t alpha = color >> 24;
    const bool opaque = alpha >= 255;
    const int width = target.width();
    uint32_t* pixels = target.pixels();

    // Each edge as x = x0 + slope (y - y0).
    auto slope = [](const ScreenVertex& p, const ScreenVertex& q)
    {
        const float dy = q.y - p.y;
        // A level edge spans no rows, so its slope is unused; 0 merely avoids the division.
        return dy == 0.0f ? 0.0f : (q.x - p.x) / dy;
    };
    const float longSlope = slope(top, bottom), upperSlope = slope(top, mid), lowerSlope = slope(mid, bottom);
#if defined(__SSE2__)
    const __m128 zSlope = _mm_set1_ps(dzdx), four = _mm_set1_ps(4.0f),
                 lanes = _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f);
    const __m128i packed = _mm_set1_epi32(static_cast<int>(color));
#endif
    for (int y = yStart; y < yEnd; ++y)
    {
        const float py = static_cast<float>(y) + 0.5f;
        float xl = top.x + longSlope * (py - top.y);
        float xr = py < mid.y ? top.x + upperSlope * (py - top.y) : mid.x + lowerSlope * (py - mid.y);
        // The middle vertex may lie on either side of the long edge.
        if (xl > xr) std::swap(xl, xr);
        // Spans are half open: edges at 2.3 and 5.6 give x0 = 2 and x1 = 6, so pixels 2 to 5.
        // Neighbours that compute the same edge position neither overlap nor leave a gap there.
        const int x0 = pixel(std::clamp(xl, clipLeft, clipRight));
        const int x1 = pixel(std::clamp(xr, clipLeft, clipRight));
        if (x0 >= x1) continue;
        const size_t row = static_cast<size_t>(y) * width;
        uint32_t* rowPixels = pixels + row;
        float* rowDepth = target.depthRow(y);
        const float z0 = a.z + dzdx * (static_cast<float>(x0) + 0.5f - a.x) + dzdy * (py - a.y);
        if (opaque && writeDepth)
        {
#if defined(__SSE2__)
            // Four pixels at a time; the target's rows are padded, so the last group may run
            // past the span (those lanes keep their pixels).
            const __m128 zStart = _mm_set1_ps(z0), count = _mm_set1_ps(static_cast<float>(x1 - x0));
            __m128 offset = lanes;
            for (int x = x0; x < x1; x += 4)
            {
                const __m128 z = _mm_add_ps(zStart, _mm_mul_ps(zSlope, offset));
                const __m128 d = _mm_loadu_ps(rowDepth + x);
                // A lane is drawn when it is nearer than, or as near as, the stored depth and
                // still inside the span. Equal depths pass, so of two coplanar triangles the later
                // one shows.
                const __m128 pass = _mm_and_ps(_mm_cmple_ps(z, d), _mm_cmplt_ps(offset, count));
                offset = _mm_add_ps(offset, four);
                if (_mm_movemask_ps(pass) == 0) continue;
                // Lanes that failed get their old depth back, which matters because the group may
                // reach into the next row.
                _mm_storeu_ps(rowDepth + x, _mm_or_ps(_mm_and_ps(pass, z), _mm_andnot_ps(pass, d)));
                auto* p = reinterpret_cast<__m128i*>(rowPixels + x);
                const __m128i mask = _mm_castps_si128(pass);
                _mm_storeu_si128(
                    p, _mm_or_si128(_mm_and_si128(mask, packed), _mm_andnot_si128(mask, _mm_loadu_si128(p))));
            }
            continue;
#endif
        }
        // Taken for see-through triangles and those that leave depth alone, and for all triangles
        // in a build without SSE2.
        for (int x = x0; x < x1; ++x)
        {
            const float z = z0 + dzdx * static_cast<float>(x - x0);
            if (!(z <= rowDepth[x])) continue;
            if (writeDepth) rowDepth[x] = z;
            if (opaque)
                rowPixels[x] = color;
            else
                Blend(rowPixels[x], color, alpha);
        }
    }
}

void Rect(RenderTarget& target, const PixelRect& clipArea, float fx0, float fy0, float fx1, float fy1,
          uint32_t color)
{
    const PixelRect clip = clipArea.Intersect(target.bounds());
    if (!(fx1 > fx0) || !(fy1 > fy0)) return;
    // Ceil picks the first pixel centre at or after an edge: 1.2 to 3.6 gives 1 and 4, so pixels
    // 1, 2 and 3. These coordinates are not clipped yet and may be negative, where the truncating
    // cast used in Triangle would round the wrong way.
    const PixelRect r =
        PixelRect{static_cast<int>(std::ceil(fx0 - 0.5f)), static_cast<int>(std::ceil(fy0 - 0.5f)),
                  static_cast<int>(std::ceil(fx1 - 0.5f)), static_cast<int>(std::ceil(fy1 - 0.5f))}
            .Intersect(clip);
    const uint32_t alpha = color >> 24;
    if (r.empty() || alpha == 0) return;
    target.NoteDrawnOver(r);
    uint32_t* pixels = target.pixels();
    for (int y = r.y0; y < r.y1; ++y)
    {
        uint32_t* row = pixels + static_cast<size_t>(y) * target.width();
        if (alpha >= 255)
            Fill(row + r.x0, r.x1 - r.x0, color);
        else
            BlendSpan(row + r.x0, r.x1 - r.x0, color, alpha);
    }
}

void Mask(RenderTarget& target, const PixelRect& clipArea, int x, int y, const uint8_t* coverage, int width,
          int height, uint32_t color)
{
    const PixelRect r = PixelRect{x, y, x + width, y + height}.Intersect(clipArea.Intersect(target.bounds()));
    const uint32_t alpha = color >> 24;
    if (r.empty() || alpha == 0) return;
    target.NoteDrawnOver(r);
    uint32_t* pixels = target.pixels();
    for (int py = r.y0; py < r.y1; ++py)
    {
        uint32_t* row = pixels + static_cast<size_t>(py) * target.width();
        // Offset by -x so that src can be indexed with the target's own column px.
        const uint8_t* src = coverage + static_cast<size_t>(py - y) * width - x;
        // Coverage and alpha multiply, rounded to the nearest: 128 of 255 at alpha 128 gives
        // (16384 + 127) / 255 = 64.
        for (int px = r.x0; px < r.x1; ++px)
            if (const uint32_t cov = src[px]) Blend(row[px], color, (cov * alpha + 127) / 255);
    }
}

// Works backwards: it bounds the turned rectangle by its four corners, then maps each pixel of
// that box back into the coverage and samples there, so that a turned glyph has no holes.
void TurnedMask(RenderTarget& target, const PixelRect& clipArea, float x, float y, const uint8_t* coverage,
                int width, int height, uint32_t color, const TurnedFrame& f)
{
    const uint32_t alpha = color >> 24;
    if (alpha == 0 || width <= 0 || height <= 0) return;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const float cornerX : {x, x + w})
        for (const float cornerY : {y, y + h})
        {
            const float px = f.centreX + cornerX * f.rightX + cornerY * f.downX;
            const float py = f.centreY + cornerX * f.rightY + cornerY * f.downY;
            x0 = std::min(x0, px);
            x1 = std::max(x1, px);
            y0 = std::min(y0, py);
            y1 = std::max(y1, py);
        }
    // Converting an infinite or NaN float to int is undefined, so such a frame draws nothing.
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return;
    const PixelRect r = PixelRect{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                                  static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))}
                            .Intersect(clipArea.Intersect(target.bounds()));
    if (r.empty()) return;
    target.NoteDrawnOver(r);
    auto at = [&](int cx, int cy) -> uint32_t
    {
        return cx < 0 || cy < 0 || cx >= width || cy >= height
                   ? 0
                   : coverage[static_cast<size_t>(cy) * width + cx];
    };
    uint32_t* pixels = target.pixels();
    for (int py = r.y0; py < r.y1; ++py)
    {
        uint32_t* row = pixels + static_cast<size_t>(py) * target.width();
        for (int px = r.x0; px < r.x1; ++px)
        {
            // The pixel centre in the frame, then in the coverage's texels (centres at +0.5).
            const float dx = static_cast<float>(px) + 0.5f - f.centreX,
                        dy = static_cast<float>(py) + 0.5f - f.centreY;
            // The axes are unit vectors at right angles, so two dot products undo the turn.
            const float u = dx * f.rightX + dy * f.rightY - x - 0.5f,
                        v = dx * f.downX + dy * f.downY - y - 0.5f;
            // Up to one texel outside is let through, because there the sample still blends an
            // edge texel with zero, which softens the border.
            if (!(u > -1 && v > -1 && u < w && v < h)) continue;
            const float fu = std::floor(u), fv = std::floor(v);
            const int iu = static_cast<int>(fu), iv = static_cast<int>(fv);
            const float au = u - fu, av = v - fv;
            // Weighted mean of four texels, with those outside counting as 0. At u = -0.25, iu is
            // -1 and au is 0.75, so column 0 counts for three quarters.
            const float cov =
                (static_cast<float>(at(iu, iv)) * (1 - au) + static_cast<float>(at(iu + 1, iv)) * au) *
                    (1 - av) +
                (static_cast<float>(at(iu, iv + 1)) * (1 - au) +
                 static_cast<float>(at(iu + 1, iv + 1)) * au) *
                    av;
            const uint32_t c = static_cast<uint32_t>(cov + 0.5f);
            if (c) Blend(row[px], color, (c * alpha + 127) / 255);
        }
    }
}

} // namespace raster
} // namespace engine::display
