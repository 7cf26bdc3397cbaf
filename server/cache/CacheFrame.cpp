/*
 * Wraps cache content as a four-byte little-endian length followed by a gzip stream, and opens
 * such frames again. Build and Compress share one loop that appends to a vector, which lets Build
 * put the length in first. Read treats the length as a claim, checked against limits before memory
 * is set aside and then against what the stream yields. Compression failures are thrown, while a
 * bad frame gives no value and a reason.
 */
#include "server/cache/CacheFrame.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace VTServer
{

namespace
{

// For zlib, 15 is the largest window (32 KB) and the added 16 selects the gzip wrapper.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr std::size_t COUNT_SIZE = 4;
// Deflate shrinks data by at most about 1032 to 1; a frame claiming more than that of its bytes
// lies. The slack covers the gzip header and trailer of tiny frames.
constexpr std::size_t MAX_EXPANSION = 1032;
constexpr std::size_t EXPANSION_SLACK = 64 * 1024;

void Fail(std::string* error, const char* reason)
{
    if (error) *error = reason;
}

// zlib counts in 32-bit units; larger inputs go through in slices.
constexpr std::size_t MAX_SLICE = std::numeric_limits<uInt>::max();

// Appends the gzip form of content to out and keeps what out already holds.
void Deflate(std::span<const std::uint8_t> content, std::vector<std::uint8_t>& out)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::runtime_error("gzip: cannot start compression");
    // Room for a good ratio first, grown as needed: the worst-case bound would be the size of the
    // content itself, most of it never touched.
    const std::size_t start = out.size();
    out.resize(start + content.size() / 8 + 4096);
    stream.next_in = const_cast<Bytef*>(content.data());
    std::size_t remainingIn = content.size();
    std::size_t written = start;
    int result = Z_OK;
    do
    {
        // Only the counts are renewed each round; zlib moves next_in forward itself.
        const std::size_t slice = std::min(remainingIn, MAX_SLICE);
        stream.avail_in = static_cast<uInt>(slice);
        if (written == out.size()) out.resize(out.size() + out.size() / 2 + 4096);
        stream.next_out = out.data() + written;
        stream.avail_out = static_cast<uInt>(std::min(out.size() - written, MAX_SLICE));
        const uInt availOut = stream.avail_out;
        // Z_FINISH is passed only when the current slice is all that is left. Z_BUF_ERROR is not
        // fatal here, as the next round offers more output room.
        result = deflate(&stream, remainingIn == slice ? Z_FINISH : Z_NO_FLUSH);
        remainingIn -= slice - stream.avail_in;
        written += availOut - stream.avail_out;
    } while (result == Z_OK || result == Z_BUF_ERROR);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("gzip: compression failed");
    out.resize(written);
}

} // namespace

std::vector<std::uint8_t> CacheFrame::Compress(std::span<const std::uint8_t> content)
{
    std::vector<std::uint8_t> out;
    Deflate(content, out);
    return out;
}

// The length goes in lowest byte first: 300 bytes of content give the prefix 2C 01 00 00.
std::vector<std::uint8_t> CacheFrame::Build(std::span<const std::uint8_t> content)
{
    if (content.size() > MAX_CONTENT_SIZE) throw std::length_error("cache content too large");
    const auto count = static_cast<std::uint32_t>(content.size());
    std::vector<std::uint8_t> frame = {
        static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8),
        static_cast<std::uint8_t>(count >> 16), static_cast<std::uint8_t>(count >> 24)};
    Deflate(content, frame);
    return frame;
}

std::optional<std::vector<std::uint8_t>> CacheFrame::Read(std::span<const std::uint8_t> frame,
                                                          std::string* error)
{
    if (frame.size() < COUNT_SIZE)
    {
        Fail(error, "shorter than its count");
        return std::nullopt;
    }
    const std::uint32_t raw =
        static_cast<std::uint32_t>(frame[0]) | static_cast<std::uint32_t>(frame[1]) << 8 |
        static_cast<std::uint32_t>(frame[2]) << 16 | static_cast<std::uint32_t>(frame[3]) << 24;
    // Taken as signed, so a prefix of FF FF FF FF becomes -1 and is refused.
    const auto count = static_cast<std::int32_t>(raw);
    if (count < 0 || static_cast<std::size_t>(count) > MAX_CONTENT_SIZE)
    {
        Fail(error, "count out of range");
        return std::nullopt;
    }
    // Bounds the allocation below by the frame's real size: 100 compressed bytes allow a count of
    // at most 100 * 1032 + 65536 = 168736.
    if (static_cast<std::size_t>(count) > (frame.size() - COUNT_SIZE) * MAX_EXPANSION + EXPANSION_SLACK)
    {
        Fail(error, "count beyond what the frame can hold");
        return std::nullopt;
    }

    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK)
    {
        Fail(error, "gzip: cannot start decompression");
        return std::nullopt;
    }
    std::vector<std::uint8_t> content(static_cast<std::size_t>(count));
    std::array<std::uint8_t, 4096> overflow{}; // content beyond N is read to the end and dropped
    const std::span<const std::uint8_t> compressed = frame.subspan(COUNT_SIZE);
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(std::min(compressed.size(), MAX_SLICE));
    std::size_t produced = 0;
    std::size_t beyond = 0;
    int result = Z_OK;
    while (true)
    {
        // Once content is full, or at once when the count is 0, output goes to the overflow
        // buffer, so that inflate can still reach the end of the stream and check the gzip
        // trailer.
        const bool intoContent = produced < content.size();
        stream.next_out = intoContent ? content.data() + produced : overflow.data();
        stream.avail_out = intoContent ? static_cast<uInt>(std::min(content.size() - produced, MAX_SLICE))
                                       : static_cast<uInt>(overflow.size());
        const uInt availOut = stream.avail_out;
        result = inflate(&stream, Z_NO_FLUSH);
        const std::size_t got = availOut - stream.avail_out;
        if (intoContent)
            produced += got;
        else
            beyond += got;
        if (result != Z_OK) break;
        if (beyond > MAX_CONTENT_SIZE) // a stream far longer than its count is not ours
        {
            result = Z_DATA_ERROR;
            break;
        }
        if (got == 0 && stream.avail_in == 0) break; // input ended before the stream did
    }
    inflateEnd(&stream);
    // Only Z_STREAM_END proves that the stream was complete and its checksum matched; the other
    // ways out of the loop end here.
    if (result != Z_STREAM_END)
    {
        Fail(error, result == Z_OK || result == Z_BUF_ERROR ? "gzip stream cut short" : "gzip data damaged");
        return std::nullopt;
    }
    // A longer stream is cut to its count, but a shorter one is refused, as the rest of content
    // would be zeros that the stream never held.
    if (produced < content.size())
    {
        Fail(error, "content shorter than its count");
        return std::nullopt;
    }
    return content;
}

} // namespace VTServer
