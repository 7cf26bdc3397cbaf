#pragma once

#include "engine/routines/Routine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VTCore
{

// Files from the content-delivery network, cached by relative path in the persistent data
// directory and remembered in a list file that survives restarts. Main thread only.
class WebResourcesManager
{
public:
    static constexpr std::int64_t MIN_EXPIRE_TIME_SECONDS = 259200;
    static constexpr const char* CACHED_DATA_LIST_NAME = "WebResourcesCachedList";
    static constexpr const char* CACHED_RESOURCES_NAME = "WebResourcesCachedData";

    struct CacheData
    {
        std::string url;
        std::int64_t timeStamp = 0;
        std::string format;
    };

    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        virtual void GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) = 0;
    };

    static std::string CACHED_DATA_LIST_PATH();
    static std::string CACHED_RESOURCES_PATH();

    WebResourcesManager() = default;
    ~WebResourcesManager();
    WebResourcesManager(const WebResourcesManager&) = delete;
    WebResourcesManager& operator=(const WebResourcesManager&) = delete;

    void Initialise();
    // Replaces the table with the list file's content when the file exists; an unreadable
    // file leaves the table empty.
    void LoadListFromDisk();

    // The delegate must outlive the download.
    void CacheResource(const std::string& url, const std::string& resourceId, IDelegate* delegate);
    bool IsResourceCached(const std::string& url, bool updateTimeStamp);
    std::optional<std::string> GetResourcePath(const std::string& url) const;
    std::optional<std::string> GetCachedResource(const std::string& url);
    void RemoveUrlFromCachedList(const std::string& url);
    void DeleteFromDisk(const std::string& url);
    void SetExpireDate(std::int64_t seconds) { m_expireTimeSeconds = seconds; }
    void RemoveExpiredResources();

    const std::map<std::string, CacheData>& cachedResources() const { return m_cachedResources; }
    const std::vector<std::string>& downloadingResources() const { return m_downloadingResources; }

private:
    engine::Routine Download(std::string url, std::string format, std::string resourceId,
                             IDelegate* delegate);
    void SaveListToDisk() const;

    std::map<std::string, CacheData> m_cachedResources;
    std::vector<std::string> m_downloadingResources;
    std::int64_t m_expireTimeSeconds = MIN_EXPIRE_TIME_SECONDS;
    // Cleared on destruction so that a download still running drops its result.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace VTCore
