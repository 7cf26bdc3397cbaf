#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace VTCore
{

// The compact text the save store keeps in its buckets: gzip of the UTF-8 text, as Base64.
class Compression
{
public:
    // Decompression stops with a failure past this size, so a small corrupt or hostile text
    // cannot claim more memory than the largest bucket the game can use (the buckets of a long
    // played profile hold some tens of kilobytes).
    static constexpr std::size_t MAX_DECOMPRESSED_SIZE = 4u * 1024u * 1024u;

    // One gzip stream at the default level, as standard Base64 (always starts with "H4sI").
    static std::string CompressStringGZip(std::string_view inputString);
    // The text inside: UTF-8, or converted to UTF-8 when a byte-order mark names UTF-16 or
    // UTF-32 (a UTF-8 mark is dropped). No value when the text is not Base64, the bytes are not
    // a complete gzip stream (bad header, corrupt data, checksum mismatch, cut short, trailing
    // bytes) or the result would exceed MAX_DECOMPRESSED_SIZE.
    static std::optional<std::string> DecompressStringGZip(std::string_view compressedString);
};

} // namespace VTCore
