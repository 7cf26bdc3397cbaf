#include "engine/display/RenderTarget.h"

#include <cmath>

namespace engine::display
{

void RenderTarget::Resize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    m_color.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xff000000u);
    m_depth.assign(m_color.size(), 1.0f);
}

void RenderTarget::Clear(uint32_t color, const PixelRect& area)
{
    const PixelRect r = area.Intersect(bounds());
    for (int y = r.y0; y < r.y1; ++y)
        std::fill_n(m_color.data() + static_cast<size_t>(y) * m_width + r.x0, r.x1 - r.x0, color);
}

void RenderTarget::ClearDepth(const PixelRect& area)
{
    const PixelRect r = area.Intersect(bounds());
    for (int y = r.y0; y < r.y1; ++y)
        std::fill_n(m_depth.data() + static_cast<size_t>(y) * m_width + r.x0, r.x1 - r.x0, 1.0f);
}

Color32 RenderTarget::PixelAtScreenPoint(int x, int y) const
{
    x = std::clamp(x, 0, m_width - 1);
    const int row = std::clamp(m_height - 1 - y, 0, m_height - 1);
    const uint32_t p = m_color[static_cast<size_t>(row) * m_width + x];
    return Color32(static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p >> 16),
                   static_cast<uint8_t>(p >> 24));
}

namespace raster
{

void Blend(uint32_t& dst, uint32_t src, uint32_t alpha)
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

void Triangle(RenderTarget& target, const PixelRect& clipArea, const ScreenVertex& a, const ScreenVertex& b,
              const ScreenVertex& c, uint32_t color, bool writeDepth)
{
    const PixelRect clip = clipArea.Intersect(target.bounds());
    if (clip.empty()) return;
    // Depth as a plane over the screen: z = z0 + dzdx (x - x0) + dzdy (y - y0).
    const float e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - a.x, e2y = c.y - a.y;
    const float det = e1x * e2y - e2x * e1y;
    if (!(std::fabs(det) > 1e-12f)) return;
    const float dz1 = b.z - a.z, dz2 = c.z - a.z;
    const float dzdx = (dz1 * e2y - dz2 * e1y) / det;
    const float dzdy = (dz2 * e1x - dz1 * e2x) / det;

    const ScreenVertex* v[3] = {&a, &b, &c};
    std::sort(v, v + 3, [](const ScreenVertex* p, const ScreenVertex* q) { return p->y < q->y; });
    const ScreenVertex &top = *v[0], &mid = *v[1], &bottom = *v[2];
    const int yStart = std::max(clip.y0, static_cast<int>(std::ceil(top.y - 0.5f)));
    const int yEnd = std::min(clip.y1, static_cast<int>(std::ceil(bottom.y - 0.5f)));
    const uint32_t alpha = color >> 24;
    const bool opaque = alpha >= 255;
    const int width = target.width();
    uint32_t* pixels = target.pixels();
    float* depth = target.depth();

    auto edgeX = [](const ScreenVertex& p, const ScreenVertex& q, float y)
    {
        const float dy = q.y - p.y;
        return dy == 0.0f ? p.x : p.x + (q.x - p.x) * (y - p.y) / dy;
    };
    for (int y = yStart; y < yEnd; ++y)
    {
        const float py = static_cast<float>(y) + 0.5f;
        float xl = edgeX(top, bottom, py);
        float xr = py < mid.y ? edgeX(top, mid, py) : edgeX(mid, bottom, py);
        if (xl > xr) std::swap(xl, xr);
        const int x0 = std::max(clip.x0, static_cast<int>(std::ceil(xl - 0.5f)));
        const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(xr - 0.5f)));
        if (x0 >= x1) continue;
        const size_t row = static_cast<size_t>(y) * width;
        float z = a.z + dzdx * (static_cast<float>(x0) + 0.5f - a.x) + dzdy * (py - a.y);
        for (int x = x0; x < x1; ++x, z += dzdx)
        {
            float& d = depth[row + x];
            if (!(z <= d)) continue;
            if (writeDepth) d = z;
            if (opaque)
                pixels[row + x] = color;
            else
                Blend(pixels[row + x], color, alpha);
        }
    }
}

void Rect(RenderTarget& target, const PixelRect& clipArea, float fx0, float fy0, float fx1, float fy1,
          uint32_t color)
{
    const PixelRect clip = clipArea.Intersect(target.bounds());
    if (!(fx1 > fx0) || !(fy1 > fy0)) return;
    const PixelRect r =
        PixelRect{static_cast<int>(std::ceil(fx0 - 0.5f)), static_cast<int>(std::ceil(fy0 - 0.5f)),
                  static_cast<int>(std::ceil(fx1 - 0.5f)), static_cast<int>(std::ceil(fy1 - 0.5f))}
            .Intersect(clip);
    const uint32_t alpha = color >> 24;
    if (r.empty() || alpha == 0) return;
    uint32_t* pixels = target.pixels();
    for (int y = r.y0; y < r.y1; ++y)
    {
        uint32_t* row = pixels + static_cast<size_t>(y) * target.width();
        if (alpha >= 255)
            std::fill(row + r.x0, row + r.x1, color);
        else
            for (int x = r.x0; x < r.x1; ++x)
                Blend(row[x], color, alpha);
    }
}

void Mask(RenderTarget& target, const PixelRect& clipArea, int x, int y, const uint8_t* coverage, int width,
          int height, uint32_t color)
{
    const PixelRect r = PixelRect{x, y, x + width, y + height}.Intersect(clipArea.Intersect(target.bounds()));
    const uint32_t alpha = color >> 24;
    if (r.empty() || alpha == 0) return;
    uint32_t* pixels = target.pixels();
    for (int py = r.y0; py < r.y1; ++py)
    {
        uint32_t* row = pixels + static_cast<size_t>(py) * target.width();
        const uint8_t* src = coverage + static_cast<size_t>(py - y) * width - x;
        for (int px = r.x0; px < r.x1; ++px)
            if (const uint32_t cov = src[px]) Blend(row[px], color, (cov * alpha + 127) / 255);
    }
}

} // namespace raster
} // namespace engine::display
