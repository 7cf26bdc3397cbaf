#pragma once

#include "server/http/HeaderMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace VTServer::HTTP
{

class Request;

// The outcome of a Request, read once it has completed. Its headers hold only what AddHeader
// put there; the server's response headers stay on the platform request.
class Response
{
public:
    static constexpr std::string_view MESSAGE_OK = "OK";

    explicit Response(Request& request) : m_request(request) {}

    Response(const Response&) = delete;
    Response& operator=(const Response&) = delete;

    Request& request() const { return m_request; }

    // The received body as UTF-8 text (a byte sequence that is not UTF-8 reads as U+FFFD);
    // empty when nothing was received.
    std::string Text() const;
    // The HTTP status; 0 when no answer arrived (no connection, aborted, refused).
    int status() const;
    // The exchange broke off before a complete answer arrived (refused, reset, past its deadline or
    // below its lowest rate), whatever status line or part of a body came before.
    bool brokeOff() const;
    // The platform's error text when it reports one (for an answer of 400 or more, its status
    // line), otherwise "OK".
    std::string message() const;

    void AddHeader(std::string_view name, std::string_view value);
    // The last value of the name; empty when it has none.
    std::string GetHeader(std::string_view name) const;
    // A copy of the name's values; empty (and not stored) when missing.
    std::vector<std::string> GetHeaders(std::string_view name) const;
    std::vector<std::string> GetHeaders() const;
    const HeaderMap& headers() const { return m_headers; }

private:
    Request& m_request;
    HeaderMap m_headers;
};

} // namespace VTServer::HTTP
