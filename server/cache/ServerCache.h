#pragma once

#include "core/variant/Variant.h"
#include "engine/routines/Routine.h"
#include "server/IServerCache.h"
#include "server/Server.h"
#include "server/cache/CacheItem.h"
#include "server/cache/CacheSearchCriteria.h"
#include "server/cache/InsertionOrderedMap.h"
#include "server/cache/ServerCacheHost.h"
#include "server/response/ResponseObjectHandler.h"
#include "settings/model/ServerObjectDocument.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VTCore
{
class WaitForThreadedTask;
}

namespace VTServer
{

// Everything the backend client knows between answers and between launches: the object cache
// (object id -> entry holding one document, in insertion order) and the request cache (queue
// key -> the handler of the request's last answer). Both are written, with the requests that
// must survive a restart, to "orvex_cache.dat.gz1" in the persistent data folder, the copy
// before it kept as "orvex_cache.dat.gz2". Main thread only, but for the file write, which holds
// its own lock.
class ServerCache : public IServerCache
{
public:
    using CacheItem = VTServer::CacheItem;
    using ItemPtr = std::shared_ptr<CacheItem>;
    using DocumentPtr = std::shared_ptr<ServerObjectDocument>;
    using HandlerPtr = std::shared_ptr<ResponseObjectHandler>;

    // The one object written to and read from the binary cache file.
    struct CacheSerializer
    {
        // object id -> document
        InsertionOrderedMap<DocumentPtr> cacheObjects;
        // queue key -> handler
        InsertionOrderedMap<HandlerPtr> cacheRequests;
        // "saved_request_" + n -> pending request
        InsertionOrderedMap<Server::Request> localCache;
    };

    static constexpr const char* CACHE_FILE_GZIP = "orvex_cache.dat.gz"; // + copy number 1 or 2
    static constexpr const char* CACHE_FILE_BZIP = "orvex_cache.dat.bz";
    static constexpr const char* CACHE_FILE_BINARY = "orvex_cache.dat";
    static constexpr const char* CACHE_FILE_JSON = "orvex_cache.txt";
    // A write goes here first and is renamed into place once it is on disk.
    static constexpr const char* CACHE_FILE_PENDING_SUFFIX = ".tmp";
    static constexpr const char* RESOURCE_SERIALIZED = "Configs/orvex_cache_serialized";
    static constexpr const char* RESOURCE_JSON = "Configs/orvex_cache";
    static constexpr const char* RESOURCE_DIFFS = "Configs/Diffs/";
    static constexpr const char* RESOURCE_DIFF_VERSIONS = "Configs/Diffs/DiffVersions";
    static constexpr const char* PREF_FILE_TO_LOAD = "FILE_TO_LOAD";
    static constexpr const char* SAVED_REQUEST_PREFIX = "saved_request_";
    static constexpr const char* KEY_CACHED_OBJECTS = "cached_objects";
    static constexpr const char* KEY_CACHED_QUEUE = "cached_queue";
    static constexpr const char* KEY_CACHED_REQUESTS = "cached_requests";

    // host: the owning client; null for a cache on its own (local clock, no queue).
    explicit ServerCache(ServerCacheHost* host = nullptr);
    ~ServerCache() override;
    ServerCache(const ServerCache&) = delete;
    ServerCache& operator=(const ServerCache&) = delete;

    ServerCacheHost& GetServer() const noexcept { return *m_server; }
    std::int64_t GetServerAdjustedEpochTimeMills() const
    {
        return m_server->GetServerAdjustedEpochTimeMills();
    }
    static std::int64_t LocalEpochTimeMills();

    // Object cache. Absent and null keys give null; removing or marking them does nothing.
    ItemPtr GetObject(std::string_view key) const;
    // A new entry for val, stored by the newer-wins rule; returned whether or not it was taken.
    ItemPtr SetObject(const std::string& key, DocumentPtr val);
    void SetCacheItem(const std::string& key, ItemPtr item);
    void RemoveObject(std::string_view key) override;
    void SetCacheItemImportant(std::string_view key, bool isImportant);
    // The entry when it is younger than maxTimeout milliseconds.
    ItemPtr GetObjectWithinTimeout(std::string_view key, std::int64_t maxTimeout) const;
    // A new temporary document of class T with a locally made id, cached under that id.
    template <typename T>
    std::shared_ptr<T>
    CreateServerObject() requires std::derived_from<T, ServerObjectDocument> && std::default_initializable<T>
    {
        auto object = std::make_shared<T>();
        AddCreatedObject(object);
        return object;
    }
    // Gives object a locally made id (which marks it temporary) and caches it under that id.
    void AddCreatedObject(const DocumentPtr& object);
    // The cached documents of the criteria's class (or derived) whose fields match, in cache order.
    std::vector<DocumentPtr> SearchCache(const CacheSearchCriteria& cacheSearch) const;

    // Request cache.
    void AddRequest(const std::string& key, HandlerPtr objHandler);
    HandlerPtr GetRequest(std::string_view key) const;
    // The handler of a successful answer, filed under the item's queue key; or the error table of
    // an answer whose parts have the wrong types, with nothing filed. The response processing
    // hands that table to the item's error callbacks.
    ObjectHandlerResult BuildObjectHandler(VTCore::VariantTable resources, const QueueItem& item);
    // The answer to a new request from the cache, or null.
    HandlerPtr FindCachedObjectHandler(const QueueItem& item);
    HandlerPtr CheckForCachedObjects(const QueueItem& item);
    HandlerPtr CheckForCachedRequest(const QueueItem& item);
    bool HasAllCacheObjects(const Server::Request& incomingRequest,
                            std::vector<std::string>& helperObjectKeys);
    HandlerPtr GenerateHandlerWithCachedObjects(const Server::Request& incomingRequest,
                                                const std::vector<std::string>& helperObjectKeys);

    // The queue's view (IServerCache). Handlers stay in the request cache; the queue passes them on.
    std::optional<CachedHandler> GetCachedObjectHandler(QueueItem& item) override;
    void SetWriteToDisk(ResponseObjectHandler& handler, bool writeToDisk) override;
    // BuildObjectHandler, keeping the handler in the request cache.
    BuiltHandler CreateObjectHandler(const VTCore::Variant::Table& resources, QueueItem& item) override;

    // Lifecycle and files.
    void LoadCache() override;
    // The app version changed: keep only the documents of objectTypesToKeep, or in frozen mode
    // apply the packaged diffs; either way write the result at once.
    void CleanAndLoadCache(const std::vector<std::string>& objectTypesToKeep,
                           const std::vector<std::string>& diffsToApplyForFrozen) override;
    // A failed synchronous write is logged and reported; the copies on disk stay as they were.
    void WriteOutSerializeCache(bool threaded) override;
    void Clear();
    void NukeLocalCache();

    // The JSON form read into the cache (objects, queued requests, cached answers); false when
    // the text does not decode to an object.
    bool ReadInJsonCache(std::string_view text);
    // The compressed frame of what a write would store now.
    std::vector<std::uint8_t> BuildCompressedFrame();

    std::string GetFileToLoad(std::string_view fileName);
    void FailedLoad() noexcept { ++m_fileToLoad; }
    void LoadSuccess() {}
    void SaveSuccess() {}
    int FileToLoad() const noexcept { return m_fileToLoad; }
    // The callbacks of the requests queued again from the cache file.
    static void CachedRequestSuccess(ResponseObjectHandler*) {}
    static void CachedRequestFailed(const VTCore::VariantTable&) {}

    const InsertionOrderedMap<ItemPtr>& CachedObjects() const noexcept { return m_cachedObjects; }
    const InsertionOrderedMap<HandlerPtr>& RequestCache() const noexcept { return m_requestCache; }

private:
    // Where a serialised cache was read from.
    enum class Source
    {
        None,
        GZipCopy,
        BZip,
        Binary,
        Resource,
    };

    struct OpenedSource
    {
        Source source = Source::None;
        std::filesystem::path file; // for the file forms
        std::vector<std::uint8_t> content;
    };

    std::filesystem::path DataPath() const;
    void ApplyFileToLoadPreference();

    bool LoadCacheSerialized();
    void LoadCacheJSON();
    OpenedSource OpenSerializedSource();
    std::optional<std::vector<std::uint8_t>> GetStreamForGZip(std::string_view fileName,
                                                              std::filesystem::path* opened = nullptr);
    std::optional<std::vector<std::uint8_t>> GetStreamForBZip(const std::filesystem::path& file) const;
    std::optional<std::vector<std::uint8_t>> GetStreamForBinary(const std::filesystem::path& file) const;

    void ReadInCachedObjectsSerialized(CacheSerializer& serializer);
    void ReadInLocalCacheSerialized(CacheSerializer& serializer);
    void ReadInCachedRequestsSerialized(CacheSerializer& serializer);
    void ReadInCachedObjects(const VTCore::VariantTable& objects);
    void ReadInLocalCache(const VTCore::VariantTable& queue);
    void ReadInCachedRequests(const VTCore::VariantTable& requests);

    CacheSerializer BuildSerializer();
    void WriteOutLocalCacheSerialized(CacheSerializer& serializer) const;
    void WriteOutCachedRequestsSerialized(CacheSerializer& serializer);
    void WriteOutCachedObjectsSerialize(CacheSerializer& serializer) const;
    bool ProcessFileCacheWrite(const std::filesystem::path& dataPath, const CacheSerializer& cacheSerialized);
    // The threaded write; false when the snapshot cannot be serialised.
    bool StartThreadedWrite(const CacheSerializer& serializer);
    struct WriteState;
    // Writes the frame of serialized as the newest copy; the caller holds state.lock.
    static bool WriteFrame(WriteState& state, const std::filesystem::path& dataPath,
                           const std::vector<std::uint8_t>& serialized);
    // Waits for a threaded write, which compresses and writes holding the write lock.
    static engine::Routine EnumProcesFileCacheWrite(std::shared_ptr<VTCore::WaitForThreadedTask> task);

    void LoadAndApplyDiff(std::string_view fileName);
    void SaveObjectsKeptFromCache(InsertionOrderedMap<DocumentPtr>& cachedObjects);
    // False when content does not deserialise.
    bool CollectObjectsToKeep(const std::vector<std::uint8_t>& content,
                              const std::vector<std::string>& objectTypesToKeep,
                              InsertionOrderedMap<DocumentPtr>& kept);

    ServerCacheHost* m_server;
    InsertionOrderedMap<ItemPtr> m_cachedObjects;
    InsertionOrderedMap<HandlerPtr> m_requestCache;
    // Held for the whole of a file write; shared with a threaded write so it outlives the cache.
    std::shared_ptr<WriteState> m_cacheWriteLock;
    int m_fileToLoad = 1;
    std::uint64_t m_createdObjects = 0;
};

} // namespace VTServer
