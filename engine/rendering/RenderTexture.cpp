/*
 * Keeps a colour buffer and one process-wide active target, from which ReadPixels copies a clipped
 * rectangle into a texture.
 */
#include "engine/rendering/RenderTexture.h"

#include "engine/core/Engine.h"
#include "engine/rendering/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
// Not owned: a target must be deactivated before it is destroyed.
RenderTexture* s_active = nullptr;
const bool s_resetRegistered = (Engine::AddResetHook([] { s_active = nullptr; }), true);
} // namespace

// Sizes below 1 become 1. The buffer size uses the clamped members, which are declared, and so
// initialised, before m_pixels.
RenderTexture::RenderTexture(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), Color::clear())
{
}

RenderTexture* RenderTexture::active()
{
    return s_active;
}

void RenderTexture::SetActive(RenderTexture* target)
{
    s_active = target;
}

void RenderTexture::ReadPixels(Texture2D& destination, const Rect& source, int destX, int destY)
{
    const RenderTexture* from = s_active;
    if (!from) return;
    // Floor, unlike a cast alone, takes -0.5 to -1 instead of 0.
    const int x0 = static_cast<int>(std::floor(source.x));
    const int y0 = static_cast<int>(std::floor(source.y));
    const int w = static_cast<int>(std::floor(source.width));
    const int h = static_cast<int>(std::floor(source.height));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int sx = x0 + x, sy = y0 + y, dx = destX + x, dy = destY + y;
            // Skipped pixels do not shift the rest: with source.x = -2 and destX = 0, the first
            // pixel copied goes from column 0 to column 2.
            if (sx < 0 || sy < 0 || sx >= from->m_width || sy >= from->m_height) continue;
            if (dx < 0 || dy < 0 || dx >= destination.width() || dy >= destination.height()) continue;
            destination.SetPixel(dx, dy, from->m_pixels[static_cast<std::size_t>(sy) * from->m_width + sx]);
        }
}

} // namespace engine
