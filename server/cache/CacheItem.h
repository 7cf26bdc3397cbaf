#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <memory>

namespace VTServer
{

// One entry of the object cache (ServerCache::CacheItem). Entries are shared: the cache holds
// the current one under an id, and the answers built from it keep theirs as a fall-back, so an
// object replaced in the cache stays readable through the answers that parsed it.
class CacheItem
{
public:
    CacheItem() = default;
    CacheItem(std::shared_ptr<ServerObjectDocument> object, std::int64_t created)
        : objectData(std::move(object)), createdTime(created)
    {
    }

    std::shared_ptr<ServerObjectDocument> objectData;
    // The entry survives ServerCache::Clear.
    bool isImportant = false;
    // Local epoch milliseconds when the entry was made or last refreshed.
    std::int64_t createdTime = 0;
};

} // namespace VTServer
