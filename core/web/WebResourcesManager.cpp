/*
 * Stores downloaded files under the persistent data directory and keeps a table of them, mirrored
 * in a JSON list file. A request checks the table first: a hit refreshes the entry's time and
 * answers the delegate at once, a miss starts a routine that downloads, writes the file and saves
 * the list. Table and disk can drift apart, so a lookup checks the file and drops an entry whose
 * file is gone. Load the list before changing anything, since a save rewrites it whole from the
 * table.
 */
#include "core/web/WebResourcesManager.h"

#include "core/behaviour/CoroutineHelper.h"
#include "core/crypto/Encryption.h"
#include "core/json/JsonSerializer.h"
#include "core/time/TimeUtils.h"
#include "core/variant/Variant.h"
#include "core/web/ContentDelivery.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace VTCore
{
namespace
{
// These keys are the list file's format: rename one and entries saved earlier load with time 0 or
// an empty format. The url field is written, but loading takes the url from the outer key.
constexpr const char* KEY_URL = "url";
constexpr const char* KEY_TIME_STAMP = "timeStamp";
constexpr const char* KEY_FORMAT = "format";

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Written beside the target and renamed over it, so a crash never leaves half a file.
bool WriteWholeFile(const std::string& path, const char* data, std::size_t size)
{
    const std::string temp = path + ".part";
    {
        // The block closes the stream, writing out what it still buffers, before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(data, static_cast<std::streamsize>(size));
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}
} // namespace

std::string WebResourcesManager::CACHED_DATA_LIST_PATH()
{
    return (engine::Application::persistentDataPath() / CACHED_DATA_LIST_NAME).string();
}

std::string WebResourcesManager::CACHED_RESOURCES_PATH()
{
    return (engine::Application::persistentDataPath() / CACHED_RESOURCES_NAME).string();
}

WebResourcesManager::~WebResourcesManager()
{
    *m_alive = false;
}

void WebResourcesManager::Initialise()
{
    LoadListFromDisk();
}

void WebResourcesManager::LoadListFromDisk()
{
    const std::string path = CACHED_DATA_LIST_PATH();
    if (!FileExists(path)) return;
    m_cachedResources.clear();
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bool ok = false;
    const Variant list = JsonSerializer::JsonDecode(text, ok);
    if (!ok || !list.IsTable())
    {
        engine::Log::Warning("WebResourcesManager: the cached-resource list could not be read");
        return;
    }
    for (const auto& [url, entry] : list.AsTable())
    {
        if (!entry.IsTable()) continue;
        const auto* format = entry.AsTable().Find(KEY_FORMAT);
        const auto* stamp = entry.AsTable().Find(KEY_TIME_STAMP);
        m_cachedResources[url] = CacheData{url, stamp ? stamp->AsLong() : 0,
                                           format ? std::string(format->AsString()) : std::string()};
    }
}

void WebResourcesManager::SaveListToDisk() const
{
    Variant::Table table;
    for (const auto& [url, data] : m_cachedResources)
    {
        Variant::Table entry;
        entry.Set(KEY_URL, Variant(data.url));
        entry.Set(KEY_TIME_STAMP, Variant(data.timeStamp));
        entry.Set(KEY_FORMAT, Variant(data.format));
        table.Set(url, Variant(std::move(entry)));
    }
    const auto text = JsonSerializer::JsonEncode(Variant(std::move(table)));
    std::error_code ec;
    std::filesystem::create_directories(engine::Application::persistentDataPath(), ec);
    if (!text || !WriteWholeFile(CACHED_DATA_LIST_PATH(), text->data(), text->size()))
        engine::Log::Warning("WebResourcesManager: the cached-resource list could not be written");
}

void WebResourcesManager::CacheResource(const std::string& url, const std::string& resourceId,
                                        IDelegate* delegate)
{
    if (url.empty())
    {
        if (delegate) delegate->GetWebResourceCacheFinished(resourceId, false);
        return;
    }
    // Passing true restarts the entry's expiry period, so a resource that keeps being requested
    // stays.
    if (IsResourceCached(url, true))
    {
        if (delegate) delegate->GetWebResourceCacheFinished(resourceId, true);
        return;
    }
    // The text after the last dot becomes the file extension: "icons/cup.png" gives "png", and a
    // url without a dot gives an empty format.
    const auto dot = url.rfind('.');
    const std::string format = dot == std::string::npos ? std::string() : url.substr(dot + 1);
    if (CoroutineHelper* host = CoroutineHelper::Instance())
        host->Run(Download(url, format, resourceId, delegate));
}

// Can change the table even without updateTimeStamp: an entry whose file has vanished is erased
// and the list saved.
bool WebResourcesManager::IsResourceCached(const std::string& url, bool updateTimeStamp)
{
    const auto found = m_cachedResources.find(url);
    if (found == m_cachedResources.end()) return false;
    if (!FileExists(*GetResourcePath(url)))
    {
        m_cachedResources.erase(found);
        SaveListToDisk();
        return false;
    }
    if (updateTimeStamp)
    {
        found->second.timeStamp = TimeUtils::GetEpochTimeSeconds();
        SaveListToDisk();
    }
    return true;
}

// Answers for urls in the table only, since the extension comes from the entry, and does not look
// at the disk.
std::optional<std::string> WebResourcesManager::GetResourcePath(const std::string& url) const
{
    const auto found = m_cachedResources.find(url);
    if (found == m_cachedResources.end()) return std::nullopt;
    return (std::filesystem::path(CACHED_RESOURCES_PATH()) /
            (Encryption::CalculateMD5Hash(url) + "." + found->second.format))
        .string();
}

std::optional<std::string> WebResourcesManager::GetCachedResource(const std::string& url)
{
    if (!IsResourceCached(url, false)) return std::nullopt;
    auto path = GetResourcePath(url);
    if (!path || !FileExists(*path)) return std::nullopt;
    return path;
}

void WebResourcesManager::RemoveUrlFromCachedList(const std::string& url)
{
    if (m_cachedResources.erase(url) > 0) SaveListToDisk();
}

// Only the file goes here; the table entry stays until the next IsResourceCached call finds the
// file missing and erases it.
void WebResourcesManager::DeleteFromDisk(const std::string& url)
{
    if (!IsResourceCached(url, false)) return;
    std::error_code ec;
    std::filesystem::remove(*GetResourcePath(url), ec);
}

void WebResourcesManager::RemoveExpiredResources()
{
    const std::int64_t now = TimeUtils::GetEpochTimeSeconds();
    // With the default limit of 259200 seconds, an entry exactly that old stays and one of 259201
    // goes.
    const auto dropped = std::erase_if(m_cachedResources, [&](const auto& entry)
                                       { return now - entry.second.timeStamp > m_expireTimeSeconds; });
    if (dropped > 0) SaveListToDisk();
}

engine::Routine WebResourcesManager::Download(std::string url, std::string format, std::string resourceId,
                                              IDelegate* delegate)
{
    // The routine's own pointer keeps the flag readable after the manager and its members are
    // gone.
    const std::shared_ptr<bool> alive = m_alive;
    const std::string address = ContentDelivery::BaseUrl() + url;
    auto downloading = [&]
    {
        return std::find(m_downloadingResources.begin(), m_downloadingResources.end(), address) !=
               m_downloadingResources.end();
    };
    if (downloading())
    {
        // The flag is tested first because downloading() reads a member.
        while (*alive && downloading())
            co_yield engine::NextFrame{};
        // Going back through CacheResource settles both outcomes: a stored file is a hit and
        // answers true, a failed download is tried again.
        if (*alive) CacheResource(url, resourceId, delegate);
        co_return;
    }

    m_downloadingResources.push_back(address);
    engine::WebRequest request(engine::WebRequest::Method::Get, address);
    request.Send();
    while (!request.isDone())
        co_yield engine::NextFrame{};
    // The manager may have been destroyed during the wait. The routine does not yield again, so
    // one check covers the member accesses below.
    if (!*alive) co_return;

    bool succeeded = false;
    if (request.result() == engine::WebRequest::Result::Success)
    {
        std::error_code ec;
        std::filesystem::create_directories(CACHED_RESOURCES_PATH(), ec);
        // The entry goes in before the file is written because GetResourcePath needs it; a write
        // reported as failed takes it out again.
        m_cachedResources[url] = CacheData{url, TimeUtils::GetEpochTimeSeconds(), format};
        const auto data = request.data();
        if (WriteWholeFile(*GetResourcePath(url), reinterpret_cast<const char*>(data.data()), data.size()))
        {
            SaveListToDisk();
            succeeded = true;
        }
        else
        {
            m_cachedResources.erase(url);
            engine::Log::Warning("WebResourcesManager: could not store ", url);
        }
    }
    // Waiting routines loop until the address is gone, so it is removed after a failure too. The
    // delegate comes last, so a request it makes for the same url does not find this download
    // still listed.
    std::erase(m_downloadingResources, address);
    if (delegate) delegate->GetWebResourceCacheFinished(resourceId, succeeded);
}

} // namespace VTCore
