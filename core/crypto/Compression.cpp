/*
 * Packs text as gzip inside Base64 and unpacks it again through zlib. Both directions run a loop
 * that hands zlib a stretch of buffer and reads the remaining counts back to see how far it got.
 * Only Z_STREAM_END counts as success; otherwise compression returns an empty string and
 * decompression no value. The unpacked bytes pass through TextEncoding::DecodeBytes before they
 * are returned.
 */
#include "core/crypto/Compression.h"

#include "core/text/TextEncoding.h"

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
        // Z_FINISH is given once the slice covers all the remaining input. Empty input takes this
        // path at once and still yields a complete gzip stream, so an empty result means failure.
        status = deflate(&stream, in == inputLeft ? Z_FINISH : Z_NO_FLUSH);
        // avail_in and avail_out hold what zlib left unused, so the difference is what this pass
        // consumed or wrote.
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
    // Text that decodes to no bytes is refused, as is input too long for zlib's 32-bit avail_in.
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
        // The buffer grows by its current size plus CHUNK: 64 KiB on the first pass, then 128 KiB
        // more for 192 KiB in all, cut short at MAX_DECOMPRESSED_SIZE so that a small input cannot
        // expand without limit.
        const std::size_t room = std::min(CHUNK + used, MAX_DECOMPRESSED_SIZE - used);
        output.resize(used + room);
        // Set anew on each pass because the resize may have moved the buffer.
        stream.next_out = reinterpret_cast<Bytef*>(output.data() + used);
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        // Drops the unwritten tail, so output.size() is the exact running total that the next pass
        // appends after.
        output.resize(used + room - stream.avail_out);
        if (status == Z_STREAM_END)
        {
            // Concatenated gzip members form one stream; anything else after a member is corrupt.
            if (stream.avail_in == 0) break;
            if (inflateReset(&stream) != Z_OK) break;
            continue;
        }
        if (status != Z_OK) break;
        // Spare output room shows that zlib has nothing more to deliver. If the output is full
        // instead, data may still be pending, so the loop goes round again.
        if (stream.avail_in == 0 && stream.avail_out != 0)
        {
            status = Z_DATA_ERROR; // input ended inside the stream
            break;
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return TextEncoding::DecodeBytes(std::move(output));
}

} // namespace VTCore
