#include "engine/net/WebRequestWorker.h"

#include "engine/core/Log.h"
#include "engine/net/HttpText.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <unistd.h>

namespace engine::detail
{
namespace
{
// Set once the worker's destructor has begun; trivially destructible, so still readable by
// requests destroyed later during static destruction.
std::atomic<bool> s_shutDown{false};
std::atomic<bool> s_created{false};

constexpr long kMaxRedirects = 10;
constexpr long kReceiveBufferSize = 128 * 1024;
// Reserve up front for announced bodies up to this size; larger ones grow as they come.
constexpr std::uint64_t kMaxReserve = 64ull * 1024 * 1024;
constexpr int kIdlePollMs = 1000;

size_t OnWrite(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<WebTransfer*>(user);
    const size_t length = size * count;
    const std::uint64_t limit = transfer->request.maxBodySize;
    if (limit > 0 && transfer->received.load(std::memory_order_relaxed) + length > limit)
    {
        transfer->bodyTooLarge = true;
        return 0;
    }
    if (transfer->file)
    {
        if (std::fwrite(data, 1, length, transfer->file) != length)
        {
            transfer->fileWriteFailed = true;
            return 0;
        }
    }
    else
    {
        transfer->body.append(data, length);
    }
    transfer->received.fetch_add(length, std::memory_order_relaxed);
    return length;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<WebTransfer*>(user);
    const size_t length = size * count;
    std::string_view line(data, length);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    if (line.empty()) return length;
    // Each status line opens a new header block (redirects, interim answers); the last wins.
    if (line.starts_with("HTTP/"))
    {
        transfer->statusLine = std::string(line);
        transfer->headers.clear();
        transfer->expected.store(0, std::memory_order_relaxed);
        return length;
    }
    if ((line.front() == ' ' || line.front() == '\t') && !transfer->headers.empty())
    {
        const std::string_view more = TrimBlanks(line);
        if (!more.empty()) transfer->headers.back().second.append(" ").append(more);
        return length;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return length;
    const std::string_view name = TrimBlanks(line.substr(0, colon));
    const std::string_view value = TrimBlanks(line.substr(colon + 1));
    if (EqualsIgnoreCase(name, "Content-Length"))
    {
        std::uint64_t announced = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), announced);
        if (ec == std::errc() && end == value.data() + value.size())
        {
            // Refused before a byte of it arrives.
            if (transfer->request.maxBodySize > 0 && announced > transfer->request.maxBodySize)
            {
                transfer->bodyTooLarge = true;
                return 0;
            }
            transfer->expected.store(announced, std::memory_order_relaxed);
            if (!transfer->file && announced <= kMaxReserve) transfer->body.reserve(announced);
        }
    }
    transfer->headers.emplace_back(std::string(name), std::string(value));
    return length;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // An abort from the main thread ends the transfer at once, ahead of the abort command.
    return static_cast<WebTransfer*>(user)->done.load(std::memory_order_relaxed) ? 1 : 0;
}

bool HasHeader(const WebRequest::Headers& headers, std::string_view name)
{
    for (const auto& [key, value] : headers)
        if (EqualsIgnoreCase(key, name)) return true;
    return false;
}

std::string ErrorText(const WebTransfer& transfer, CURLcode code)
{
    if (code == CURLE_OPERATION_TIMEDOUT) return std::string(WebRequest::kErrorTimeout);
    // The first address was admitted as http or https, so only a redirect gets here.
    if (code == CURLE_UNSUPPORTED_PROTOCOL) return std::string(WebRequest::kErrorInsecureRedirect);
    if (code == CURLE_WRITE_ERROR && transfer.bodyTooLarge)
        return std::string(WebRequest::kErrorBodyTooLarge) + " of " +
               std::to_string(transfer.request.maxBodySize) + " bytes";
    if (code == CURLE_WRITE_ERROR && transfer.fileWriteFailed)
        return std::string(WebRequest::kErrorFileWrite) + ": " + transfer.request.downloadFile.string();
    if (transfer.errorBuffer[0] != '\0') return transfer.errorBuffer;
    return curl_easy_strerror(code);
}

WebResponse Failure(std::string error)
{
    WebResponse response;
    response.result = WebRequest::Result::ConnectionError;
    response.error = std::move(error);
    return response;
}

} // namespace

WebTransfer::~WebTransfer()
{
    if (parsedUrl) curl_url_cleanup(parsedUrl);
}

WebRequestWorker* WebRequestWorker::Get(bool create)
{
    if (s_shutDown.load(std::memory_order_acquire)) return nullptr;
    if (!create && !s_created.load(std::memory_order_acquire)) return nullptr;
    static WebRequestWorker worker;
    return s_shutDown.load(std::memory_order_acquire) ? nullptr : &worker;
}

WebRequestWorker::WebRequestWorker()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    s_created.store(true, std::memory_order_release);
}

WebRequestWorker::~WebRequestWorker()
{
    s_shutDown.store(true, std::memory_order_release);
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    if (m_thread.joinable())
    {
        curl_multi_wakeup(m_multi);
        m_thread.join();
    }
    // Requests that never reached the thread end as aborted.
    for (const auto& transfer : m_pendingAdds)
        Publish(transfer, Failure(std::string(WebRequest::kErrorAborted)));
    m_pendingAdds.clear();
    m_pendingAborts.clear();
    m_completed.clear();
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
}

void WebRequestWorker::Start(const std::shared_ptr<WebTransfer>& transfer)
{
    bool stopped = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_stop)
        {
            stopped = true;
        }
        else
        {
            m_pendingAdds.push_back(transfer);
            if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
        }
    }
    if (stopped)
        Publish(transfer, Failure(std::string(WebRequest::kErrorShutDown)));
    else
        curl_multi_wakeup(m_multi);
}

void WebRequestWorker::Abort(const std::shared_ptr<WebTransfer>& transfer)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stop) return;
        m_pendingAborts.push_back(transfer);
    }
    curl_multi_wakeup(m_multi);
}

bool WebRequestWorker::Publish(const std::shared_ptr<WebTransfer>& transfer, WebResponse response)
{
    {
        std::lock_guard lock(transfer->publishMutex);
        if (transfer->done.load(std::memory_order_relaxed)) return false;
        transfer->response = std::move(response);
        transfer->done.store(true, std::memory_order_release);
        // Queued before the lock is left: a request seen done is delivered by the next frame.
        QueueCompletion(transfer);
    }
    return true;
}

void WebRequestWorker::QueueCompletion(const std::shared_ptr<WebTransfer>& transfer)
{
    if (!transfer->wantsCallback.load(std::memory_order_acquire)) return;
    std::lock_guard lock(m_completedMutex);
    m_completed.push_back(transfer);
    m_anyCompleted.store(true, std::memory_order_release);
}

void WebRequestWorker::DispatchCompleted()
{
    if (!m_anyCompleted.load(std::memory_order_acquire)) return;
    std::vector<std::shared_ptr<WebTransfer>> batch;
    {
        std::lock_guard lock(m_completedMutex);
        batch.swap(m_completed);
        m_anyCompleted.store(false, std::memory_order_release);
    }
    for (const auto& transfer : batch)
    {
        // The owner is read on this thread only: a callback that destroys another request
        // of the batch clears its owner before we get to it.
        WebRequest* owner = transfer->owner;
        if (!owner || !transfer->wantsCallback.load(std::memory_order_acquire)) continue;
        // A copy, since the callback may destroy its own request.
        WebRequest::Callback callback = owner->m_onCompleted;
        if (!callback) continue;
        try
        {
            callback(*owner);
        }
        catch (const std::exception& e)
        {
            Log::Error("WebRequest: completion callback for ", WebRequest::LogSafeUrl(transfer->request.url),
                       " threw: ", e.what());
        }
        catch (...)
        {
            Log::Error("WebRequest: completion callback for ", WebRequest::LogSafeUrl(transfer->request.url),
                       " threw");
        }
    }
}

void WebRequestWorker::Run()
{
    std::vector<std::shared_ptr<WebTransfer>> adds;
    std::vector<std::shared_ptr<WebTransfer>> aborts;
    while (true)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_stop) break;
            adds.swap(m_pendingAdds);
            aborts.swap(m_pendingAborts);
        }
        // Adds first, so an abort queued right after its Send finds the transfer running.
        for (const auto& transfer : adds)
            Begin(transfer);
        for (const auto& transfer : aborts)
            Drop(transfer);
        adds.clear();
        aborts.clear();

        int running = 0;
        curl_multi_perform(m_multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left))
        {
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
        curl_multi_poll(m_multi, nullptr, 0, kIdlePollMs, nullptr);
    }
    // Shutting down: whatever is still running ends as aborted.
    while (!m_active.empty())
        Drop(m_active.begin()->second);
}

void WebRequestWorker::Begin(const std::shared_ptr<WebTransfer>& transfer)
{
    // Aborted (or its request destroyed) before the thread got to it.
    if (transfer->done.load(std::memory_order_acquire)) return;
    WebTransfer& t = *transfer;
    const WebTransfer::Request& request = t.request;

    if (!request.downloadFile.empty())
    {
        std::string pattern = request.downloadFile.string() + ".part-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0 || !(t.file = ::fdopen(fd, "wb")))
        {
            const int error = errno;
            if (fd >= 0)
            {
                ::close(fd);
                std::remove(pattern.c_str());
            }
            Publish(transfer, Failure(std::string(WebRequest::kErrorFileWrite) + ": " +
                                      request.downloadFile.string() + ": " + std::strerror(error)));
            return;
        }
        t.tempPath = pattern;
    }

    CURL* easy = curl_easy_init();
    if (!easy)
    {
        Release(t);
        Publish(transfer, Failure("Cannot create a transfer"));
        return;
    }
    t.easy = easy;
    curl_easy_setopt(easy, CURLOPT_CURLU, t.parsedUrl);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A redirect never downgrades to plain http, not even from a loopback address.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!request.caBundle.empty())
    {
        curl_easy_setopt(easy, CURLOPT_CAINFO, request.caBundle.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    if (request.loopback) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    if (request.timeout > 0.0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout * 1000.0)));
    if (request.lowSpeedBytes > 0 && request.lowSpeedSeconds > 0)
    {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(request.lowSpeedBytes));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, request.lowSpeedSeconds);
    }

    const bool hasBody =
        request.method == WebRequest::Method::Post || request.method == WebRequest::Method::Put;
    switch (request.method)
    {
    case WebRequest::Method::Get:
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        break;
    case WebRequest::Method::Head:
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        break;
    case WebRequest::Method::Put:
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        [[fallthrough]];
    case WebRequest::Method::Post:
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        // libcurl sends a request again on its own when a reused connection closes before the
        // answer begins, though the server may have acted on it. A request that is not
        // idempotent takes a connection of its own, which is never retried that way, so it
        // reaches the network at most once per Send.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        break;
    }

    for (const auto& [name, value] : request.headers)
    {
        // curl drops a header given as "Name:"; "Name;" sends it with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    // No 100-continue round trip, and no form content type that the caller did not ask for.
    if (!HasHeader(request.headers, "Expect")) t.headerList = curl_slist_append(t.headerList, "Expect:");
    if (hasBody && !HasHeader(request.headers, "Content-Type"))
        t.headerList = curl_slist_append(t.headerList, "Content-Type:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headerList);

    if (curl_multi_add_handle(m_multi, easy) != CURLM_OK)
    {
        Release(t);
        Publish(transfer, Failure("Cannot start the transfer"));
        return;
    }
    m_active.emplace(easy, transfer);
}

void WebRequestWorker::Finish(CURL* easy, CURLcode code)
{
    const auto found = m_active.find(easy);
    if (found == m_active.end()) return;
    const std::shared_ptr<WebTransfer> transfer = found->second;
    m_active.erase(found);
    curl_multi_remove_handle(m_multi, easy);
    WebTransfer& t = *transfer;

    WebResponse response;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.code);
    if (code != CURLE_OK)
    {
        response.result = WebRequest::Result::ConnectionError;
        response.error = ErrorText(t, code);
    }
    else if (response.code >= 400)
    {
        response.result = WebRequest::Result::ProtocolError;
        response.error = t.statusLine.empty() ? "HTTP " + std::to_string(response.code) : t.statusLine;
    }
    else
    {
        response.result = WebRequest::Result::Success;
    }
    // What arrived of a body past its limit is no answer, and may be large.
    if (!t.bodyTooLarge) response.body = std::move(t.body);
    std::string().swap(t.body);
    response.headers = std::move(t.headers);

    if (t.file)
    {
        const bool flushed = std::fflush(t.file) == 0 && ::fsync(::fileno(t.file)) == 0;
        const bool closed = std::fclose(t.file) == 0;
        t.file = nullptr;
        if (response.result == WebRequest::Result::Success && !(flushed && closed))
            response =
                Failure(std::string(WebRequest::kErrorFileWrite) + ": " + t.request.downloadFile.string());
    }

    {
        // The rename happens under the publication lock, so a request reported done has its
        // file in place, and an aborted one never gets it.
        std::lock_guard lock(t.publishMutex);
        if (!t.done.load(std::memory_order_relaxed))
        {
            if (!t.tempPath.empty() && response.result == WebRequest::Result::Success)
            {
                std::error_code ec;
                std::filesystem::rename(t.tempPath, t.request.downloadFile, ec);
                if (ec)
                    response = Failure(std::string(WebRequest::kErrorFileWrite) + ": " +
                                       t.request.downloadFile.string() + ": " + ec.message());
                else
                    t.tempPath.clear();
            }
            t.response = std::move(response);
            t.done.store(true, std::memory_order_release);
            QueueCompletion(transfer);
        }
    }
    Release(t);
}

void WebRequestWorker::Drop(std::shared_ptr<WebTransfer> transfer)
{
    // Taken by value: the caller's pointer may be the one held in m_active.
    WebTransfer& t = *transfer;
    if (!t.easy || !m_active.contains(t.easy)) return;
    m_active.erase(t.easy);
    curl_multi_remove_handle(m_multi, t.easy);
    Release(t);
    Publish(transfer, Failure(std::string(WebRequest::kErrorAborted)));
}

void WebRequestWorker::Release(WebTransfer& t)
{
    if (t.easy)
    {
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    if (t.headerList)
    {
        curl_slist_free_all(t.headerList);
        t.headerList = nullptr;
    }
    if (t.file)
    {
        std::fclose(t.file);
        t.file = nullptr;
    }
    if (!t.tempPath.empty())
    {
        std::error_code ec;
        std::filesystem::remove(t.tempPath, ec);
        t.tempPath.clear();
    }
}

} // namespace engine::detail
