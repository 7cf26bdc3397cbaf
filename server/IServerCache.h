#pragma once

#include "core/variant/Variant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VTServer
{

struct QueueItem;
class ResponseObjectHandler;

// What Server asks of its response cache. The backend cache answers through it; a Server without
// one answers nothing from the cache and writes nothing. Handlers stay the cache's: the queue only
// hands them on to the callbacks.
class IServerCache
{
public:
    struct CachedHandler
    {
        ResponseObjectHandler* handler = nullptr;
        // When the answer's data was made (epoch ms, server-adjusted).
        std::int64_t creationTime = 0;
    };

    virtual ~IServerCache() = default;

    // A cached answer to the item's request, looked up by its objects, its queue key (cacheKey) or
    // its hit search; no value when the cache cannot answer.
    virtual std::optional<CachedHandler> GetCachedObjectHandler(QueueItem& item) = 0;
    // The request's cacheToDisk, applied to a cached handler each time it answers a request.
    virtual void SetWriteToDisk(ResponseObjectHandler& handler, bool writeToDisk) = 0;
    // The handler of a successful answer's resources, stored under the item's queue key; or,
    // for resources whose parts have the wrong types, the error table the item ends with.
    struct BuiltHandler
    {
        ResponseObjectHandler* handler = nullptr;
        std::optional<VTCore::Variant::Table> error;
    };
    virtual BuiltHandler CreateObjectHandler(const VTCore::Variant::Table& resources, QueueItem& item) = 0;
    // Drops a cached document, before the answer that replaces it is read.
    virtual void RemoveObject(std::string_view objectId) = 0;

    virtual void WriteOutSerializeCache(bool threaded) = 0;
    // At start, when the app version is the one the cache was written by.
    virtual void LoadCache() = 0;
    // At start after a version change (a new install included): keeps the documents of the given
    // types and, in frozen mode, applies the given packaged diffs.
    virtual void CleanAndLoadCache(const std::vector<std::string>& objectTypesToKeep,
                                   const std::vector<std::string>& diffVersions) = 0;
};

} // namespace VTServer
