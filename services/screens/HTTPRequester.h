#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace engine
{
class WebRequest;
}

namespace Tazzaroll
{
class ServerData;

// Posts to a URL and parses the JSON answer into a record of the caller's type. One request at a
// time: a new one replaces (and aborts) the one in flight.
class HTTPRequester
{
public:
    using ServerDataDelegate = engine::Event<std::shared_ptr<ServerData>>;
    using StringDelegate = engine::Event<const std::string&>;

    static constexpr bool SHOW_DEBUG_LOG = false;
    static constexpr const char* CONTENT_TYPE_HEADER = "Content-Type";
    static constexpr const char* CONTENT_TYPE_JSON = "application/json";
    static constexpr const char* LOG_SEND_ERROR = "Error While Sending: ";
    static constexpr const char* ERROR_HTTP_STATUS = "HTTP ";
    static constexpr const char* ERROR_MALFORMED_ANSWER = "Malformed JSON answer";

    static ServerDataDelegate HTTPResponseReceived;
    static StringDelegate HTTPErrorReceived;

    static void GetData(const std::string& url, std::shared_ptr<const ServerData> type);
    static void HTTPRequest(const std::string& url, std::shared_ptr<const ServerData> type);
    static void PostRequest(const std::string& url, std::shared_ptr<const ServerData> type);

    static std::shared_ptr<ServerData> ParseData(const std::string& json, const ServerData& type);
    static void SendHTTPResponseReceivedEvent(std::shared_ptr<ServerData> data);
    static void SendHTTPErrorReceivedEvent(const std::string& error);

    // The request in flight or last finished; null before the first.
    static engine::WebRequest* activeWebRequest();

    static void Reset();

private:
    static void OnCompleted(engine::WebRequest& request);
};

} // namespace Tazzaroll
