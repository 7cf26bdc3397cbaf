/*
 * Builds small PNG and JPEG pictures in memory with libpng and libjpeg, hands them to
 * Texture2D::LoadImage and checks the size, format and pixels that come out. Encoded bytes are
 * also cut short, or given a patched header, to check that a refused load logs a warning and
 * leaves the earlier picture in place. The last test needs no encoded data and covers pixel
 * access, resizing and the end of readability after Apply. Files store the top row first while the
 * texture's pixel arrays start at the bottom left, so the expected pixels are in a different order
 * from the source bytes.
 */
#include "engine/rendering/Texture2D.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

using namespace engine;

namespace
{

// 2 x 2 RGBA, top row first as files store it: red, green / blue, half-transparent white.
const uint8_t kRgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};

std::vector<uint8_t> EncodePng(const uint8_t* rgba, int width, int height)
{
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed. The second call writes the file and
    // sets size to the bytes used, which the vector is then cut to. The row stride of 0 means
    // tightly packed rows.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, rgba, 0, nullptr));
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, rgba, 0, nullptr));
    out.resize(size);
    return out;
}

std::vector<uint8_t> EncodeJpeg(int width, int height, const uint8_t rgb[3])
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error manager must be in place before jpeg_create_compress, which can already report
    // errors through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer makes libjpeg allocate one with malloc, so this function owns it
    // and must free it itself.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that has to be set first, and the quality has to
    // come after them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    for (int x = 0; x < width; ++x)
        std::memcpy(&row[static_cast<size_t>(x) * 3], rgb, 3);
    while (info.next_scanline < info.image_height)
    {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    // Finishing flushes the last bytes and settles buffer and size, so the copy below must not be
    // made earlier.
    jpeg_finish_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

TEST(Texture2DTest, DecodesPngWithTheBottomRowFirst)
{
    Texture2D texture(4, 4);
    ASSERT_TRUE(texture.LoadImage(EncodePng(kRgba, 2, 2)));
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.height(), 2);
    EXPECT_EQ(texture.format(), TextureFormat::RGBA32);
    const auto pixels = texture.GetPixels32();
    ASSERT_EQ(pixels.size(), 4u);
    // The index is y * 2 + x with y counted from the bottom, so pixels[0] is the third pixel of
    // kRgba and pixels[2] is its first.
    EXPECT_EQ(pixels[0], Color32(0, 0, 255, 255)) << "bottom left";
    EXPECT_EQ(pixels[1], Color32(255, 255, 255, 128));
    EXPECT_EQ(pixels[2], Color32(255, 0, 0, 255)) << "top left";
    EXPECT_EQ(Color32(texture.GetPixel(1, 1)), Color32(0, 255, 0, 255));
    // (5, -3) is clamped to (1, 0), the bottom right pixel.
    EXPECT_EQ(Color32(texture.GetPixel(5, -3)), Color32(255, 255, 255, 128)) << "clamped to the edge";
    EXPECT_EQ(texture.applyCount(), 1);
}

TEST(Texture2DTest, DecodesJpegAsOpaqueRgb)
{
    const uint8_t orange[3] = {240, 128, 32};
    Texture2D texture(1, 1);
    ASSERT_TRUE(texture.LoadImage(EncodeJpeg(16, 8, orange), true));
    EXPECT_EQ(texture.width(), 16);
    EXPECT_EQ(texture.height(), 8);
    EXPECT_EQ(texture.format(), TextureFormat::RGB24);
    EXPECT_FALSE(texture.isReadable()) << "marked non-readable";

    Texture2D readable(1, 1);
    ASSERT_TRUE(readable.LoadImage(EncodeJpeg(16, 8, orange)));
    const Color32 c = readable.GetPixel(7, 3);
    // JPEG is lossy, so each channel may be off by up to 4; alpha is exact because RGB24 stores
    // none.
    EXPECT_NEAR(c.r, 240, 4);
    EXPECT_NEAR(c.g, 128, 4);
    EXPECT_NEAR(c.b, 32, 4);
    EXPECT_EQ(c.a, 255);
}

TEST(Texture2DTest, RefusesWhatDoesNotDecodeAndKeepsThePicture)
{
    std::vector<uint8_t> png = EncodePng(kRgba, 2, 2);
    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    std::vector<uint8_t> pngJunk(png.begin(), png.begin() + 8);
    pngJunk.insert(pngJunk.end(), 40, 0x5A);
    std::vector<uint8_t> jpegJunk = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F',
                                     'I',  'F',  0,    1,    2,    3,    4,   5};
    // A well-formed header claiming 100000 x 100000 pixels.
    std::vector<uint8_t> huge = png;
    const uint8_t side[4] = {0x00, 0x01, 0x86, 0xA0};
    std::memcpy(&huge[16], side, 4);
    std::memcpy(&huge[20], side, 4);
    // The IHDR checksum covers the four type bytes at offset 12 and the 13 data bytes after them.
    // Without a new one the decoder could refuse the file for its checksum, and the size limit
    // would go untested.
    const uLong crc = crc32(0L, &huge[12], 17);
    const uint8_t crcBytes[4] = {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)};
    std::memcpy(&huge[29], crcBytes, 4);

    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"empty", {}, "neither PNG nor JPEG"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "neither PNG nor JPEG"},
        {"truncated PNG", truncated, "LoadImage failed"},
        {"PNG signature then junk", pngJunk, "LoadImage failed"},
        {"JPEG marker then junk", jpegJunk, "LoadImage failed"},
        {"PNG too large to hold", huge, "too large"},
    };
    // One texture goes through all the cases, and its marked pixel at (2, 0) shows whether a
    // failed load touched it.
    Texture2D texture(3, 1);
    texture.SetPixel(2, 0, Color::red());
    for (const auto& c : cases)
    {
        // A new capture for each case, so a warning from an earlier one cannot satisfy the check.
        testsupport::LogCapture log;
        EXPECT_FALSE(texture.LoadImage(c.bytes)) << c.what;
        EXPECT_TRUE(log.Contains(c.logged, LogLevel::Warning)) << c.what;
        EXPECT_EQ(texture.width(), 3) << c.what;
        EXPECT_EQ(texture.GetPixel(2, 0), Color::red()) << c.what;
    }
    EXPECT_FALSE(texture.LoadImage(nullptr, 10));
}

TEST(Texture2DTest, PixelsAndFormats)
{
    Texture2D rgb(2, 1, TextureFormat::RGB24);
    rgb.SetPixel(0, 0, Color(1, 0, 0, 0.2f));
    EXPECT_FLOAT_EQ(rgb.GetPixel(0, 0).a, 1.0f) << "no alpha channel";
    testsupport::LogCapture log;
    // One pixel for a texture that needs two is refused, not padded.
    EXPECT_FALSE(rgb.SetPixels32({Color32()}));
    EXPECT_TRUE(log.Contains("1 pixels for a 2 x 1 texture", LogLevel::Warning));
    EXPECT_TRUE(rgb.Reinitialize(4, 4));
    EXPECT_EQ(rgb.GetPixels().size(), 16u);
    // The second argument gives up readability: later reads return an empty list and log a
    // warning.
    rgb.Apply(false, true);
    EXPECT_TRUE(rgb.GetPixels32().empty());
    EXPECT_TRUE(log.Contains("not readable", LogLevel::Warning));
    Texture2D tiny(0, -5);
    EXPECT_EQ(tiny.width(), 1);
}

} // namespace
