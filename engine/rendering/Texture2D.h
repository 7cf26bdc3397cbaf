#pragma once

#include "engine/math/Color.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

enum class TextureFormat
{
    Alpha8,
    RGB24,
    RGBA32,
    ARGB32,
};

// A picture held in memory, one RGBA byte quad per pixel; row 0 is the bottom row and
// pixel (0, 0) the bottom-left corner. Nothing is uploaded anywhere: Apply only counts.
class Texture2D
{
public:
    // Larger images are refused rather than allocated.
    static constexpr int kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = int64_t{1} << 26;

    // Sizes below 1 (or over the limits) give a 1 x 1 texture, with a warning.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    TextureFormat format() const { return m_format; }
    bool mipChain() const { return m_mipChain; }
    bool isReadable() const { return m_readable; }

    // Coordinates outside the texture are clamped to its edge. An unreadable texture
    // answers clear black with a warning.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    std::vector<Color32> GetPixels32() const;
    std::vector<Color> GetPixels() const;
    // Exactly width x height pixels, bottom row first; anything else is refused.
    bool SetPixels32(const std::vector<Color32>& pixels);
    bool SetPixels(const std::vector<Color>& pixels);

    // Hands the pixels to the (absent) GPU; with makeNoLongerReadable they can no longer
    // be read or written.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int applyCount() const { return m_applyCount; }

    // New size, cleared to transparent black.
    bool Reinitialize(int width, int height);

    // Decodes PNG or JPEG bytes into this texture, which takes the image's size and the
    // format RGBA32 (PNG) or RGB24 (JPEG). Bytes that do not decode are refused with a
    // warning and leave the texture as it was.
    bool LoadImage(const std::vector<uint8_t>& data, bool markNonReadable = false);
    bool LoadImage(const uint8_t* data, size_t size, bool markNonReadable = false);

private:
    bool Readable(const char* what) const;
    Color32 Stored(const Color32& c) const;

    std::string m_name;
    int m_width = 1;
    int m_height = 1;
    TextureFormat m_format;
    bool m_mipChain;
    bool m_readable = true;
    int m_applyCount = 0;
    std::vector<Color32> m_pixels;
};

} // namespace engine
