#pragma once

#include "core/variant/Variant.h"
#include "server/http/HeaderMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class WebRequest;
}

namespace VTServer::HTTP
{

class Response;
class ResponseAsyncHandler;

// One HTTP call of the backend client: method, full URI (query included), headers and body.
// Send hands it to the engine's web requests; when the exchange has finished, successfully
// or not, the completed callback receives the request on the main thread, from the response
// dispatcher's per-frame step, in the order the exchanges finished. The wrapper sets no
// time-out of its own (the caller gives its TransferLimits) and verifies certificates as the
// platform does.
//
// Owned by the caller, who reads the response in the callback and then destroys the request
// (or calls Dispose). Destroying it earlier aborts the exchange, and no callback comes.
// Main thread only.
class Request
{
public:
    using CompletedCallback = std::function<void(Request&)>;

    // Bounds of one exchange: past the deadline for the whole answer, or below the lowest rate
    // for lowRateSeconds in a row, it ends as a network failure (no complete answer). Zero for none.
    struct TransferLimits
    {
        double deadlineSeconds = 0.0;
        std::uint32_t lowestBytesPerSecond = 0;
        double lowRateSeconds = 0.0;
    };

    static constexpr std::string_view METHOD_GET = "GET";
    static constexpr std::string_view METHOD_POST = "POST";
    static constexpr std::string_view METHOD_PUT = "PUT";
    static constexpr std::string_view METHOD_HEAD = "HEAD";
    static constexpr std::string_view CONTENT_TYPE_HEADER = "Content-Type";
    static constexpr std::string_view CONTENT_TYPE_JSON = "application/json";
    // The failure text of a request whose method the platform cannot send.
    static constexpr std::string_view ERROR_UNSUPPORTED_METHOD = "Unsupported HTTP method";

    // No body.
    Request(std::string method, std::string uri);
    // The body is the JSON text of data (backend JSON writer) and the content type JSON.
    // Throws std::invalid_argument when data holds a value JSON cannot carry (a number that is
    // not finite, nesting beyond the writer's limit): there is nothing sound to send.
    Request(std::string method, std::string uri, const VTCore::Variant::Table& data);
    // The body is data as it stands (UTF-8, no byte-order mark) and the content type JSON.
    Request(std::string method, std::string uri, std::string data);
    ~Request();

    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // Names are lower-cased and trimmed, values trimmed.
    void AddHeader(std::string_view name, std::string_view value);
    // The name's values are replaced by value.
    void SetHeader(std::string_view name, std::string_view value);
    // The first value of the name; empty when it has none.
    std::string GetHeader(std::string_view name) const;
    // The name's values, created empty (and kept) when missing.
    std::vector<std::string>& GetHeaders(std::string_view name);
    // "name: value" for every value of every name.
    std::vector<std::string> GetHeaders() const;

    // Applies at Send; none by default.
    void SetTransferLimits(const TransferLimits& limits) { m_limits = limits; }

    // Sends once; a second call is ignored with a warning.
    void Send(CompletedCallback callback);
    // Releases the platform request and its buffers; an exchange in flight is aborted and
    // completes never. The response then reads as no response.
    void Dispose();

    const std::string& method() const { return m_method; }
    const std::string& uri() const { return m_uri; }
    const HeaderMap& headers() const { return m_headers; }
    const std::optional<std::string>& bodyRaw() const { return m_bodyRaw; }
    // Made by Send; null before.
    Response* response() const { return m_response.get(); }
    engine::WebRequest* webRequest() const { return m_webRequest.get(); }
    const CompletedCallback& completedCallback() const { return m_completedCallback; }

private:
    friend class Response;
    friend class ResponseAsyncHandler;

    // The completion step: hand the request to the dispatcher's queue.
    void Complete();

    std::optional<std::string> m_bodyRaw;
    std::unique_ptr<ResponseAsyncHandler> m_responseHandler;
    std::unique_ptr<engine::WebRequest> m_webRequest;
    std::string m_method = std::string(METHOD_GET);
    std::string m_uri;
    std::unique_ptr<Response> m_response;
    HeaderMap m_headers;
    CompletedCallback m_completedCallback;
    // Why the request never reached the platform; empty when it did.
    std::string m_sendFailure;
    TransferLimits m_limits;
};

} // namespace VTServer::HTTP
