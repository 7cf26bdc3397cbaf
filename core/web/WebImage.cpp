#include "core/web/WebImage.h"

#include "core/behaviour/BaseBehaviour.h"
#include "core/behaviour/CoroutineHelper.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/rendering/Texture2D.h"
#include "settings/sections/WebImageSettings.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace VTCore
{
namespace
{
// Decodes UTF-8 into UTF-16 code units; a malformed byte stands for itself.
std::u16string ToUtf16(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 3 ? (c & 0x07) : extra == 2 ? (c & 0x0F) : extra == 1 ? (c & 0x1F) : c;
        if (extra && i + static_cast<std::size_t>(extra) >= text.size()) extra = 0, cp = c;
        bool ok = true;
        for (int k = 1; k <= extra; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) extra = 0, cp = c;
        i += static_cast<std::size_t>(extra) + 1;
        if (cp >= 0x10000)
        {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        }
        else
        {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::time_t NowSeconds()
{
    return static_cast<std::time_t>(engine::Clock::Current().NowMilliseconds() / 1000);
}

// Age of a file by its last write time, in seconds of the engine's clock; none when missing.
std::optional<double> FileAgeSeconds(const std::string& path)
{
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    if (ec) return std::nullopt;
    const auto writtenMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::file_clock::to_sys(written).time_since_epoch())
                               .count();
    return static_cast<double>(engine::Clock::Current().NowMilliseconds() - writtenMs) / 1000.0;
}

engine::Coroutine RunOnHost(engine::Routine routine)
{
    CoroutineHelper* host = CoroutineHelper::Instance();
    return host ? host->Run(std::move(routine)) : engine::Coroutine();
}

bool IoSlotFree(int inProgress)
{
    return inProgress < WebImage::MAX_IO_OPERATIONS_PER_FRAME;
}
} // namespace

void WebImage::Reset()
{
    s_cachedImages.clear();
    s_onGoingRequests.clear();
    s_callbacks.clear();
    s_IO_OperationsCounter = 0;
    m_prefixURL.clear();
    s_settingsSource = nullptr;
}

namespace
{
void CancelThroughWebImage(const std::string& cancelKey)
{
    WebImage::CancelRequest(cancelKey);
}

// Every engine starts with clean requests and with components cancelling through web images,
// whatever a test installed in between.
const bool s_resetRegistered = []
{
    BaseBehaviour::SetCancelRequestHook(&CancelThroughWebImage);
    engine::Engine::AddResetHook(
        []
        {
            WebImage::Reset();
            BaseBehaviour::SetCancelRequestHook(&CancelThroughWebImage);
        });
    return true;
}();
} // namespace

std::int32_t WebImage::StringHash32(const std::u16string& units)
{
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2)
    {
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::uint64_t WebImage::GetHashCodeInt64(const std::string& url)
{
    const std::u16string units = ToUtf16(url);
    const std::size_t half = units.size() / 2;
    const auto first = static_cast<std::uint32_t>(StringHash32(units.substr(0, half)));
    const auto second = static_cast<std::int64_t>(StringHash32(units.substr(half)));
    return (static_cast<std::uint64_t>(first) << 32) | static_cast<std::uint64_t>(second);
}

std::string WebImage::GetCachePath(std::uint64_t hash)
{
    return engine::Application::temporaryCachePath().string() + "/CACHE" + std::to_string(hash);
}

double WebImage::MaxCacheAgeSeconds(const VTGameSettings::WebImageSettings* settings)
{
    if (!settings) return DEFAULT_CACHE_TIMEOUT;
    return std::max(DEFAULT_CACHE_TIMEOUT, static_cast<double>(settings->imageCacheTimeout / 1000));
}

void WebImage::SetSettingsSource(SettingsSource source)
{
    s_settingsSource = std::move(source);
}

void WebImage::SetPrefixURL(std::string prefix)
{
    m_prefixURL = std::move(prefix);
}

void WebImage::ClearCache()
{
    s_cachedImages.clear();
}

int WebImage::ioOperationsInProgress()
{
    return s_IO_OperationsCounter;
}

bool WebImage::IsRequestPending(const std::string& key, std::uint64_t hash)
{
    const auto group = s_onGoingRequests.find(key);
    return group != s_onGoingRequests.end() && group->second.count(hash) > 0;
}

void WebImage::Request(std::string url, SuccessCallback onSuccess, FailureCallback onFailure,
                       ProgressCallback onProgress, const std::string& cancelKey, float requestTimeout)
{
    if (!m_prefixURL.empty() && url.find("http") == std::string::npos) url = m_prefixURL + url;
    const std::uint64_t hash = GetHashCodeInt64(url);
    if (cancelKey.empty()) return;

    const auto cached = s_cachedImages.find(hash);
    if (cached != s_cachedImages.end())
    {
        if (auto texture = cached->second.weakReference.lock())
        {
            if (onProgress) onProgress({1.f, true});
            if (onSuccess) onSuccess({texture, true});
            return;
        }
    }

    const std::string path = GetCachePath(hash);
    const auto age = FileAgeSeconds(path);
    const double maxAge = MaxCacheAgeSeconds(s_settingsSource ? s_settingsSource() : nullptr);
    if (age && *age < maxAge)
    {
        if (QueueWaiter(path, {onSuccess, onFailure}))
            RunOnHost(LoadFromDisk(path, hash, onSuccess, onFailure, std::move(onProgress), cancelKey));
        return;
    }

    RunOnHost(Download(std::move(url), hash, std::move(onSuccess), std::move(onFailure),
                       std::move(onProgress), cancelKey, requestTimeout));
}

void WebImage::LoadImageFromDisk(std::string filePath, SuccessCallback onSuccess, FailureCallback onFailure,
                                 ProgressCallback onProgress, const std::string& cancelKey)
{
    const std::uint64_t hash = GetHashCodeInt64(filePath);
    if (filePath.rfind("file://", 0) == 0) filePath.erase(0, 7);
    if (QueueWaiter(filePath, {onSuccess, onFailure}))
        RunOnHost(LoadFromDisk(std::move(filePath), hash, std::move(onSuccess), std::move(onFailure),
                               std::move(onProgress), cancelKey));
}

void WebImage::CancelRequest(const std::string& key)
{
    const auto group = s_onGoingRequests.find(key);
    if (group == s_onGoingRequests.end()) return;
    for (auto& [hash, handle] : group->second)
        if (handle && !handle->isDone()) handle->Abort();
    s_onGoingRequests.erase(group);
}

void WebImage::AddRequest(const std::string& key, std::uint64_t hash, engine::WebRequest* handle)
{
    s_onGoingRequests[key][hash] = handle;
}

bool WebImage::RemoveRequest(const std::string& key, std::uint64_t hash)
{
    const auto group = s_onGoingRequests.find(key);
    if (group == s_onGoingRequests.end() || group->second.erase(hash) == 0) return false;
    if (group->second.empty()) s_onGoingRequests.erase(group);
    return true;
}

void WebImage::AddImageToCache(const CacheImage& entry, std::uint64_t hash)
{
    const auto found = s_cachedImages.find(hash);
    if (found == s_cachedImages.end())
        s_cachedImages.emplace(hash, entry);
    else if (found->second.weakReference.expired())
        found->second = entry;
}

bool WebImage::QueueWaiter(const std::string& source, Waiter waiter)
{
    auto& queue = s_callbacks[source];
    queue.push_back(std::move(waiter));
    return queue.size() == 1;
}

void WebImage::FinaliseTexture(const std::string& source, std::uint64_t hash,
                               const std::shared_ptr<engine::Texture2D>& texture,
                               const SuccessCallback& onSuccess, const std::string& cancelKey)
{
    const CacheImage entry{texture, false, NowSeconds()};
    if (RemoveRequest(cancelKey, hash))
    {
        const auto queued = s_callbacks.find(source);
        if (queued != s_callbacks.end())
        {
            const std::vector<Waiter> waiters = std::move(queued->second);
            s_callbacks.erase(queued);
            for (const auto& waiter : waiters)
                if (waiter.onSuccess) waiter.onSuccess({texture, false});
        }
        else if (onSuccess)
        {
            onSuccess({texture, false});
        }
    }
    else
    {
        s_callbacks.erase(source);
    }
    AddImageToCache(entry, hash);
}

// Every request waiting for the source hears of the failure, not only the one that started
// the work; a cancelled group hears nothing.
void WebImage::Fail(const std::string& source, std::uint64_t hash, const FailureCallback& onFailure,
                    const std::string& cancelKey, const std::string& error)
{
    const bool live = RemoveRequest(cancelKey, hash);
    std::vector<Waiter> waiters;
    if (const auto queued = s_callbacks.find(source); queued != s_callbacks.end())
    {
        waiters = std::move(queued->second);
        s_callbacks.erase(queued);
    }
    if (!live) return;
    if (waiters.empty())
    {
        if (onFailure) onFailure(error);
        return;
    }
    for (const auto& waiter : waiters)
        if (waiter.onFailure) waiter.onFailure(error);
}

engine::Routine WebImage::Download(std::string url, std::uint64_t hash, SuccessCallback onSuccess,
                                   FailureCallback onFailure, ProgressCallback onProgress,
                                   std::string cancelKey, float requestTimeout)
{
    if (!QueueWaiter(url, {onSuccess, onFailure})) co_return;

    auto request = std::make_unique<engine::WebRequest>(engine::WebRequest::Method::Get, url);
    request->Send();
    AddRequest(cancelKey, hash, nullptr);
    float timer = 0.f;
    while (true)
    {
        co_yield engine::NextFrame{};
        timer += engine::Time::deltaTime();
        if (onProgress) onProgress({request->downloadProgress(), request->isDone()});
        if (request->isDone() && request->result() != engine::WebRequest::Result::Success)
        {
            Fail(url, hash, onFailure, cancelKey, request->error());
            co_return;
        }
        if (request->isDone())
        {
            const auto data = request->data();
            std::vector<std::uint8_t> bytes(data.begin(), data.end());
            auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
            if (!texture->LoadImage(bytes))
            {
                Fail(url, hash, onFailure, cancelKey, DECODE_ERROR);
                co_return;
            }
            FinaliseTexture(url, hash, texture, onSuccess, cancelKey);
            RunOnHost(WriteToDisk(std::move(bytes), hash));
            co_return;
        }
        if (requestTimeout != -1.f && timer > requestTimeout)
        {
            Fail(url, hash, onFailure, cancelKey, TIMEOUT_ERROR);
            co_return;
        }
    }
}

engine::Routine WebImage::LoadFromDisk(std::string path, std::uint64_t hash, SuccessCallback onSuccess,
                                       FailureCallback onFailure, ProgressCallback onProgress,
                                       std::string cancelKey)
{
    while (!IoSlotFree(s_IO_OperationsCounter))
        co_yield engine::WaitForEndOfFrame{};
    ++s_IO_OperationsCounter;
    AddRequest(cancelKey, hash, nullptr);

    std::vector<std::uint8_t> bytes;
    std::ifstream in(path, std::ios::binary);
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const bool read = static_cast<bool>(in) || in.eof();
    in.close();
    auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
    if (!read)
    {
        Fail(path, hash, onFailure, cancelKey, READ_ERROR);
    }
    else if (!texture->LoadImage(bytes))
    {
        // A broken cache file is dropped so that the next request downloads the image again.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        Fail(path, hash, onFailure, cancelKey, DECODE_ERROR);
    }
    else
    {
        if (onProgress) onProgress({1.f, true});
        FinaliseTexture(path, hash, texture, onSuccess, cancelKey);
    }
    // The memory cache holds the image weakly; this routine must not keep it alive.
    texture.reset();
    co_yield engine::WaitForEndOfFrame{};
    --s_IO_OperationsCounter;
}

engine::Routine WebImage::WriteToDisk(std::vector<std::uint8_t> bytes, std::uint64_t hash)
{
    while (!IoSlotFree(s_IO_OperationsCounter))
        co_yield engine::WaitForEndOfFrame{};
    ++s_IO_OperationsCounter;
    const std::string path = GetCachePath(hash);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Written beside the target and renamed over it, so a reader never sees half a file.
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) engine::Log::Warning("WebImage: could not write the cache file ", path);
    }
    std::filesystem::rename(temp, path, ec);
    if (ec)
    {
        engine::Log::Warning("WebImage: could not store the cache file ", path, ": ", ec.message());
        std::filesystem::remove(temp, ec);
    }
    co_yield engine::WaitForEndOfFrame{};
    --s_IO_OperationsCounter;
}

engine::Routine WebImage::UpdateImageProgress(engine::WebRequest* request, ProgressCallback onProgress,
                                              FailureCallback onFailure, bool ignoreFileSize)
{
    while (request && !request->isDone())
    {
        if (onProgress) onProgress({request->downloadProgress(), false});
        if (!ignoreFileSize)
        {
            const std::string length = request->GetResponseHeader("Content-Length");
            std::uint64_t announced = 0;
            try
            {
                if (!length.empty()) announced = std::stoull(length);
            }
            catch (const std::exception&)
            {
                announced = 0;
            }
            if (announced > MAX_SIZE_BYTES || request->downloadedBytes() > MAX_SIZE_BYTES)
            {
                request->Abort();
                if (onFailure) onFailure(SIZE_ERROR);
                co_return;
            }
        }
        co_yield engine::WaitForFixedUpdate{};
    }
    if (request && onProgress) onProgress({1.f, true});
}

} // namespace VTCore
