/*
 * Compresses text to gzip wrapped in Base64 and reads it back, covering exact round trips, streams
 * from other writers, byte order marks, damaged input and a size limit. Failure is reported as an
 * empty optional, which differs from an empty string, a valid result. The Gzip helper removes the
 * Base64 layer so that tests can join, cut or alter the raw bytes before encoding them again.
 */
#include "core/crypto/Compression.h"
#include "core/crypto/Base64.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <random>
#include <string>

using VTCore::Base64;
using VTCore::Compression;

namespace
{

// Dereferences the decoded result unchecked, so it relies on the compressor producing valid
// Base64.
std::string Gzip(std::string_view bytes)
{
    return *Base64::Decode(Compression::CompressStringGZip(bytes));
}

} // namespace

TEST(Compression, RoundTrips)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(3);
    std::string binary(100'000, '\0');
    for (char& c : binary)
        c = static_cast<char>(random());
    const std::string texts[] = {
        "", "hello", "caf\xC3\xA9 \xF0\x9F\x98\x80 \xE2\x82\xAC", std::string(1 << 20, 'x') + "tail", binary,
    };
    for (const std::string& text : texts)
    {
        const std::string compressed = Compression::CompressStringGZip(text);
        // "H4sI" is the Base64 form of 1F 8B 08, the gzip signature and the deflate method. Three
        // bytes fill exactly four characters, so later header bytes cannot alter this prefix.
        EXPECT_TRUE(compressed.starts_with("H4sI")) << compressed.substr(0, 8);
        EXPECT_EQ(Compression::DecompressStringGZip(compressed), text);
    }
    // A round trip alone would also pass if the data were merely stored. This shows that a
    // repetitive megabyte really shrinks.
    EXPECT_LT(Compression::CompressStringGZip(std::string(1 << 20, 'x')).size(), 10'000u);
}

TEST(Compression, ReadsStreamsOfOtherWriters)
{
    // Made by the command-line gzip: "hello, world\n" at level 9, and UTF-8 text.
    EXPECT_EQ(Compression::DecompressStringGZip("H4sIAAAAAAACA8tIzcnJ11Eozy/KSeECAFN0JPQNAAAA"),
              "hello, world\n");
    EXPECT_EQ(Compression::DecompressStringGZip("H4sIAAAAAAAAA0tOTDu8UuHD/BkNALJr6KIKAAAA"),
              "caf\xC3\xA9 \xF0\x9F\x98\x80");
    // Two members in a row are one stream.
    const std::string twoMembers = Gzip("ab") + Gzip("cd");
    // The raw members are joined before encoding, since joining two Base64 texts could leave
    // padding in the middle.
    EXPECT_EQ(Compression::DecompressStringGZip(Base64::Encode(twoMembers)), "abcd");
}

TEST(Compression, ByteOrderMarksChooseTheEncoding)
{
    using namespace std::string_literals;
    // The `s` suffix keeps the embedded zero bytes, at which a plain literal would end. D8 3D DE
    // 00 is a surrogate pair for a single character, U+1F600. The last mark, FF FE 00 00, begins
    // like the UTF-16 one, so the longer mark has to be tried first.
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBFhi"s, "hi"},
        {"\xFF\xFEh\0\xE9\0"s, "h\xC3\xA9"},
        {"\xFE\xFF\0h\xD8\x3D\xDE\x00"s, "h\xF0\x9F\x98\x80"},
        {"\xFF\xFE\0\0h\0\0\0"s, "h"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Compression::DecompressStringGZip(Compression::CompressStringGZip(bytes)), text);
}

TEST(Compression, CorruptInputFails)
{
    const std::string stream = Gzip("some text that is long enough to matter, some text that is long enough");
    std::string flipped = stream;
    flipped[stream.size() / 2] = static_cast<char>(flipped[stream.size() / 2] ^ 0x55);
    std::string badCrc = stream;
    // The stream ends with four checksum bytes and four length bytes, so the sixth byte from the
    // end belongs to the checksum.
    badCrc[stream.size() - 6] = static_cast<char>(badCrc[stream.size() - 6] ^ 0x01);
    const std::string cases[] = {
        "",
        "not base64!",
        Base64::Encode("plain bytes, no gzip header"),
        Base64::Encode(stream.substr(0, stream.size() - 4)),
        Base64::Encode(stream.substr(0, 12)),
        Base64::Encode(flipped),
        Base64::Encode(badCrc),
        Base64::Encode(stream + "junk"),
    };
    for (const std::string& text : cases)
        EXPECT_EQ(Compression::DecompressStringGZip(text), std::nullopt) << text.substr(0, 40);
}

TEST(Compression, RefusesAbsurdExpansion)
{
    // A few hundred kilobytes that inflate past the limit.
    z_stream stream{};
    ASSERT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
    const std::string zeros(1 << 20, '\0');
    std::string bomb;
    char buffer[1 << 16];
    // One megabyte more than the whole megabytes in the limit: a limit of 8 MiB would give 9, so
    // the output always passes it.
    const std::size_t megabytes = Compression::MAX_DECOMPRESSED_SIZE / (1 << 20) + 1;
    for (std::size_t i = 0; i < megabytes; ++i)
    {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = static_cast<uInt>(zeros.size());
        const int flush = i + 1 == megabytes ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer means more output may be waiting. Space left over means
        // deflate has taken all the input of this round.
        do
        {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            bomb.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    // Keeps the input itself small, so the refusal below comes from the expanded size.
    ASSERT_LT(bomb.size(), 1u << 20);
    EXPECT_EQ(Compression::DecompressStringGZip(Base64::Encode(bomb)), std::nullopt);
}
