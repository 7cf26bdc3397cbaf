#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <memory>
#include <vector>

namespace engine
{

class Texture2D;

// A texture that cameras draw into; its pixels stay on the "GPU" until read back into a texture.
class RenderTexture
{
public:
    RenderTexture(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Bottom row first, as textures hold them.
    std::vector<Color>& pixels() { return m_pixels; }
    const std::vector<Color>& pixels() const { return m_pixels; }

    // The target that draws and read-backs use; null for the screen.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);
    // Copies `source` (pixels of the active target, bottom-left origin) into `destination` at
    // (destX, destY); what lies outside either is left alone. Nothing is read without a target.
    static void ReadPixels(Texture2D& destination, const Rect& source, int destX, int destY);

private:
    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
};

} // namespace engine
