#pragma once

#include "engine/routines/Routine.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{
class Texture2D;
class WebRequest;
} // namespace engine

namespace VTGameSettings
{
class WebImageSettings;
} // namespace VTGameSettings

namespace VTCore
{

// Images fetched by address for on-screen use: decoded images in a memory cache of weak
// references, the downloaded bytes in files under the temporary-cache directory, one download
// for all requests of one address, and requests grouped under cancel keys so that a screen
// can drop its pending ones. Main thread only; every routine runs on the shared routine host.
class WebImage
{
public:
    static constexpr double DEFAULT_CACHE_TIMEOUT = 4320.0;
    static constexpr int MAX_IO_OPERATIONS_PER_FRAME = 5;
    static constexpr std::uint64_t MAX_SIZE_BYTES = 1048576;
    static constexpr int ANALYTICS_TRIGGER_SIZE_DEFAULT = 204800;
    static constexpr const char* TIMEOUT_ERROR = "timeout";
    static constexpr const char* SIZE_ERROR = "File size exceeds the maximum allowed";
    static constexpr const char* DECODE_ERROR = "Image could not be decoded";
    static constexpr const char* READ_ERROR = "Image file could not be read";

    struct ServerImage
    {
        std::shared_ptr<engine::Texture2D> texture;
        bool isCached = false;
    };

    struct ProgressResponse
    {
        float progress = 0.f;
        bool isDone = false;
    };

    struct CacheImage
    {
        std::weak_ptr<engine::Texture2D> weakReference;
        bool isCached = false;
        std::time_t timeStamp = 0;
    };

    using SuccessCallback = std::function<void(const ServerImage&)>;
    using FailureCallback = std::function<void(const std::string&)>;
    using ProgressCallback = std::function<void(const ProgressResponse&)>;
    // The web-image section of the current settings document; null while there is none.
    using SettingsSource = std::function<const VTGameSettings::WebImageSettings*()>;

    // requestTimeout in seconds, -1 for none. An empty cancel key makes the request do nothing.
    static void Request(std::string url, SuccessCallback onSuccess, FailureCallback onFailure,
                        ProgressCallback onProgress, const std::string& cancelKey,
                        float requestTimeout = -1.f);
    static void CancelRequest(const std::string& key);
    static void SetPrefixURL(std::string prefix);
    static void ClearCache();
    static void LoadImageFromDisk(std::string filePath, SuccessCallback onSuccess, FailureCallback onFailure,
                                  ProgressCallback onProgress, const std::string& cancelKey);

    static void AddRequest(const std::string& key, std::uint64_t hash, engine::WebRequest* handle);
    static bool RemoveRequest(const std::string& key, std::uint64_t hash);
    static void AddImageToCache(const CacheImage& entry, std::uint64_t hash);
    // Reports progress each fixed step and, unless ignoreFileSize, aborts the request once its
    // announced or received size passes MAX_SIZE_BYTES.
    static engine::Routine UpdateImageProgress(engine::WebRequest* request, ProgressCallback onProgress,
                                               FailureCallback onFailure, bool ignoreFileSize);

    static std::uint64_t GetHashCodeInt64(const std::string& url);
    // The two-lane 32-bit string hash over UTF-16 code units.
    static std::int32_t StringHash32(const std::u16string& units);
    // The disk file of an image: the temporary-cache directory, "/CACHE" and the hash.
    static std::string GetCachePath(std::uint64_t hash);
    // Seconds a disk file stays usable.
    static double MaxCacheAgeSeconds(const VTGameSettings::WebImageSettings* settings);
    static void SetSettingsSource(SettingsSource source);

    // Forgets every cache entry, request and setting; each new engine starts clean.
    static void Reset();

    static int ioOperationsInProgress();
    static bool IsRequestPending(const std::string& key, std::uint64_t hash);

private:
    struct Waiter
    {
        SuccessCallback onSuccess;
        FailureCallback onFailure;
    };

    static engine::Routine Download(std::string url, std::uint64_t hash, SuccessCallback onSuccess,
                                    FailureCallback onFailure, ProgressCallback onProgress,
                                    std::string cancelKey, float requestTimeout);
    static engine::Routine LoadFromDisk(std::string path, std::uint64_t hash, SuccessCallback onSuccess,
                                        FailureCallback onFailure, ProgressCallback onProgress,
                                        std::string cancelKey);
    static engine::Routine WriteToDisk(std::vector<std::uint8_t> bytes, std::uint64_t hash);
    static void FinaliseTexture(const std::string& source, std::uint64_t hash,
                                const std::shared_ptr<engine::Texture2D>& texture,
                                const SuccessCallback& onSuccess, const std::string& cancelKey);
    static void Fail(const std::string& source, std::uint64_t hash, const FailureCallback& onFailure,
                     const std::string& cancelKey, const std::string& error);
    // Queues a waiter under source; true when it is the first one.
    static bool QueueWaiter(const std::string& source, Waiter waiter);
    static inline std::unordered_map<std::uint64_t, CacheImage> s_cachedImages;
    static inline std::map<std::string, std::map<std::uint64_t, engine::WebRequest*>> s_onGoingRequests;
    static inline std::map<std::string, std::vector<Waiter>> s_callbacks;
    static inline int s_IO_OperationsCounter = 0;
    static inline std::string m_prefixURL;
    static inline SettingsSource s_settingsSource;
};

} // namespace VTCore
