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
    // The most content the game reads from a cache frame: the packaged cache holds under 10 KB
    // and a player's grows with the catalogue and inventory, so this leaves hundreds of times that.
    // A frame claiming more is refused before anything is allocated, and inflation stops here.
    static constexpr std::size_t MAX_CONTENT_SIZE = 4u * 1024u * 1024u;
    // A cache file larger than this is no cache the game wrote: it is not read at all.
    static constexpr std::size_t MAX_FILE_SIZE = MAX_CONTENT_SIZE;

    static std::vector<std::uint8_t> Build(std::span<const std::uint8_t> content);

    // Exactly N bytes, when the frame holds a complete, undamaged gzip stream of at least N
    // bytes (any longer content is cut at N); none otherwise, with the reason in error.
    static std::optional<std::vector<std::uint8_t>> Read(std::span<const std::uint8_t> frame,
                                                         std::string* error = nullptr);

    // Plain gzip of the bytes, at the level the frame uses.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> content);
};

} // namespace VTServer
