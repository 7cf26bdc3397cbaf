#pragma once

#include "core/variant/Variant.h"
#include "server/cache/ServerCache.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace VTServer
{

// Our binary form of ServerCache::CacheSerializer, the content of the cache files:
//
//   "OVXC", format version (1 byte)
//   objects:  count, then per entry  id, registered object type, isTempObject, field table
//   answers:  count, then per entry  key, creation time, creation key, order, hit ids, helper ids
//   requests: count, then per entry  key, the kept fields of the request
//
// Counts and lengths are unsigned LEB128, integers zigzag LEB128, floats little-endian IEEE;
// values are tagged (null, false, true, int32, int64, float, double, string, list, table). A
// document's table is its full table form (every mapped field), so it reads back through its
// own class; a nested object that was absent stays absent. Reading stops at the first fault;
// bytes after the last entry (a zero tail) are ignored. Documents of types no longer
// registered are skipped.
class CacheBinaryFormat
{
public:
    static constexpr std::uint8_t FORMAT_VERSION = 1;
    static constexpr int MAX_DEPTH = 512;

    // Into out, replacing what it held; a buffer kept from the last write is used again.
    static void Serialize(const ServerCache::CacheSerializer& serializer, std::vector<std::uint8_t>& out);
    // Handlers are made for cache (HandlePostDeserialize binds them again when read in).
    static std::optional<ServerCache::CacheSerializer>
    Deserialize(std::span<const std::uint8_t> content, ServerCache& cache, std::string* error = nullptr);

private:
    class Writer;
    class Reader;
};

} // namespace VTServer
