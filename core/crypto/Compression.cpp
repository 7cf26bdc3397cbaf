#include "core/crypto/Compression.h"

#include "core/crypto/Base64.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace VTCore
{

namespace
{

constexpr int GZIP_WINDOW_BITS = 15 + 16; // deflate window with a gzip header and trailer
constexpr std::size_t CHUNK = 64 * 1024;

void AppendUtf8(std::string& out, std::uint32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
    if (codePoint < 0x80)
        out += static_cast<char>(codePoint);
    else if (codePoint < 0x800)
    {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else if (codePoint < 0x10000)
    {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::uint32_t ReadUnit(const std::string& bytes, std::size_t at, std::size_t width, bool bigEndian)
{
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < width; ++k)
    {
        const std::size_t index = bigEndian ? at + k : at + width - 1 - k;
        value = (value << 8) | static_cast<unsigned char>(bytes[index]);
    }
    return value;
}

std::string FromUtf16(const std::string& bytes, std::size_t start, bool bigEndian)
{
    std::string text;
    text.reserve(bytes.size());
    std::size_t i = start;
    while (i + 2 <= bytes.size())
    {
        std::uint32_t unit = ReadUnit(bytes, i, 2, bigEndian);
        i += 2;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 2 <= bytes.size())
        {
            const std::uint32_t low = ReadUnit(bytes, i, 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF)
            {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        AppendUtf8(text, unit);
    }
    if (i < bytes.size()) AppendUtf8(text, 0xFFFD); // an odd trailing byte
    return text;
}

std::string FromUtf32(const std::string& bytes, std::size_t start, bool bigEndian)
{
    std::string text;
    text.reserve(bytes.size());
    std::size_t i = start;
    for (; i + 4 <= bytes.size(); i += 4)
        AppendUtf8(text, ReadUnit(bytes, i, 4, bigEndian));
    if (i < bytes.size()) AppendUtf8(text, 0xFFFD);
    return text;
}

// Reads the decompressed bytes as text the way a text reader with encoding detection does.
std::string DecodeText(std::string bytes)
{
    const auto startsWith = [&](std::string_view mark) { return std::string_view(bytes).starts_with(mark); };
    using namespace std::string_view_literals;
    if (startsWith("\xEF\xBB\xBF"sv)) return bytes.substr(3);
    if (startsWith("\xFF\xFE\x00\x00"sv)) return FromUtf32(bytes, 4, false);
    if (startsWith("\x00\x00\xFE\xFF"sv)) return FromUtf32(bytes, 4, true);
    if (startsWith("\xFF\xFE"sv)) return FromUtf16(bytes, 2, false);
    if (startsWith("\xFE\xFF"sv)) return FromUtf16(bytes, 2, true);
    return bytes;
}

} // namespace

std::string Compression::CompressStringGZip(std::string_view inputString)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return {};
    std::string compressed(deflateBound(&stream, static_cast<uLong>(inputString.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(inputString.data()));
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    // zlib counts in 32 bits, so very large texts go in slices; the bound leaves room for all.
    constexpr std::size_t slice = std::numeric_limits<uInt>::max();
    std::size_t inputLeft = inputString.size();
    std::size_t outputLeft = compressed.size();
    int status = Z_OK;
    while (status == Z_OK)
    {
        const std::size_t in = std::min(inputLeft, slice);
        const std::size_t out = std::min(outputLeft, slice);
        stream.avail_in = static_cast<uInt>(in);
        stream.avail_out = static_cast<uInt>(out);
        status = deflate(&stream, in == inputLeft ? Z_FINISH : Z_NO_FLUSH);
        inputLeft -= in - stream.avail_in;
        outputLeft -= out - stream.avail_out;
    }
    compressed.resize(compressed.size() - outputLeft);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) return {};
    return Base64::Encode(compressed);
}

std::optional<std::string> Compression::DecompressStringGZip(std::string_view compressedString)
{
    std::optional<std::string> bytes = Base64::Decode(compressedString);
    if (!bytes || bytes->empty() || bytes->size() > std::numeric_limits<uInt>::max()) return std::nullopt;

    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(bytes->data());
    stream.avail_in = static_cast<uInt>(bytes->size());

    std::string output;
    int status = Z_OK;
    for (;;)
    {
        if (output.size() >= MAX_DECOMPRESSED_SIZE)
        {
            status = Z_MEM_ERROR;
            break;
        }
        const std::size_t used = output.size();
        const std::size_t room = std::min(CHUNK + used, MAX_DECOMPRESSED_SIZE - used);
        output.resize(used + room);
        stream.next_out = reinterpret_cast<Bytef*>(output.data() + used);
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        output.resize(used + room - stream.avail_out);
        if (status == Z_STREAM_END)
        {
            // Concatenated gzip members form one stream; anything else after a member is corrupt.
            if (stream.avail_in == 0) break;
            if (inflateReset(&stream) != Z_OK) break;
            continue;
        }
        if (status != Z_OK) break;
        if (stream.avail_in == 0 && stream.avail_out != 0)
        {
            status = Z_DATA_ERROR; // input ended inside the stream
            break;
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return DecodeText(std::move(output));
}

} // namespace VTCore
