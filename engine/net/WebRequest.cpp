/*
 * Collects the settings of one HTTP request, hands them to a shared worker and exposes the
 * outcome. The per-request setters work only until Send, which moves or copies the settings into a
 * WebTransfer, checks the URL and starts the transfer or publishes a refusal. From then on
 * m_transfer is the link to the worker, and its atomic done flag decides whether the response may
 * be read. Until it is set, the accessors return neutral values such as an empty text. A request
 * object is sent at most once.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Log.h"
#include "engine/net/HttpText.h"
#include "engine/net/WebRequestWorker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include <arpa/inet.h>

namespace engine
{
namespace
{
// Guards g_caBundle, which is shared by all requests.
std::mutex g_caMutex;
std::string g_caBundle;

// The accessors return references, so they need objects that outlive the call when there is no
// response yet.
const std::string kEmptyText;
const WebRequest::Headers kNoHeaders;

bool IsTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // strchr also matches the terminating null, so that character is excluded explicitly.
    return std::strchr("!#$%&'*+-.^_`|~", c) != nullptr && c != '\0';
}

bool IsValidHeaderName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), IsTokenChar);
}

bool IsValidHeaderValue(std::string_view value)
{
    // The explicit length 3 keeps the null character in the search set. A line break in a value
    // would end the header early and start another line.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Takes a copy because it lowercases it. IPv6 literals arrive in brackets, which inet_pton does
// not accept, so they are cut off first.
bool IsLoopbackHost(std::string host)
{
    std::transform(host.begin(), host.end(), host.begin(), detail::LowerAscii);
    if (host == "localhost") return true;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
    {
        in6_addr address{};
        return ::inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &address) == 1 &&
               std::memcmp(&address, &in6addr_loopback, sizeof(address)) == 0;
    }
    in_addr address{};
    // The whole block with first octet 127 is loopback; in host byte order, shifting by 24 leaves
    // just that octet.
    return ::inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

std::string UrlPart(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string result(text);
    // The string was allocated by libcurl and must go back through its own free function.
    curl_free(text);
    return result;
}

// Parses the address into the transfer and applies the transport policy; returns the
// refusal, empty when the address may be used.
std::string_view Admit(detail::WebTransfer& transfer)
{
    transfer.parsedUrl = curl_url();
    if (!transfer.parsedUrl ||
        curl_url_set(transfer.parsedUrl, CURLUPART_URL, transfer.request.url.c_str(), 0) != CURLUE_OK)
        return WebRequest::kErrorMalformedUrl;
    const std::string scheme = UrlPart(transfer.parsedUrl, CURLUPART_SCHEME);
    const std::string host = UrlPart(transfer.parsedUrl, CURLUPART_HOST);
    if (scheme != "https" && scheme != "http") return WebRequest::kErrorUnsupportedProtocol;
    if (host.empty()) return WebRequest::kErrorMalformedUrl;
    // Stored before the scheme check because plain http is accepted for loopback hosts only.
    transfer.request.loopback = IsLoopbackHost(host);
    if (scheme == "http" && !transfer.request.loopback) return WebRequest::kErrorInsecure;
    return {};
}

detail::WebResponse Failure(std::string_view error)
{
    detail::WebResponse response;
    response.result = WebRequest::Result::ConnectionError;
    response.error = std::string(error);
    return response;
}

// For the rare case of a request made after the worker shut down (static destruction).
void PublishWithoutWorker(detail::WebTransfer& transfer, detail::WebResponse response)
{
    std::lock_guard lock(transfer.publishMutex);
    // The first outcome stays: a later one must not overwrite a response that readers may already
    // be using.
    if (transfer.done.load(std::memory_order_relaxed)) return;
    transfer.response = std::move(response);
    // The release store comes after the response is written, so a thread that sees done through an
    // acquire load also sees the complete response.
    transfer.done.store(true, std::memory_order_release);
}

} // namespace

WebRequest::WebRequest(Method method, std::string url) : m_method(method), m_url(std::move(url)) {}

WebRequest::~WebRequest()
{
    if (!m_transfer) return;
    // The transfer is shared and can outlive this object, so its back pointer and the callback
    // request are cleared first.
    m_transfer->owner = nullptr;
    m_transfer->wantsCallback.store(false, std::memory_order_release);
    if (m_transfer->done.load(std::memory_order_acquire)) return;
    if (auto* worker = detail::WebRequestWorker::Get(false))
    {
        worker->Publish(m_transfer, Failure(kErrorAborted));
        worker->Abort(m_transfer);
    }
}

bool WebRequest::SetHeader(std::string_view name, std::string_view value)
{
    if (m_transfer)
    {
        Log::Warning("WebRequest: header ", name, " set after Send on ", LogSafeUrl(m_url), " is ignored");
        return false;
    }
    if (!IsValidHeaderName(name) || !IsValidHeaderValue(value))
    {
        Log::Warning("WebRequest: invalid header ", name, " refused on ", LogSafeUrl(m_url));
        return false;
    }
    // Names compare without case, so setting Accept and then accept leaves one entry, with the
    // first spelling and the second value.
    for (auto& [key, existing] : m_headers)
    {
        if (detail::EqualsIgnoreCase(key, name))
        {
            existing = std::string(value);
            return true;
        }
    }
    m_headers.emplace_back(std::string(name), std::string(value));
    return true;
}

void WebRequest::SetBody(std::string body)
{
    if (m_transfer)
    {
        Log::Warning("WebRequest: body set after Send on ", LogSafeUrl(m_url), " is ignored");
        return;
    }
    m_body = std::move(body);
}

void WebRequest::SetBody(std::span<const std::uint8_t> body)
{
    // Copies the bytes into a string, which may hold nulls since the size is passed along.
    SetBody(std::string(reinterpret_cast<const char*>(body.data()), body.size()));
}

void WebRequest::SetTimeout(double seconds)
{
    if (m_transfer)
    {
        Log::Warning("WebRequest: time-out set after Send on ", LogSafeUrl(m_url), " is ignored");
        return;
    }
    // Negative values and NaN fail the comparison and are stored as 0.
    m_timeout = seconds > 0.0 ? seconds : 0.0;
}

void WebRequest::SetLowSpeedLimit(std::uint32_t bytesPerSecond, double seconds)
{
    if (m_transfer)
    {
        Log::Warning("WebRequest: lowest transfer rate set after Send on ", LogSafeUrl(m_url), " is ignored");
        return;
    }
    // A non-positive duration zeroes both values. Otherwise seconds are rounded but kept at 1 or
    // more: 0.3 becomes 1 and 2.5 becomes 3.
    m_lowSpeedBytes = seconds > 0.0 ? bytesPerSecond : 0;
    // The transfer library counts whole seconds.
    m_lowSpeedSeconds = seconds > 0.0 ? std::max(1L, std::lround(seconds)) : 0;
}

void WebRequest::SetMaxBodySize(std::uint64_t bytes)
{
    if (m_transfer)
    {
        Log::Warning("WebRequest: body limit set after Send on ", LogSafeUrl(m_url), " is ignored");
        return;
    }
    m_maxBodySize = bytes;
}

void WebRequest::SetDownloadFile(std::filesystem::path path)
{
    if (m_transfer)
    {
        Log::Warning("WebRequest: download file set after Send on ", LogSafeUrl(m_url), " is ignored");
        return;
    }
    m_downloadFile = std::move(path);
}

void WebRequest::SetOnCompleted(Callback callback)
{
    if (m_transfer)
    {
        Log::Warning("WebRequest: completion callback set after Send on ", LogSafeUrl(m_url), " is ignored");
        return;
    }
    m_onCompleted = std::move(callback);
}

void WebRequest::Send()
{
    if (m_transfer)
    {
        Log::Warning("WebRequest: ", LogSafeUrl(m_url), " was sent already");
        return;
    }
    auto transfer = std::make_shared<detail::WebTransfer>();
    transfer->owner = this;
    transfer->wantsCallback.store(static_cast<bool>(m_onCompleted), std::memory_order_release);
    detail::WebTransfer::Request& request = transfer->request;
    request.method = m_method;
    request.url = m_url;
    request.headers = std::move(m_headers);
    // A moved-from vector has an unspecified content, so it is emptied explicitly.
    m_headers.clear();
    if (m_method == Method::Post || m_method == Method::Put)
        request.body = std::move(m_body);
    else if (!m_body.empty())
        Log::Warning("WebRequest: the body of a GET or HEAD request to ", LogSafeUrl(m_url), " is not sent");
    m_body.clear();
    request.timeout = m_timeout;
    request.lowSpeedBytes = m_lowSpeedBytes;
    request.lowSpeedSeconds = m_lowSpeedSeconds;
    request.maxBodySize = m_maxBodySize;
    request.downloadFile = m_downloadFile;
    // A snapshot taken at this moment; a later SetCaBundle affects only requests sent after it.
    request.caBundle = CaBundle();
    // Set before anything is published or started, so the accessors can find the outcome, and a
    // second Send is refused even if this one fails.
    m_transfer = transfer;

    // Reads request.url, so the settings above must be filled in first.
    const std::string_view refusal = Admit(*transfer);
    auto* worker = detail::WebRequestWorker::Get(true);
    if (!worker)
    {
        // A refused URL is the more specific reason and is reported ahead of the shutdown.
        PublishWithoutWorker(*transfer, Failure(refusal.empty() ? kErrorShutDown : refusal));
        return;
    }
    if (!refusal.empty())
    {
        Log::Warning("WebRequest: ", LogSafeUrl(m_url), ": ", refusal);
        worker->Publish(transfer, Failure(refusal));
        return;
    }
    worker->Start(transfer);
}

void WebRequest::Abort()
{
    // Aborting before Send or after completion changes nothing; a finished response is kept.
    if (!m_transfer || m_transfer->done.load(std::memory_order_acquire)) return;
    if (auto* worker = detail::WebRequestWorker::Get(false))
    {
        worker->Publish(m_transfer, Failure(kErrorAborted));
        worker->Abort(m_transfer);
    }
    else
    {
        PublishWithoutWorker(*m_transfer, Failure(kErrorAborted));
    }
}

const detail::WebResponse* WebRequest::Response() const
{
    // The acquire load pairs with the release store that publishes the response. The pointer stays
    // valid as long as this request holds the transfer.
    if (!m_transfer || !m_transfer->done.load(std::memory_order_acquire)) return nullptr;
    return &m_transfer->response;
}

bool WebRequest::isDone() const
{
    return Response() != nullptr;
}

WebRequest::Result WebRequest::result() const
{
    const auto* response = Response();
    // Also InProgress before Send, so this value does not show that a transfer is running.
    return response ? response->result : Result::InProgress;
}

long WebRequest::responseCode() const
{
    const auto* response = Response();
    return response ? response->code : 0;
}

const std::string& WebRequest::error() const
{
    const auto* response = Response();
    return response ? response->error : kEmptyText;
}

std::span<const std::uint8_t> WebRequest::data() const
{
    const std::string& body = text();
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

const std::string& WebRequest::text() const
{
    const auto* response = Response();
    return response ? response->body : kEmptyText;
}

std::string WebRequest::GetResponseHeader(std::string_view name) const
{
    std::string joined;
    bool found = false;
    for (const auto& [key, value] : responseHeaders())
    {
        if (!detail::EqualsIgnoreCase(key, name)) continue;
        // Repeated headers are joined in order: a and b give "a, b". The flag, rather than an
        // emptiness test on joined, keeps the separator when the first value is empty.
        if (found) joined += ", ";
        joined += value;
        found = true;
    }
    return joined;
}

const WebRequest::Headers& WebRequest::responseHeaders() const
{
    const auto* response = Response();
    return response ? response->headers : kNoHeaders;
}

float WebRequest::downloadProgress() const
{
    if (!m_transfer) return 0.0f;
    if (isDone()) return 1.0f;
    const std::uint64_t expected = m_transfer->expected.load(std::memory_order_relaxed);
    // Without a known size there is no ratio, so progress stays at 0 until isDone makes it 1. With
    // 50 of 200 bytes received it is 0.25.
    if (expected == 0) return 0.0f;
    const std::uint64_t received = m_transfer->received.load(std::memory_order_relaxed);
    return std::min(1.0f, static_cast<float>(static_cast<double>(received) / static_cast<double>(expected)));
}

std::uint64_t WebRequest::downloadedBytes() const
{
    return m_transfer ? m_transfer->received.load(std::memory_order_relaxed) : 0;
}

void WebRequest::SetCaBundle(std::string path)
{
    std::lock_guard lock(g_caMutex);
    g_caBundle = std::move(path);
}

std::string WebRequest::CaBundle()
{
    std::lock_guard lock(g_caMutex);
    // Returns a copy made under the lock; a reference could be read while SetCaBundle replaces the
    // string.
    return g_caBundle;
}

void WebRequest::DispatchCompleted()
{
    if (auto* worker = detail::WebRequestWorker::Get(false)) worker->DispatchCompleted();
}

// Shortens a URL for log lines by cutting it after the first path segment: host/a/b?c becomes
// host/a/... and host?c becomes host/..., while host/a is returned whole.
std::string WebRequest::LogSafeUrl(const std::string& url)
{
    const auto scheme = url.find("://");
    // Skips the slashes of the scheme separator, which would otherwise be taken for the start of
    // the path.
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const auto pathStart = url.find_first_of("/?#", hostStart);
    if (pathStart == std::string::npos) return url;
    if (url[pathStart] != '/') return url.substr(0, pathStart) + "/...";
    const auto segmentEnd = url.find_first_of("/?#", pathStart + 1);
    if (segmentEnd == std::string::npos) return url;
    return url.substr(0, segmentEnd) + "/...";
}

} // namespace engine
