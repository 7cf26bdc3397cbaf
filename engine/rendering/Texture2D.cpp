/*
 * Keeps a picture as Color32 values in memory and fills it from PNG or JPEG bytes. LoadImage picks
 * a decoder by the leading bytes; both decoders write to a separate Decoded buffer, and the
 * texture changes only after a decode has succeeded. SetPixel and SetPixels32 pass colours through
 * Stored, which reduces them to what the format can hold. Access to the pixels depends on
 * Readable: Apply can end it, and a successful LoadImage restores it.
 */
#include "engine/rendering/Texture2D.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace engine
{
namespace
{
struct Decoded
{
    int width = 0;
    int height = 0;
    int channels = 0;          // 3 or 4
    std::vector<uint8_t> rows; // top row first, as files store them
};

// The sides are 64-bit and checked before the product, which is then at most 16384 x 16384 = 2^28
// and cannot wrap. The area limit of 2^26 is tighter than the two side limits together: 8192 x
// 8192 passes, 16384 x 8192 does not.
bool SizeAllowed(int64_t width, int64_t height)
{
    return width >= 1 && height >= 1 && width <= Texture2D::kMaxSide && height <= Texture2D::kMaxSide &&
           width * height <= Texture2D::kMaxPixels;
}

bool DecodePng(const uint8_t* data, size_t size, Decoded& out, std::string& error)
{
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size))
    {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    // Only the header has been read so far, so an oversized image is refused before memory for its
    // rows is allocated.
    if (!SizeAllowed(image.width, image.height))
    {
        error = "image of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                " is too large";
        png_image_free(&image);
        return false;
    }
    // Asking for RGBA makes libpng convert palette, grey and 16-bit images as well, so the rows
    // always hold four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.channels = 4;
    out.rows.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, top row first, which is the layout LoadImage
    // reads.
    if (!png_image_finish_read(&image, nullptr, out.rows.data(), 0, nullptr))
    {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

struct JpegErrors
{
    // Must stay the first member: libjpeg hands back a pointer to this manager, and OnJpegError
    // casts it to the whole JpegErrors.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    // libjpeg does not expect error_exit to return, so control jumps back to the setjmp in
    // DecodeJpeg. The message is formatted first because the clean-up there destroys `info`.
    std::longjmp(errors->jump, 1);
}

void OnJpegMessage(j_common_ptr, int) {} // warnings of damaged but readable files stay quiet

// Plain C state only between setjmp and longjmp; `out` lives in the caller.
bool DecodeJpeg(const uint8_t* data, size_t size, Decoded& out, std::string& error)
{
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnJpegError;
    errors.manager.emit_message = OnJpegMessage;
    errors.message[0] = '\0';
    // Set before the first libjpeg call that can fail, since OnJpegError jumps here. The first
    // pass gets 0 and goes on; a jump arrives with 1 and takes the failure path.
    if (setjmp(errors.jump))
    {
        jpeg_destroy_decompress(&info);
        error = errors.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!SizeAllowed(info.image_width, info.image_height))
    {
        jpeg_destroy_decompress(&info);
        error = "image too large";
        return false;
    }
    // Has to come after jpeg_read_header, which sets a default output space, and before
    // decompression starts. Grey images are expanded to three channels by it too.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.channels = 3;
    out.rows.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 3u);
    while (info.output_scanline < info.output_height)
    {
        // output_scanline advances as rows are read, so it both places the next row and ends the
        // loop.
        JSAMPROW row =
            out.rows.data() + static_cast<size_t>(info.output_scanline) * static_cast<size_t>(out.width) * 3u;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}
} // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : m_format(format), m_mipChain(mipChain)
{
    if (!SizeAllowed(width, height))
    {
        Log::Warning("Texture2D: cannot make a texture of ", width, " x ", height, "; made 1 x 1");
        width = height = 1;
    }
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32());
}

bool Texture2D::Readable(const char* what) const
{
    if (m_readable) return true;
    Log::Warning("Texture2D '", m_name, "': ", what, " on a texture that is not readable");
    return false;
}

// Channels the format lacks are filled with 255. From (10, 20, 30, 40), RGB24 keeps (10, 20, 30,
// 255) and Alpha8 keeps (255, 255, 255, 40); the other formats keep the colour as it is.
Color32 Texture2D::Stored(const Color32& c) const
{
    switch (m_format)
    {
    case TextureFormat::RGB24:
        return {c.r, c.g, c.b, 255};
    case TextureFormat::Alpha8:
        return {255, 255, 255, c.a};
    default:
        return c;
    }
}

Color Texture2D::GetPixel(int x, int y) const
{
    if (!Readable("GetPixel")) return Color();
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    // Pixels lie row by row from the bottom: in a texture 4 wide, (1, 2) is at index 2 * 4 + 1 =
    // 9.
    return Color(m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)]);
}

void Texture2D::SetPixel(int x, int y, const Color& color)
{
    // Unlike GetPixel, which clamps, a write outside the texture is dropped without a warning.
    if (!Readable("SetPixel") || x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] =
        Stored(Color32(color));
}

std::vector<Color32> Texture2D::GetPixels32() const
{
    if (!Readable("GetPixels32")) return {};
    return m_pixels;
}

std::vector<Color> Texture2D::GetPixels() const
{
    std::vector<Color> out;
    if (!Readable("GetPixels")) return out;
    out.reserve(m_pixels.size());
    for (const auto& p : m_pixels)
        out.emplace_back(p);
    return out;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels)
{
    if (!Readable("SetPixels32")) return false;
    if (pixels.size() != m_pixels.size())
    {
        Log::Warning("Texture2D '", m_name, "': ", pixels.size(), " pixels for a ", m_width, " x ", m_height,
                     " texture; ignored");
        return false;
    }
    for (size_t i = 0; i < pixels.size(); ++i)
        m_pixels[i] = Stored(pixels[i]);
    return true;
}

bool Texture2D::SetPixels(const std::vector<Color>& pixels)
{
    std::vector<Color32> bytes;
    bytes.reserve(pixels.size());
    for (const auto& p : pixels)
        bytes.emplace_back(p);
    // The readable and size checks happen in SetPixels32, so a refused call has already converted
    // its input.
    return SetPixels32(bytes);
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable)
{
    ++m_applyCount;
    if (makeNoLongerReadable)
    {
        // Width, height and format stay valid while the pixel array becomes empty, so any method
        // that indexes m_pixels has to ask Readable first.
        m_readable = false;
        m_pixels.clear();
        m_pixels.shrink_to_fit();
    }
}

bool Texture2D::Reinitialize(int width, int height)
{
    if (!Readable("Reinitialize") || !SizeAllowed(width, height))
    {
        Log::Warning("Texture2D '", m_name, "': cannot resize to ", width, " x ", height);
        return false;
    }
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32());
    return true;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& data, bool markNonReadable)
{
    return LoadImage(data.data(), data.size(), markNonReadable);
}

bool Texture2D::LoadImage(const uint8_t* data, size_t size, bool markNonReadable)
{
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    static constexpr uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};
    Decoded decoded;
    std::string error;
    bool ok = false;
    // The size is compared before memcmp so that data shorter than the signature is not read past
    // its end.
    if (data && size >= sizeof(kPng) && std::memcmp(data, kPng, sizeof(kPng)) == 0)
        ok = DecodePng(data, size, decoded, error);
    else if (data && size >= sizeof(kJpeg) && std::memcmp(data, kJpeg, sizeof(kJpeg)) == 0)
        ok = DecodeJpeg(data, size, decoded, error);
    else
        error = "the data is neither PNG nor JPEG";
    if (!ok)
    {
        Log::Warning("Texture2D '", m_name, "': LoadImage failed: ", error);
        return false;
    }
    m_width = decoded.width;
    m_height = decoded.height;
    m_format = decoded.channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    m_pixels.resize(static_cast<size_t>(m_width) * static_cast<size_t>(m_height));
    const size_t stride = static_cast<size_t>(m_width) * static_cast<size_t>(decoded.channels);
    // The flip runs over whole rows: with a height of 3, row 0 is copied from file row 2 and row 2
    // from file row 0.
    for (int y = 0; y < m_height; ++y)
    {
        // Files store the top row first; textures keep the bottom row first.
        const uint8_t* src = decoded.rows.data() + static_cast<size_t>(m_height - 1 - y) * stride;
        Color32* dst = m_pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(m_width);
        for (int x = 0; x < m_width; ++x, src += decoded.channels)
            dst[x] = {src[0], src[1], src[2], decoded.channels == 4 ? src[3] : uint8_t{255}};
    }
    // Loading replaces all pixels, so it also revives an unreadable texture. This must precede
    // Apply, which clears the flag again when markNonReadable is set.
    m_readable = true;
    Apply(true, markNonReadable);
    return true;
}

} // namespace engine
