/*
 * Sends a POST and reports its outcome through two static events, one for a parsed record and one
 * for an error text. PostRequest stores the request and the expected record type in file-level
 * state; OnCompleted later reads both, checks connection, status and JSON in that order, and
 * raises one of the events.
 */
#include "services/screens/HTTPRequester.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "services/screens/ServerData.h"

namespace Tazzaroll
{

HTTPRequester::ServerDataDelegate HTTPRequester::HTTPResponseReceived;
HTTPRequester::StringDelegate HTTPRequester::HTTPErrorReceived;

namespace
{
std::unique_ptr<engine::WebRequest> s_activeWebRequest;
std::shared_ptr<const ServerData> s_dataType;

// The comma expression registers Reset during static initialisation; the bool exists only to make
// that call run.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&HTTPRequester::Reset), true);
} // namespace

void HTTPRequester::GetData(const std::string& url, std::shared_ptr<const ServerData> type)
{
    PostRequest(url, std::move(type));
}

void HTTPRequester::HTTPRequest(const std::string& url, std::shared_ptr<const ServerData> type)
{
    PostRequest(url, std::move(type));
}

void HTTPRequester::PostRequest(const std::string& url, std::shared_ptr<const ServerData> type)
{
    // A null type becomes a plain ServerData, so OnCompleted can dereference s_dataType.
    s_dataType = type ? std::move(type) : std::make_shared<ServerData>();
    auto request = std::make_unique<engine::WebRequest>(engine::WebRequest::Method::Post, url);
    request->SetHeader(CONTENT_TYPE_HEADER, CONTENT_TYPE_JSON);
    request->SetOnCompleted(&HTTPRequester::OnCompleted);
    // Destroying the previous request aborts it without its callback.
    s_activeWebRequest = std::move(request);
    if (SHOW_DEBUG_LOG) engine::Log::Info("HTTPRequester: POST ", engine::WebRequest::LogSafeUrl(url));
    // Sent only after being stored, because OnCompleted ignores any request that is not the active
    // one.
    s_activeWebRequest->Send();
}

void HTTPRequester::OnCompleted(engine::WebRequest& request)
{
    if (s_activeWebRequest.get() != &request) return;
    if (request.result() == engine::WebRequest::Result::ConnectionError)
    {
        engine::Log::Error(LOG_SEND_ERROR, request.error());
        SendHTTPErrorReceivedEvent(request.error());
        return;
    }
    // An error status carries no record of the asked type.
    if (request.responseCode() >= 400)
    {
        // A 404 answer, for example, is reported as "HTTP 404".
        SendHTTPErrorReceivedEvent(ERROR_HTTP_STATUS + std::to_string(request.responseCode()));
        return;
    }
    std::shared_ptr<ServerData> data = ParseData(request.text(), *s_dataType);
    if (!data)
    {
        SendHTTPErrorReceivedEvent(ERROR_MALFORMED_ANSWER);
        return;
    }
    SendHTTPResponseReceivedEvent(std::move(data));
}

// The type object serves as a prototype: its CreateFromJSON makes the new record, and a null
// result is treated by OnCompleted as a malformed answer.
std::shared_ptr<ServerData> HTTPRequester::ParseData(const std::string& json, const ServerData& type)
{
    return type.CreateFromJSON(json);
}

void HTTPRequester::SendHTTPResponseReceivedEvent(std::shared_ptr<ServerData> data)
{
    if (HTTPResponseReceived.Count() > 0) HTTPResponseReceived.Raise(std::move(data));
}

void HTTPRequester::SendHTTPErrorReceivedEvent(const std::string& error)
{
    if (HTTPErrorReceived.Count() > 0) HTTPErrorReceived.Raise(error);
}

engine::WebRequest* HTTPRequester::activeWebRequest()
{
    return s_activeWebRequest.get();
}

// Drops the request along with the listeners, so subscribers must register again afterwards.
void HTTPRequester::Reset()
{
    s_activeWebRequest.reset();
    s_dataType.reset();
    HTTPResponseReceived.Clear();
    HTTPErrorReceived.Clear();
}

} // namespace Tazzaroll
