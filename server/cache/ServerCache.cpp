/*
 * Keeps server documents and built answers in two insertion-ordered maps, and saves and restores
 * them together with the unsent requests. A request is matched by the object ids it names, then by
 * its cache key, then by its hit search, and an answer built on the way is stored in the request
 * cache. Loading tries the numbered gzip copies, then the other binary files, then the packaged
 * cache, with JSON for when none of these is there. Saving takes a snapshot, serialises it and
 * rotates two copies on disk, while the shared WriteState keeps concurrent writes apart.
 */
#include "server/cache/ServerCache.h"

#include "core/behaviour/CoroutineHelper.h"
#include "core/threading/WaitForThreadedTask.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "server/QueueItem.h"
#include "server/cache/CacheBinaryFormat.h"
#include "server/cache/CacheFrame.h"
#include "server/json/JSON.h"
#include "server/response/ResponseEnvelope.h"
#include "settings/model/ServerObjectFactory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <typeinfo>
#include <unordered_set>
#include <utility>

namespace VTServer
{

namespace fs = std::filesystem;
using VTCore::Variant;
using VTCore::VariantTable;

// Shared by the cache and its threaded writes, so a write still running keeps its lock and flag if
// the cache is destroyed first.
struct ServerCache::WriteState
{
    // Held while the cache files are written or deleted and while the flag or the buffer below is
    // used.
    std::mutex lock;
    // The newest copy exists but could not be read at the last load: a write must not rotate it
    // over the previous copy, which may be the only good one.
    bool newestCopyUnreadable = false;
    // The serialisation buffer of the synchronous writes, kept so that a write allocates nothing.
    std::vector<std::uint8_t> buffer;
};

namespace
{

// The host used when the cache is built without one, so that the methods can call m_server without
// a null check.
ServerCacheHost& NoHost()
{
    static ServerCacheHost host;
    return host;
}

// Renames a damaged file out of the way, kept for inspection; answers the new name, empty on failure.
fs::path SetAside(const fs::path& path)
{
    // The name carries the time in milliseconds. If it is taken, "-1", "-2" and so on are
    // appended, because a rename would silently replace an earlier damaged file.
    const std::string base =
        path.string() + ".corrupt-" + std::to_string(engine::Clock::Current().NowMilliseconds());
    fs::path target = base;
    std::error_code error;
    for (int n = 1; fs::symlink_status(target, error).type() != fs::file_type::not_found; ++n)
        target = base + "-" + std::to_string(n);
    fs::rename(path, target, error);
    if (!error) return target;
    engine::Log::Error("Cannot set ", path.filename().string(), " aside: ", error.message());
    return {};
}

// Gives the whole content, or none when the file is missing, unreadable, not regular or over the
// limit. An empty file gives an empty vector, not none.
std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return std::nullopt;
    if (!fs::is_regular_file(status))
    {
        // A folder or device where a cache file belongs: it cannot be read, and it would stop
        // every later write.
        const fs::path aside = SetAside(path);
        engine::Log::Warning("Cache file ", path.filename().string(), " is not a regular file; skipped",
                             aside.empty() ? std::string() : ", set aside as " + aside.filename().string());
        return std::nullopt;
    }
    const std::uintmax_t onDisk = fs::file_size(path, error);
    if (!error && onDisk > CacheFrame::MAX_FILE_SIZE)
    {
        // Far beyond any cache the game writes: reading it whole would cost its size in memory.
        const fs::path aside = SetAside(path);
        engine::Log::Warning("Cache file ", path.filename().string(), " is ", onDisk, " bytes, over the ",
                             CacheFrame::MAX_FILE_SIZE, " a cache may hold; not read",
                             aside.empty() ? std::string() : ", set aside as " + aside.filename().string());
        return std::nullopt;
    }
    // Opened at the end so that tellg gives the size. It is checked again because the file may
    // have changed since file_size, and the buffer is allocated from this number.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uintmax_t>(size) > CacheFrame::MAX_FILE_SIZE) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

// Writes the whole file and flushes it to the disk before returning.
void WriteFileDurably(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    // O_NOFOLLOW makes the open fail on a symbolic link instead of writing through it, and O_TRUNC
    // drops what an interrupted write left behind.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot create " + path.string());
    // The cache holds the player's documents: private whatever the umask or an older file's mode.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
    {
        // close may change errno, so the value is saved first, here and at the failures below.
        const int error = errno;
        ::close(fd);
        throw std::system_error(error, std::generic_category(), "cannot make " + path.string() + " private");
    }
    std::size_t written = 0;
    while (written < bytes.size())
    {
        // write may take fewer bytes than asked: with 10000 to go and 4096 taken, the next turn
        // starts at offset 4096. A signal that arrives before any byte is taken gives EINTR, and
        // the call is repeated.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
        {
            const int error = errno;
            ::close(fd);
            throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
        }
        written += static_cast<std::size_t>(n);
    }
    // After write the data may still be only in memory. Without the flush, WriteFrame could rename
    // a file whose content is then lost in a power cut.
    if (::fsync(fd) != 0)
    {
        const int error = errno;
        ::close(fd);
        throw std::system_error(error, std::generic_category(), "cannot flush " + path.string());
    }
    if (::close(fd) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot close " + path.string());
}

// Makes the renames in the folder durable; best effort.
void SyncDirectory(const fs::path& directory)
{
    // A rename changes the folder and not the file, so it is the folder that has to be flushed.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

bool Exists(const fs::path& path)
{
    // With an error code passed in, a path that cannot be examined counts as absent instead of
    // throwing.
    std::error_code error;
    return fs::exists(path, error);
}

void RemoveFile(const fs::path& path)
{
    // Errors are dropped, so this can run in the catch block of WriteFrame without throwing again.
    std::error_code error;
    fs::remove(path, error);
}

std::optional<std::string> StringOrNull(const VariantTable& table, std::string_view key)
{
    const Variant* value = table.Find(key);
    return value && value->IsString() ? std::optional(*value->TryGetString()) : std::nullopt;
}

// The resource name of a diff: its file name without an extension. A version's last number is
// not an extension ("1.0.1.0" names "1.0.1.0", not "1.0.1").
// A player id as a log line may show it: all but its last four characters hidden (all of a
// shorter one).
std::string MaskedId(std::string_view id)
{
    // "abcdef" becomes "**cdef" and "abc" becomes "***", so the length stays visible.
    constexpr std::size_t SHOWN = 4;
    if (id.size() <= SHOWN) return std::string(id.size(), '*');
    return std::string(id.size() - SHOWN, '*') + std::string(id.substr(id.size() - SHOWN));
}

std::string DiffResourceName(std::string_view fileName)
{
    // "1.0.1.json" gives "1.0.1", since "json" is not a number. A name without a dot, or whose
    // last dot is its first character, is returned as it is. A trailing dot is cut off, because an
    // empty extension does not count as a number.
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::string(fileName);
    const std::string_view extension = fileName.substr(dot + 1);
    const bool numeric = !extension.empty() && std::all_of(extension.begin(), extension.end(),
                                                           [](char c) { return c >= '0' && c <= '9'; });
    return std::string(numeric ? fileName : fileName.substr(0, dot));
}

} // namespace

// The host is not owned and must outlive the cache.
ServerCache::ServerCache(ServerCacheHost* host)
    : m_server(host ? host : &NoHost()), m_cacheWriteLock(std::make_shared<WriteState>())
{
}

ServerCache::~ServerCache() = default;

std::int64_t ServerCache::LocalEpochTimeMills()
{
    // The local clock stamps entries and measures their age. The creation time of an answer built
    // from cached objects starts from GetServerAdjustedEpochTimeMills instead, so the two should
    // not be mixed.
    return engine::Clock::Current().NowMilliseconds();
}

// ---------------------------------------------------------------------------------------------
// Object cache

ServerCache::ItemPtr ServerCache::GetObject(std::string_view key) const
{
    const ItemPtr* item = m_cachedObjects.Find(key);
    return item ? *item : nullptr;
}

// Lets SetCacheItem decide whether the new entry replaces the cached one. The new entry is
// returned even when the cache keeps the old.
ServerCache::ItemPtr ServerCache::SetObject(const std::string& key, DocumentPtr val)
{
    auto item = std::make_shared<CacheItem>(std::move(val), LocalEpochTimeMills());
    SetCacheItem(key, item);
    return item;
}

// A free id takes the entry at once. Otherwise the entry replaces the cached one only if its
// document reports itself newer. If not, or if it has no document, the cached entry stays and
// takes over the new time, which counts as a refresh for GetObjectWithinTimeout.
void ServerCache::SetCacheItem(const std::string& key, ItemPtr item)
{
    if (!item) return;
    ItemPtr* cached = m_cachedObjects.Find(key);
    if (!cached)
    {
        m_cachedObjects.Set(key, std::move(item));
        return;
    }
    if (item->objectData && item->objectData->IsNewer((*cached)->objectData.get()))
    {
        // The mark belongs to the id, not to one version of the document. Without this line an
        // important object would lose its protection from Clear as soon as it was updated.
        item->isImportant = (*cached)->isImportant;
        *cached = std::move(item);
        return;
    }
    (*cached)->createdTime = item->createdTime;
}

void ServerCache::RemoveObject(std::string_view key)
{
    m_cachedObjects.Erase(key);
}

void ServerCache::SetCacheItemImportant(std::string_view key, bool isImportant)
{
    if (ItemPtr* cached = m_cachedObjects.Find(key)) (*cached)->isImportant = isImportant;
}

ServerCache::ItemPtr ServerCache::GetObjectWithinTimeout(std::string_view key, std::int64_t maxTimeout) const
{
    ItemPtr item = GetObject(key);
    if (!item) return nullptr;
    std::int64_t age = 0;
    // Signed overflow is undefined, so times too far apart to subtract count as expired.
    if (__builtin_sub_overflow(LocalEpochTimeMills(), item->createdTime, &age)) return nullptr;
    // An age equal to the timeout is too old: an entry made at 1000 with a timeout of 5000 is
    // returned at 5999 and refused at 6000. If the clock was set back, the age is negative and the
    // entry counts as fresh for a timeout of zero or more.
    return age < maxTimeout ? item : nullptr;
}

void ServerCache::AddCreatedObject(const DocumentPtr& object)
{
    auto item = std::make_shared<CacheItem>(object, LocalEpochTimeMills());
    // The counter and the time are joined as text, not added: counter 3 at time 5000 gives
    // "35000". The same id goes to the document and serves as its cache key.
    const std::string id = std::to_string(++m_createdObjects) + std::to_string(item->createdTime);
    object->Initialise(id);
    m_cachedObjects.Set(id, std::move(item));
}

// Scans the cache in insertion order. A document must be of the class and match each of the named
// fields; the results share the cached documents and are not copies.
std::vector<ServerCache::DocumentPtr> ServerCache::SearchCache(const CacheSearchCriteria& cacheSearch) const
{
    std::vector<DocumentPtr> found;
    for (const auto& [id, item] : m_cachedObjects)
    {
        const DocumentPtr& document = item->objectData;
        if (!document || !cacheSearch.IsOfType(*document)) continue;
        bool matches = true;
        if (!cacheSearch.fieldData.empty())
        {
            // Populate runs before the fields are read, and is not called when the class alone
            // decides.
            document->Populate();
            const ServerObjectMap& map = document->GetMappings();
            for (const auto& [key, expected] : cacheSearch.fieldData)
            {
                const MapObject* field = map.Find(key);
                // A key the class does not map gives an empty Variant, which is treated like a
                // value that is not a string: it matches a null expectation and fails one that
                // names a text. A null expectation against the text "5" is a mismatch.
                const Variant value = field ? field->field->Write(*document, false) : Variant();
                const std::string* text = value.TryGetString();
                if (text ? expected != *text : expected.has_value())
                {
                    matches = false;
                    break;
                }
            }
        }
        if (matches) found.push_back(document);
    }
    return found;
}

// ---------------------------------------------------------------------------------------------
// Request cache

void ServerCache::AddRequest(const std::string& key, HandlerPtr objHandler)
{
    m_requestCache.Set(key, std::move(objHandler));
}

ServerCache::HandlerPtr ServerCache::GetRequest(std::string_view key) const
{
    const HandlerPtr* handler = m_requestCache.Find(key);
    return handler ? *handler : nullptr;
}

// Turns an answer into a handler and stores it under the request's cache key. A result that tests
// false is returned before anything is stored.
ObjectHandlerResult ServerCache::BuildObjectHandler(VariantTable resources, const QueueItem& item)
{
    ObjectHandlerResult result = ResponseObjectHandler::FromResponse(std::move(resources), *this);
    if (!result) return result;
    // This switches the mark on but does not clear it. WriteOutCachedRequestsSerialized and Clear
    // both ask the handler about it.
    if (item.request.cacheToDisk) result.handler->SetWriteToDisk(true);
    AddRequest(item.cacheKey, result.handler);
    if (item.dependantObject) result.handler->SetDeletedDependantObjectID(item.dependantObject->objectID);
    return result;
}

IServerCache::BuiltHandler ServerCache::CreateObjectHandler(const VTCore::Variant::Table& resources,
                                                            QueueItem& item)
{
    ObjectHandlerResult result = BuildObjectHandler(resources, item);
    if (result.error)
        engine::Log::Warning("The answer to ", item.request.endpoint,
                             " is malformed: ", (*result.error)[ResponseEnvelope::KEY_STATUS].AsString());
    // The caller gets a plain pointer, while the request cache holds an owning one. The pointer
    // can be relied on only while that entry stays: a later answer under the same key, Clear or
    // NukeLocalCache may end it.
    return BuiltHandler{result.handler.get(), std::move(result.error)};
}

std::optional<IServerCache::CachedHandler> ServerCache::GetCachedObjectHandler(QueueItem& item)
{
    HandlerPtr handler = FindCachedObjectHandler(item);
    if (!handler) return std::nullopt;
    // The handler is in the request cache whichever way it was found, and that entry keeps this
    // plain pointer alive.
    return CachedHandler{handler.get(), handler->GetCreationTime()};
}

void ServerCache::SetWriteToDisk(ResponseObjectHandler& handler, bool writeToDisk)
{
    handler.SetWriteToDisk(writeToDisk);
}

// Tries three sources in order: the objects named by id, an earlier answer under the same key, and
// a search of the object cache. Null means that none of them had an answer.
ServerCache::HandlerPtr ServerCache::FindCachedObjectHandler(const QueueItem& item)
{
    const Server::Request& request = item.request;
    HandlerPtr handler = CheckForCachedObjects(item);
    if (!handler) handler = CheckForCachedRequest(item);
    const CacheSearchCriteria* hitSearch = request.hitCacheSearch.get();
    const auto* helperSearch = &request.helperCacheSearch;
    if (handler)
    {
        // An answer found by id or by key gets the search matches added only when the search asks
        // for it. An answer built from the search below consists of them already.
        if (hitSearch && hitSearch->includeInServerResponse) handler->SearchCache(hitSearch, helperSearch);
        return handler;
    }
    if (!hitSearch) return nullptr;

    std::vector<DocumentPtr> hits = SearchCache(*hitSearch);
    if (hits.empty()) return nullptr;
    // An answer is as old as its oldest part: from server time 9000, hits updated at 7000 and 5000
    // and a helper at 6000 give 5000. Starting from the present also keeps a document dated in the
    // future from making the answer look newer than now.
    std::int64_t creationTime = GetServerAdjustedEpochTimeMills();
    for (const DocumentPtr& hit : hits)
        creationTime = std::min(creationTime, hit->updatedOn);
    std::vector<DocumentPtr> helpers;
    for (const auto& criteria : *helperSearch)
    {
        if (!criteria) continue;
        for (DocumentPtr& helper : SearchCache(*criteria))
        {
            creationTime = std::min(creationTime, helper->updatedOn);
            helpers.push_back(std::move(helper));
        }
    }
    handler = std::make_shared<ResponseObjectHandler>(hits, &helpers, *this, creationTime);
    // Stored under the key, so that CheckForCachedRequest can meet the next such request without a
    // new search.
    AddRequest(item.cacheKey, handler);
    return handler;
}

ServerCache::HandlerPtr ServerCache::CheckForCachedObjects(const QueueItem& item)
{
    // Without ids HasAllCacheObjects would answer true, and an empty handler would be stored under
    // the key.
    if (item.request.cacheObjectIDs.empty()) return nullptr;
    std::vector<std::string> helperObjectKeys;
    if (!HasAllCacheObjects(item.request, helperObjectKeys)) return nullptr;
    HandlerPtr handler = GenerateHandlerWithCachedObjects(item.request, helperObjectKeys);
    AddRequest(item.cacheKey, handler);
    return handler;
}

ServerCache::HandlerPtr ServerCache::CheckForCachedRequest(const QueueItem& item)
{
    HandlerPtr handler = GetRequest(item.cacheKey);
    if (handler) handler->UpdateFromCacheFallback();
    return handler;
}

// Checks that each requested id has a document, and collects the dependencies it finds in
// helperObjectKeys. Keys gathered before a false answer stay in the vector, so they are of use
// only after a true one.
bool ServerCache::HasAllCacheObjects(const Server::Request& incomingRequest,
                                     std::vector<std::string>& helperObjectKeys)
{
    for (const std::string& id : incomingRequest.cacheObjectIDs)
    {
        ItemPtr item = GetObject(id);
        if (!item || !item->objectData) return false;
        const std::optional<std::vector<std::string>> dependencies = item->objectData->GetCacheDependecies();
        if (!dependencies) continue;
        for (const std::string& dependency : *dependencies)
        {
            // A missing dependency fails the check only when the request insists on dependencies.
            // Otherwise it is passed over, and the answer has fewer helpers than the object names.
            if (ItemPtr needed = GetObject(dependency); needed && needed->objectData)
            {
                needed->objectData->Populate();
                helperObjectKeys.push_back(dependency);
            }
            else if (incomingRequest.requireCacheDependencies)
            {
                return false;
            }
        }
    }
    return true;
}

ServerCache::HandlerPtr
ServerCache::GenerateHandlerWithCachedObjects(const Server::Request& incomingRequest,
                                              const std::vector<std::string>& helperObjectKeys)
{
    // Dated as in FindCachedObjectHandler, by the oldest updatedOn among hits and helpers and no
    // later than now.
    std::int64_t creationTime = GetServerAdjustedEpochTimeMills();
    std::vector<DocumentPtr> hits;
    for (const std::string& id : incomingRequest.cacheObjectIDs)
        if (ItemPtr item = GetObject(id); item && item->objectData)
        {
            creationTime = std::min(creationTime, item->objectData->updatedOn);
            hits.push_back(item->objectData);
        }
    std::vector<DocumentPtr> helpers;
    for (const std::string& id : helperObjectKeys)
        if (ItemPtr item = GetObject(id); item && item->objectData)
        {
            creationTime = std::min(creationTime, item->objectData->updatedOn);
            helpers.push_back(item->objectData);
        }
    return std::make_shared<ResponseObjectHandler>(hits, helpers.empty() ? nullptr : &helpers, *this,
                                                   creationTime);
}

// ---------------------------------------------------------------------------------------------
// Reading

fs::path ServerCache::DataPath() const
{
    return engine::Application::persistentDataPath();
}

void ServerCache::ApplyFileToLoadPreference()
{
    engine::PreferenceStore& preferences = engine::PreferenceStore::Current();
    // The override works once: a stored 2 goes into m_fileToLoad, and the preference is put back
    // to -1, which means that there is none.
    const int fileToLoad = preferences.GetInt(PREF_FILE_TO_LOAD, -1);
    if (fileToLoad == -1) return;
    m_fileToLoad = fileToLoad;
    preferences.SetInt(PREF_FILE_TO_LOAD, -1);
}

std::string ServerCache::GetFileToLoad(std::string_view fileName)
{
    // The preference comes first because it may change the number. With m_fileToLoad at 2, the
    // returned name ends in "2".
    ApplyFileToLoadPreference();
    return std::string(fileName) + std::to_string(m_fileToLoad);
}

void ServerCache::LoadCache()
{
    const fs::path dataPath = DataPath();
    // JSON is chosen only when there is neither a cache file in another form nor a packaged
    // serialised cache. LoadCacheSerialized calls back here after setting a broken file aside, so
    // the choice is made again from what remains.
    const bool anyFile = Exists(dataPath / CACHE_FILE_BINARY) || Exists(dataPath / CACHE_FILE_BZIP) ||
                         Exists(dataPath / (std::string(CACHE_FILE_GZIP) + "1")) ||
                         Exists(dataPath / (std::string(CACHE_FILE_GZIP) + "2"));
    if (!anyFile && !engine::Resources::Exists(RESOURCE_SERIALIZED))
        LoadCacheJSON();
    else
        LoadCacheSerialized();
}

std::optional<std::vector<std::uint8_t>> ServerCache::GetStreamForGZip(std::string_view fileName,
                                                                       fs::path* opened)
{
    // At most two attempts, as there are two copies. The name is built anew each time, because
    // FailedLoad runs in between and GetFileToLoad reads the number afresh.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const fs::path path = DataPath() / GetFileToLoad(fileName);
        std::string reason = "missing";
        if (std::optional<std::vector<std::uint8_t>> frame = ReadFile(path))
        {
            if (std::optional<std::vector<std::uint8_t>> content = CacheFrame::Read(*frame, &reason))
            {
                // Filled in only on success. LoadCacheSerialized uses it to set the right file
                // aside, and CleanAndLoadCache to find the other copy.
                if (opened) *opened = path;
                return content;
            }
            engine::Log::Warning("Cache copy ", path.filename().string(), " is unreadable (", reason, ")");
            if (path.filename() == std::string(CACHE_FILE_GZIP) + "1")
            {
                // A threaded write may be using the flag at this moment, hence the lock.
                std::lock_guard<std::mutex> guard(m_cacheWriteLock->lock);
                m_cacheWriteLock->newestCopyUnreadable = true;
            }
        }
        FailedLoad();
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ServerCache::GetStreamForBZip(const fs::path& file) const
{
    // The file holds the same frame as the numbered copies, a count and a gzip stream, so
    // CacheFrame unpacks it too.
    std::optional<std::vector<std::uint8_t>> frame = ReadFile(file);
    if (!frame) return std::nullopt;
    std::string reason;
    std::optional<std::vector<std::uint8_t>> content = CacheFrame::Read(*frame, &reason);
    if (!content)
        engine::Log::Warning("Cache file ", file.filename().string(), " is unreadable (", reason, ")");
    return content;
}

std::optional<std::vector<std::uint8_t>> ServerCache::GetStreamForBinary(const fs::path& file) const
{
    // This form has no frame, so the bytes go to the deserialiser as they are.
    return ReadFile(file);
}

// Picks the first source whose bytes can be read and unpacked. Whether they also deserialise is
// found out in LoadCacheSerialized, which may come back for the next source.
ServerCache::OpenedSource ServerCache::OpenSerializedSource()
{
    const fs::path dataPath = DataPath();
    OpenedSource opened;
    if (Exists(dataPath / (std::string(CACHE_FILE_GZIP) + "1")) ||
        Exists(dataPath / (std::string(CACHE_FILE_GZIP) + "2")))
    {
        if (auto content = GetStreamForGZip(CACHE_FILE_GZIP, &opened.file))
        {
            opened.source = Source::GZipCopy;
            opened.content = std::move(*content);
            return opened;
        }
    }
    if (const fs::path bzip = dataPath / CACHE_FILE_BZIP; Exists(bzip))
    {
        if (auto content = GetStreamForBZip(bzip))
            return OpenedSource{Source::BZip, bzip, std::move(*content)};
    }
    if (const fs::path binary = dataPath / CACHE_FILE_BINARY; Exists(binary))
    {
        if (auto content = GetStreamForBinary(binary))
            return OpenedSource{Source::Binary, binary, std::move(*content)};
    }
    // This source has no file, so the path stays empty. LoadCacheSerialized has to test for it
    // before it sets a file aside.
    if (std::optional<std::vector<std::uint8_t>> resource = engine::Resources::LoadBytes(RESOURCE_SERIALIZED))
    {
        std::string reason;
        if (auto content = CacheFrame::Read(*resource, &reason))
            return OpenedSource{Source::Resource, {}, std::move(*content)};
        engine::Log::Error("The packaged cache ", RESOURCE_SERIALIZED, " is unreadable (", reason, ")");
    }
    return opened;
}

bool ServerCache::LoadCacheSerialized()
{
    OpenedSource opened = OpenSerializedSource();
    if (opened.source == Source::None) return false;

    std::string reason;
    std::optional<CacheSerializer> serializer =
        CacheBinaryFormat::Deserialize(opened.content, *this, &reason);
    if (serializer)
    {
        // The objects go in first, so that the cache holds them when it is passed to
        // HandlePostDeserialize for the request handlers.
        ReadInCachedObjectsSerialized(*serializer);
        ReadInLocalCacheSerialized(*serializer);
        ReadInCachedRequestsSerialized(*serializer);
        LoadSuccess();
        return true;
    }
    // The packaged cache cannot be renamed out of the way, so another try would read the same
    // bytes again.
    if (opened.source == Source::Resource)
    {
        engine::Log::Error("The packaged cache ", RESOURCE_SERIALIZED, " does not deserialise (", reason,
                           ")");
        return false;
    }
    // Only this file is broken: the other copy and the older forms may still hold a good cache.
    engine::Log::Error("Cache file ", opened.file.filename().string(), " does not deserialise (", reason,
                       "); it is set aside");
    // If the rename fails, the load ends here, because LoadCache would pick the same file and
    // recurse without end. If it succeeds, there is one file fewer for each retry, so the
    // recursion stops.
    if (SetAside(opened.file).empty()) return false;
    LoadCache();
    return true;
}

void ServerCache::ReadInCachedObjectsSerialized(CacheSerializer& serializer)
{
    const std::int64_t now = LocalEpochTimeMills();
    for (auto& [id, document] : serializer.cacheObjects)
    {
        if (!document) continue;
        // WriteOutCachedObjectsSerialize passes over documents that are not marked for disk, so a
        // loaded one is marked to be saved again.
        document->SetWriteToDisk();
        // Replaces an entry already held under the id, whereas the JSON reader leaves it. The
        // entry's age counts from the load, not from the save.
        m_cachedObjects.Set(id, std::make_shared<CacheItem>(document, now));
    }
}

void ServerCache::ReadInLocalCacheSerialized(CacheSerializer& serializer)
{
    // The keys were numbered at save time just to keep the requests apart, so they are not used
    // here.
    for (auto& [key, request] : serializer.localCache)
        m_server->QueueSavedRequest(request);
}

void ServerCache::ReadInCachedRequestsSerialized(CacheSerializer& serializer)
{
    for (auto& [key, handler] : serializer.cacheRequests)
    {
        if (!handler) continue;
        handler->HandlePostDeserialize(*this);
        handler->SetWriteToDisk(true);
        m_requestCache.Set(key, handler);
    }
}

void ServerCache::LoadCacheJSON()
{
    std::optional<std::string> text;
    if (const fs::path file = DataPath() / CACHE_FILE_JSON; Exists(file))
        if (std::optional<std::vector<std::uint8_t>> bytes = ReadFile(file))
            text.emplace(bytes->begin(), bytes->end());
    // The packaged text is used when the file is missing or cannot be read. An empty file counts
    // as found and ends the load on the next line.
    if (!text) text = engine::Resources::LoadText(RESOURCE_JSON);
    if (!text || text->empty()) return;
    ReadInJsonCache(*text);
}

// False means that the text is not a table at the top. Each of the three sections is optional: one
// that is absent or not a table is passed over, and the others are still read.
bool ServerCache::ReadInJsonCache(std::string_view text)
{
    const Variant decoded = JSON::JsonDecode(text);
    const VariantTable* cache = decoded.TryGetTable();
    if (!cache) return false;
    if (const Variant* objects = cache->Find(KEY_CACHED_OBJECTS); objects && objects->IsTable())
        ReadInCachedObjects(objects->AsTable());
    if (const Variant* queue = cache->Find(KEY_CACHED_QUEUE); queue && queue->IsTable())
        ReadInLocalCache(queue->AsTable());
    if (const Variant* requests = cache->Find(KEY_CACHED_REQUESTS); requests && requests->IsTable())
        ReadInCachedRequests(requests->AsTable());
    return true;
}

void ServerCache::ReadInCachedObjects(const VariantTable& objects)
{
    const std::int64_t now = LocalEpochTimeMills();
    for (const auto& [id, value] : objects)
    {
        const VariantTable* table = value.TryGetTable();
        // An id already in the cache keeps its document, so this form only fills gaps.
        if (!table || m_cachedObjects.Contains(id)) continue;
        // The type picks the class to create. An entry without one, or for which the factory
        // creates nothing, is skipped and the rest are still read.
        const Variant* type = table->Find(ServerObjectDocument::KEY_OBJECT_TYPE);
        if (!type || !type->IsString()) continue;
        std::unique_ptr<ServerObjectDocument> document =
            ServerObjectFactory::CreateInstance(*type->TryGetString());
        if (!document) continue;
        document->ParseResponse(*table, true);
        document->SetWriteToDisk();
        m_cachedObjects.Set(id, std::make_shared<CacheItem>(DocumentPtr(std::move(document)), now));
    }
}

void ServerCache::ReadInLocalCache(const VariantTable& queue)
{
    for (const auto& [key, value] : queue)
    {
        const VariantTable* table = value.TryGetTable();
        if (!table) continue;
        Server::Request request;
        // A value that is missing or not a string becomes an empty string, so an incomplete entry
        // is still queued.
        request.method = StringOrNull(*table, "method").value_or("");
        request.endpoint = StringOrNull(*table, "endpoint").value_or("");
        request.uriObject = StringOrNull(*table, "uri_object").value_or("");
        request.action = StringOrNull(*table, "action").value_or("");
        request.requestHash = StringOrNull(*table, "request_hash").value_or("");
        // The offset comes from the host as it is now, not from the saved entry.
        request.utcOffset = m_server->GetUTCOffset();
        if (const Variant* data = table->Find("request_data"); data && data->IsTable())
            request.requestData.FromHashtable(data->AsTable());
        m_server->QueueSavedRequest(std::move(request));
    }
}

void ServerCache::ReadInCachedRequests(const VariantTable& requests)
{
    for (const auto& [key, value] : requests)
    {
        const VariantTable* table = value.TryGetTable();
        if (!table) continue;
        auto handler = std::make_shared<ResponseObjectHandler>(*this);
        handler->LoadFromHashtable(*table);
        // Marked for disk as in ReadInCachedRequestsSerialized, so that the handler is written out
        // again.
        handler->SetWriteToDisk(true);
        m_requestCache.Set(key, std::move(handler));
    }
}

// ---------------------------------------------------------------------------------------------
// Writing

ServerCache::CacheSerializer ServerCache::BuildSerializer()
{
    // The objects are collected last. PrepareForSerialize and StuffCache run on the handlers while
    // the requests are collected, and what they may change in the object cache would otherwise be
    // missed.
    CacheSerializer serializer;
    WriteOutLocalCacheSerialized(serializer);
    WriteOutCachedRequestsSerialized(serializer);
    WriteOutCachedObjectsSerialize(serializer);
    return serializer;
}

void ServerCache::WriteOutLocalCacheSerialized(CacheSerializer& serializer) const
{
    std::size_t n = 0;
    // The keys are the prefix with 0, 1, 2 and so on. Without the number the requests would share
    // one key, and Set would keep just the last.
    for (Server::Request& request : m_server->GetRequestsToSave())
        serializer.localCache.Set(SAVED_REQUEST_PREFIX + std::to_string(n++), std::move(request));
}

void ServerCache::WriteOutCachedRequestsSerialized(CacheSerializer& serializer)
{
    for (const auto& [key, handler] : m_requestCache)
    {
        if (!handler || !handler->ShouldWriteToDisk()) continue;
        handler->PrepareForSerialize();
        handler->StuffCache();
        serializer.cacheRequests.Set(key, handler);
    }
}

void ServerCache::WriteOutCachedObjectsSerialize(CacheSerializer& serializer) const
{
    for (const auto& [id, item] : m_cachedObjects)
    {
        const DocumentPtr& document = item->objectData;
        if (!document || !document->ShouldWriteToDisk()) continue;
        const ServerObjectDocument& held = *document;
        // typeid on the reference gives the document's actual class. The loader creates documents
        // by type name, so a class the factory has no type for is left out.
        if (!ServerObjectFactory::GetObjectType(typeid(held))) continue;
        serializer.cacheObjects.Set(id, document);
    }
}

std::vector<std::uint8_t> ServerCache::BuildCompressedFrame()
{
    // The lock covers the serialisation too, because the buffer is shared with the synchronous
    // writes.
    std::lock_guard<std::mutex> guard(m_cacheWriteLock->lock);
    CacheBinaryFormat::Serialize(BuildSerializer(), m_cacheWriteLock->buffer);
    return CacheFrame::Build(m_cacheWriteLock->buffer);
}

void ServerCache::WriteOutSerializeCache(bool threaded)
{
    // Built on the calling thread in both modes, because it walks the live maps, which the write
    // lock does not guard.
    CacheSerializer serializer = BuildSerializer();
    if (threaded)
    {
        // The outcome is not known yet when this returns, so a failed threaded write shows up only
        // in the log.
        StartThreadedWrite(serializer);
        return;
    }
    if (ProcessFileCacheWrite(DataPath(), serializer))
    {
        SaveSuccess();
        return;
    }
    m_server->RecordNonFatal("WriteOutSerializeCache failed, vendorID: " + m_server->GetVendorID() +
                                 ", playerID: " + MaskedId(m_server->GetAuthPlayerID()),
                             "WriteOutSerializeCache");
}

bool ServerCache::StartThreadedWrite(const CacheSerializer& serializer)
{
    // The snapshot is taken here, on the main thread; the worker only compresses and writes.
    std::vector<std::uint8_t> serialized;
    try
    {
        // Goes into a vector of its own, since a synchronous write could overwrite the shared
        // buffer before the worker gets to it.
        CacheBinaryFormat::Serialize(serializer, serialized);
    }
    catch (const std::exception& failure)
    {
        engine::Log::Error("Failed to serialize. Reason: ", failure.what());
        return false;
    }
    // Made outside the routine: the task owns its copies, whatever becomes of the routine.
    auto task = std::make_shared<VTCore::WaitForThreadedTask>(
        [state = m_cacheWriteLock, dataPath = DataPath(), serialized = std::move(serialized)]
        {
            // The task holds the shared state and not the cache itself, so it can finish after the
            // cache is gone.
            std::lock_guard<std::mutex> guard(state->lock);
            WriteFrame(*state, dataPath, serialized);
        });
    VTCore::CoroutineHelper::Instance()->Run(EnumProcesFileCacheWrite(std::move(task)));
    return true;
}

engine::Routine ServerCache::EnumProcesFileCacheWrite(std::shared_ptr<VTCore::WaitForThreadedTask> task)
{
    // The routine's own copy of the pointer keeps the task alive while it waits.
    co_yield task;
}

bool ServerCache::ProcessFileCacheWrite(const fs::path& dataPath, const CacheSerializer& cacheSerialized)
{
    // One hold of the lock covers both steps, so the buffer cannot change between serialising and
    // writing.
    std::lock_guard<std::mutex> guard(m_cacheWriteLock->lock);
    std::vector<std::uint8_t>& serialized = m_cacheWriteLock->buffer;
    try
    {
        CacheBinaryFormat::Serialize(cacheSerialized, serialized);
    }
    catch (const std::exception& failure)
    {
        engine::Log::Error("Failed to serialize. Reason: ", failure.what());
        return false;
    }
    return WriteFrame(*m_cacheWriteLock, dataPath, serialized);
}

// The caller must hold state.lock. Copy 1 is the newest and copy 2 the one before. The new frame
// goes to a pending file in the same folder, so that a rename can move it into place in one step.
// Failures are logged and answered with false.
bool ServerCache::WriteFrame(WriteState& state, const fs::path& dataPath,
                             const std::vector<std::uint8_t>& serialized)
{
    const fs::path newest = dataPath / (std::string(CACHE_FILE_GZIP) + "1");
    const fs::path previous = dataPath / (std::string(CACHE_FILE_GZIP) + "2");
    const fs::path pending = dataPath / (std::string(CACHE_FILE_GZIP) + "1" + CACHE_FILE_PENDING_SUFFIX);
    try
    {
        // Built before the folder is touched, so a failure to compress leaves the files as they
        // were.
        const std::vector<std::uint8_t> frame = CacheFrame::Build(serialized);
        fs::create_directories(dataPath);
        for (const fs::path& slot : {newest, previous, pending})
        {
            std::error_code error;
            // A folder in one of these places would make the open or the rename fail, and a link
            // would be refused by O_NOFOLLOW. symlink_status sees the link itself and not its
            // target.
            const fs::file_status status = fs::symlink_status(slot, error);
            if (fs::exists(status) && !fs::is_regular_file(status))
            {
                const fs::path aside = SetAside(slot);
                engine::Log::Warning("Cache file ", slot.filename().string(), " is not a regular file",
                                     aside.empty() ? std::string()
                                                   : "; set aside as " + aside.filename().string());
            }
        }
        // The new copy is complete on disk before either copy is touched; each rename replaces
        // its target at once, so a crash at any point leaves at least the last good copy.
        WriteFileDurably(pending, frame);
        // With A in copy 1 and B in copy 2, writing C leaves C in 1 and A in 2. If copy 1 is known
        // to be unreadable, C replaces it directly and B stays in 2.
        if (Exists(newest) && !state.newestCopyUnreadable) fs::rename(newest, previous);
        fs::rename(pending, newest);
        SyncDirectory(dataPath);
        // Copy 1 is now the frame just written, so the next write may rotate it again.
        state.newestCopyUnreadable = false;
        return true;
    }
    catch (const std::exception& failure)
    {
        engine::Log::Error("Failed to serialize. Reason: ", failure.what());
        // If the second rename is what failed, the former newest copy is already in place 2 and is
        // left there.
        RemoveFile(pending);
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void ServerCache::Clear()
{
    // Objects stay when they are marked important or a queue item depends on them. The cache keys
    // of those items are gathered first, because they decide which handlers stay as well. The
    // files on disk are not touched.
    std::unordered_set<std::string> dependantKeys;
    InsertionOrderedMap<ItemPtr> objects;
    for (const auto& [id, item] : m_cachedObjects)
    {
        QueueItem* dependant = item->objectData ? item->objectData->QueueItemDependancy() : nullptr;
        if (!item->isImportant && !dependant) continue;
        objects.Set(id, item);
        if (dependant) dependantKeys.insert(dependant->cacheKey);
    }
    InsertionOrderedMap<HandlerPtr> requests;
    for (const auto& [key, handler] : m_requestCache)
        if (handler &&
            (handler->IsImportant() || handler->ShouldWriteToDisk() || dependantKeys.contains(key)))
            requests.Set(key, handler);
    m_cachedObjects = std::move(objects);
    m_requestCache = std::move(requests);
}

// Unlike Clear, this ignores the marks and also deletes the cache files. The JSON file and the
// files set aside as corrupt are not on the list.
void ServerCache::NukeLocalCache()
{
    m_cachedObjects.Clear();
    m_requestCache.Clear();
    const fs::path dataPath = DataPath();
    // Waits for a write in progress, so that no file is deleted between its steps.
    std::lock_guard<std::mutex> guard(m_cacheWriteLock->lock);
    for (const std::string& name : {std::string(CACHE_FILE_BZIP), std::string(CACHE_FILE_GZIP) + "1",
                                    std::string(CACHE_FILE_GZIP) + "2", std::string(CACHE_FILE_BINARY),
                                    std::string(CACHE_FILE_GZIP) + "1" + CACHE_FILE_PENDING_SUFFIX})
        RemoveFile(dataPath / name);
    m_cacheWriteLock->newestCopyUnreadable = false;
}

// With requests frozen, the current cache is loaded and the diffs are laid over it in the given
// order. Otherwise documents of the listed types are pulled out of the files, the files are
// deleted, the cache is loaded afresh and those documents are put back on top; the diffs are not
// used then. Both paths end in a synchronous save.
void ServerCache::CleanAndLoadCache(const std::vector<std::string>& objectTypesToKeep,
                                    const std::vector<std::string>& diffsToApplyForFrozen)
{
    if (m_server->GetRequestsFrozen())
    {
        LoadCache();
        for (const std::string& diff : diffsToApplyForFrozen)
            LoadAndApplyDiff(diff);
        WriteOutSerializeCache(false);
        return;
    }

    // Applied here so that the preference is used up even when there is no numbered copy to open.
    ApplyFileToLoadPreference();
    InsertionOrderedMap<DocumentPtr> kept;
    const fs::path dataPath = DataPath();
    if (const fs::path bzip = dataPath / CACHE_FILE_BZIP; Exists(bzip))
        if (std::optional<std::vector<std::uint8_t>> content = GetStreamForBZip(bzip))
            CollectObjectsToKeep(*content, objectTypesToKeep, kept);
    const fs::path newest = dataPath / (std::string(CACHE_FILE_GZIP) + "1");
    const fs::path previous = dataPath / (std::string(CACHE_FILE_GZIP) + "2");
    if (Exists(newest) || Exists(previous))
    {
        fs::path opened;
        std::optional<std::vector<std::uint8_t>> content = GetStreamForGZip(CACHE_FILE_GZIP, &opened);
        if (content && !CollectObjectsToKeep(*content, objectTypesToKeep, kept))
        {
            // The copy opened but does not deserialise; the other one may be intact.
            const fs::path other = opened == newest ? previous : newest;
            engine::Log::Error("Cache file ", opened.filename().string(), " does not deserialise; reading ",
                               other.filename().string());
            // Read by its path, because GetStreamForGZip starts from m_fileToLoad and could open
            // the same broken copy again.
            if (std::optional<std::vector<std::uint8_t>> frame = ReadFile(other))
                if (std::optional<std::vector<std::uint8_t>> otherContent = CacheFrame::Read(*frame))
                    CollectObjectsToKeep(*otherContent, objectTypesToKeep, kept);
        }
    }

    // The documents must be collected before this call, which deletes the files they come from.
    // With those gone, LoadCache turns to the packaged cache or to JSON.
    NukeLocalCache();
    LoadCache();
    SaveObjectsKeptFromCache(kept);
    WriteOutSerializeCache(false);
}

bool ServerCache::CollectObjectsToKeep(const std::vector<std::uint8_t>& content,
                                       const std::vector<std::string>& objectTypesToKeep,
                                       InsertionOrderedMap<DocumentPtr>& kept)
{
    // False means that the bytes do not deserialise; content with nothing to keep still gives
    // true.
    std::optional<CacheSerializer> serializer = CacheBinaryFormat::Deserialize(content, *this);
    if (!serializer) return false;
    for (auto& [id, document] : serializer->cacheObjects)
    {
        // When two files hold the same id, the document collected first stays.
        if (!document || !document->objectType || kept.Contains(id)) continue;
        if (std::find(objectTypesToKeep.begin(), objectTypesToKeep.end(), *document->objectType) !=
            objectTypesToKeep.end())
            kept.Set(id, document);
    }
    return true;
}

void ServerCache::SaveObjectsKeptFromCache(InsertionOrderedMap<DocumentPtr>& cachedObjects)
{
    const std::int64_t now = LocalEpochTimeMills();
    for (auto& [id, document] : cachedObjects)
    {
        if (!document) continue;
        document->SetWriteToDisk();
        // Overrides what LoadCache put under the id without asking IsNewer, so the player's kept
        // document wins over the packaged one.
        m_cachedObjects.Set(id, std::make_shared<CacheItem>(document, now));
    }
}

// A diff that is missing, empty or without an object table changes nothing. Entries are handled
// one by one, so one that cannot be used does not stop the rest.
void ServerCache::LoadAndApplyDiff(std::string_view fileName)
{
    std::optional<std::string> text =
        engine::Resources::LoadText(RESOURCE_DIFFS + DiffResourceName(fileName));
    if (!text || text->empty()) return;
    const Variant decoded = JSON::JsonDecode(*text);
    const Variant* objects = decoded.Find(KEY_CACHED_OBJECTS);
    if (!objects || !objects->IsTable()) return;
    const std::int64_t now = LocalEpochTimeMills();
    for (const auto& [id, value] : objects->AsTable())
    {
        const VariantTable* table = value.TryGetTable();
        if (id.empty() || !table) continue;
        if (ItemPtr cached = GetObject(id); cached && cached->objectData)
        {
            // Only the keys the diff names change.
            cached->objectData->Populate();
            // The document is changed in place and keeps its entry, so handlers that share it see
            // the change as well.
            cached->objectData->ParseResponse(*table, true);
            continue;
        }
        // An id the cache does not hold needs a type to create its document from, so an entry
        // without one is skipped.
        const Variant* type = table->Find(ServerObjectDocument::KEY_OBJECT_TYPE);
        if (!type || !type->IsString()) continue;
        std::unique_ptr<ServerObjectDocument> document =
            ServerObjectFactory::CreateInstance(*type->TryGetString());
        if (!document) continue;
        document->ParseResponse(*table, true);
        document->SetWriteToDisk();
        m_cachedObjects.Set(id, std::make_shared<CacheItem>(DocumentPtr(std::move(document)), now));
    }
}

} // namespace VTServer
