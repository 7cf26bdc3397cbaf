#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

namespace detail
{
struct WebTransfer;
struct WebResponse;
class WebRequestWorker;
} // namespace detail

// One HTTP exchange, performed by a single worker thread that serves every request of the
// process; the main thread configures it, calls Send and then polls it (or takes the
// completion callback from DispatchCompleted). Reading the state is cheap: an atomic flag
// and, once done, an immutable response.
//
// Outcome:
// - Success: an answer with a status below 400; error() is empty.
// - ProtocolError: an answer with a status of 400 or more; responseCode() is that status,
//   the body and headers are those of the answer and error() is the status line as sent
//   ("HTTP/1.1 500 Internal Server Error").
// - ConnectionError: no complete answer (refused, reset, TLS failure, time-out, abort, a
//   refused address) or a download file that could not be written; error() says why and responseCode() is 0
//   unless a status line had already arrived.
//
// Only https is spoken, plus plain http to loopback addresses (127.0.0.0/8, ::1,
// localhost). Certificates are always verified; redirects are followed to https only.
class WebRequest
{
public:
    // The address as log lines show it: scheme, host and the first path segment only, since
    // queries and deeper paths can carry ids and keys.
    static std::string LogSafeUrl(const std::string& url);

    enum class Method
    {
        Get,
        Post,
        Put,
        Head,
    };

    enum class Result
    {
        InProgress,
        Success,
        ConnectionError,
        ProtocolError,
    };

    using Headers = std::vector<std::pair<std::string, std::string>>;
    using Callback = std::function<void(WebRequest&)>;

    static constexpr std::string_view kErrorAborted = "Request aborted";
    static constexpr std::string_view kErrorTimeout = "Request timeout";
    static constexpr std::string_view kErrorInsecure =
        "Insecure connection refused: plain http is allowed only to loopback addresses";
    static constexpr std::string_view kErrorInsecureRedirect =
        "Insecure redirect refused: redirects are followed to https only";
    static constexpr std::string_view kErrorUnsupportedProtocol = "Unsupported protocol";
    static constexpr std::string_view kErrorMalformedUrl = "Malformed URL";
    static constexpr std::string_view kErrorShutDown = "Web requests are shut down";
    static constexpr std::string_view kErrorFileWrite = "Cannot write the download file";
    static constexpr std::string_view kErrorBodyTooLarge = "Response body larger than the limit";

    // The most body bytes a request takes unless told otherwise: far beyond any answer the game
    // expects, yet a server sending without end cannot exhaust memory or disk.
    static constexpr std::uint64_t kDefaultMaxBodySize = 64ull * 1024 * 1024;

    WebRequest(Method method, std::string url);
    // A request still in flight is aborted; the worker lets go of it safely.
    ~WebRequest();

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Configuration; ignored (with a warning) once sent.
    // Replaces any header of the same name (names compare case-insensitively). A name that
    // is not a token or a value holding CR, LF or NUL is refused.
    bool SetHeader(std::string_view name, std::string_view value);
    // The body is sent for POST and PUT.
    void SetBody(std::string body);
    void SetBody(std::span<const std::uint8_t> body);
    // Seconds for the whole exchange; 0 or less means no limit (the default).
    void SetTimeout(double seconds);
    // The exchange ends as a time-out once it has moved fewer than bytesPerSecond for seconds in a
    // row (counted in whole seconds, at least 1); seconds of 0 or less means no lowest rate.
    void SetLowSpeedLimit(std::uint32_t bytesPerSecond, double seconds);
    // Bytes of body (in memory or in the download file) past which the request ends as a
    // ConnectionError with kErrorBodyTooLarge; 0 means no limit.
    void SetMaxBodySize(std::uint64_t bytes);
    // Streams the body into a temporary file beside path, renamed onto path once the
    // request succeeds and removed otherwise; data() then stays empty.
    void SetDownloadFile(std::filesystem::path path);
    // Called from DispatchCompleted, on the main thread, once the request is done
    // (also when aborted). Not called once the request is destroyed.
    void SetOnCompleted(Callback callback);

    void Send();
    // Ends a request in flight: it is done at once with kErrorAborted.
    void Abort();

    Method method() const { return m_method; }
    const std::string& url() const { return m_url; }
    bool isSent() const { return m_transfer != nullptr; }
    bool isDone() const;
    Result result() const;
    // The HTTP status; 0 when no answer arrived.
    long responseCode() const;
    // Empty while in flight and on success.
    const std::string& error() const;
    // The body, once done; empty before.
    std::span<const std::uint8_t> data() const;
    const std::string& text() const;
    // The response header's value (names compare case-insensitively; repeated headers are
    // joined with ", "); empty when absent or not done.
    std::string GetResponseHeader(std::string_view name) const;
    const Headers& responseHeaders() const;
    // 0..1: received bytes over the announced length (0 while unknown); 1 once done.
    float downloadProgress() const;
    std::uint64_t downloadedBytes() const;

    // The CA bundle (PEM file) that verifies servers from now on, in place of the system's
    // trust store; empty restores the system's.
    static void SetCaBundle(std::string path);
    static std::string CaBundle();

    // Runs the completion callbacks of requests that finished since the last call, in the
    // order they finished. Called on the main thread once per frame by the frame loop (the
    // only thread that may destroy requests with callbacks); costs one atomic load
    // when nothing finished.
    static void DispatchCompleted();

private:
    friend class detail::WebRequestWorker;

    const detail::WebResponse* Response() const;

    Method m_method;
    std::string m_url;
    Headers m_headers;
    std::string m_body;
    double m_timeout = 0.0;
    std::uint32_t m_lowSpeedBytes = 0;
    long m_lowSpeedSeconds = 0;
    std::uint64_t m_maxBodySize = kDefaultMaxBodySize;
    std::filesystem::path m_downloadFile;
    Callback m_onCompleted;
    std::shared_ptr<detail::WebTransfer> m_transfer;
};

} // namespace engine
