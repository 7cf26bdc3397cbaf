#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace VTServer
{

// The frame of the compressed cache files: a 32-bit little-endian count N, then a gzip stream
// whose content is N bytes.
class CacheFrame
{
public:
    // A frame claiming more than this is refused before anything is allocated.
    static constexpr std::size_t MAX_CONTENT_SIZE = 256u * 1024u * 1024u;

    static std::vector<std::uint8_t> Build(std::span<const std::uint8_t> content);

    // Exactly N bytes, when the frame holds a complete, undamaged gzip stream of at least N
    // bytes (any longer content is cut at N); none otherwise, with the reason in error.
    static std::optional<std::vector<std::uint8_t>> Read(std::span<const std::uint8_t> frame,
                                                         std::string* error = nullptr);

    // Plain gzip of the bytes, at the level the frame uses.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> content);
};

} // namespace VTServer
