/*
 * Builds one HTTP call, starts it and passes it on when it ends. Construction collects the method,
 * address, body and headers; Send copies them into a platform request, creates the response view
 * and lets the handler start the exchange. When that ends, Complete queues the request with the
 * dispatcher, which runs the stored callback later. The queue holds plain pointers, so destruction
 * and Dispose both take the request out of it first.
 */
#include "server/http/Request.h"

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "server/http/Response.h"
#include "server/http/ResponseAsyncHandler.h"
#include "server/http/ResponseCallbackDispatcher.h"
#include "server/json/JSON.h"

#include <stdexcept>

namespace VTServer::HTTP
{
namespace
{
// A backend address carries the install's identity (the query, and a player id as path segment),
// which stays out of logs: only scheme, host and the first path segment are shown.
std::string_view ForLog(std::string_view uri)
{
    uri = uri.substr(0, uri.find_first_of("?#"));
    const std::size_t scheme = uri.find("://");
    const std::size_t host = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::size_t pathStart = uri.find('/', host);
    if (pathStart == std::string_view::npos) return uri;
    // Keeps up to the slash that ends the first path segment: a path "/players/42?k=v" shows as
    // "/players". With no second slash, find gives npos and the rest is kept whole.
    return uri.substr(0, uri.find('/', pathStart + 1));
}
} // namespace

Request::Request(std::string method, std::string uri) : m_method(std::move(method)), m_uri(std::move(uri)) {}

Request::Request(std::string method, std::string uri, const VTCore::Variant::Table& data)
    : Request(std::move(method), std::move(uri))
{
    std::optional<std::string> json = JSON::JsonEncode(VTCore::Variant(data));
    // m_uri is read because uri was moved away by the delegated constructor.
    if (!json)
        throw std::invalid_argument("HTTP request body for " + std::string(ForLog(m_uri)) +
                                    " cannot be written as JSON");
    m_bodyRaw = std::move(*json);
    AddHeader(CONTENT_TYPE_HEADER, CONTENT_TYPE_JSON);
}

Request::Request(std::string method, std::string uri, std::string data)
    : Request(std::move(method), std::move(uri))
{
    m_bodyRaw = std::move(data);
    AddHeader(CONTENT_TYPE_HEADER, CONTENT_TYPE_JSON);
}

Request::~Request()
{
    // Runs before the members are destroyed, so no queue entry is left pointing at a dead request.
    ResponseCallbackDispatcher::Forget(*this);
}

void Request::AddHeader(std::string_view name, std::string_view value)
{
    m_headers.Add(name, value);
}

void Request::SetHeader(std::string_view name, std::string_view value)
{
    m_headers.Set(name, value);
}

std::string Request::GetHeader(std::string_view name) const
{
    const HeaderMap::Values* values = m_headers.Find(name);
    return values && !values->empty() ? values->front() : std::string();
}

std::vector<std::string>& Request::GetHeaders(std::string_view name)
{
    return m_headers.GetOrCreate(name);
}

std::vector<std::string> Request::GetHeaders() const
{
    return m_headers.Lines();
}

namespace
{
std::optional<engine::WebRequest::Method> PlatformMethod(std::string_view method)
{
    using Method = engine::WebRequest::Method;
    if (method == Request::METHOD_GET) return Method::Get;
    if (method == Request::METHOD_POST) return Method::Post;
    if (method == Request::METHOD_PUT) return Method::Put;
    if (method == Request::METHOD_HEAD) return Method::Head;
    return std::nullopt;
}
} // namespace

void Request::Send(CompletedCallback callback)
{
    // m_response doubles as the sent marker, and Dispose leaves it in place, so a request once
    // sent cannot be sent again.
    if (m_response)
    {
        engine::Log::Warning("HTTP request to ", ForLog(m_uri), " was sent already");
        return;
    }
    m_completedCallback = std::move(callback);
    if (const auto method = PlatformMethod(m_method))
    {
        m_webRequest = std::make_unique<engine::WebRequest>(*method, m_uri);
        m_webRequest->SetBody(m_bodyRaw.value_or(std::string()));
        m_webRequest->SetTimeout(m_limits.deadlineSeconds);
        m_webRequest->SetLowSpeedLimit(m_limits.lowestBytesPerSecond, m_limits.lowRateSeconds);
        // The platform keeps one value per name: a later value of a name replaces an earlier one.
        for (const auto& [name, values] : m_headers.entries())
            for (const auto& value : values)
                m_webRequest->SetHeader(name, value);
    }
    else
    {
        // m_webRequest stays null here; the handler then completes the request at once, and the
        // callback still comes through the dispatcher.
        m_sendFailure = std::string(ERROR_UNSUPPORTED_METHOD) + " " + m_method;
        engine::Log::Warning("HTTP request to ", ForLog(m_uri), ": ", m_sendFailure);
    }
    // Must exist before the handler starts, since an unsupported method completes inside the
    // handler's Send.
    m_response = std::make_unique<Response>(*this);
    m_responseHandler = std::make_unique<ResponseAsyncHandler>();
    m_responseHandler->Send(*this, [](Request& request) { request.Complete(); });
}

void Request::Complete()
{
    // Called for its effect: it makes the dispatcher if an engine runs, so that something drains
    // the queue.
    ResponseCallbackDispatcher::Singleton();
    ResponseCallbackDispatcher::Enqueue(*this);
}

void Request::Dispose()
{
    // Forget drops a completion already queued; the reset then makes webRequest() null, from which
    // status() reads 0 and Text() empty.
    ResponseCallbackDispatcher::Forget(*this);
    m_webRequest.reset();
}

} // namespace VTServer::HTTP
