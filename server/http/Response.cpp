/*
 * Reads a request's outcome straight from its platform request at each call, caching nothing.
 * Status and text therefore fall back to 0 and empty until the exchange is done, and again once
 * the platform request is released. Body text passes through a UTF-8 check that copies well-formed
 * input unchanged and repairs the rest. The headers here are a separate store filled by AddHeader.
 */
#include "server/http/Response.h"

#include "engine/net/WebRequest.h"
#include "server/http/Request.h"

#include <cstdint>

namespace VTServer::HTTP
{
namespace
{
// Length of the well-formed UTF-8 sequence at text[i]; 0 when there is none.
std::size_t Utf8Length(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // Bounds for the second byte only; some lead bytes narrow them, while later bytes need just
    // the 10xxxxxx form.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // overlong
        if (lead == 0xED) high = 0x9F; // surrogates
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        if (lead == 0xF0) low = 0x90;  // overlong
        if (lead == 0xF4) high = 0x8F; // beyond U+10FFFF
    }
    else
        return 0;
    // i is below text.size(), so the subtraction cannot wrap; a sequence cut off by the end of the
    // text counts as ill-formed.
    if (text.size() - i < length) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

// The bytes as a UTF-8 decoder reads them: every ill-formed byte becomes U+FFFD.
std::string DecodeUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size())
    {
        const std::size_t length = Utf8Length(bytes, i);
        if (length == 0) break;
        i += length;
    }
    // Nothing ill-formed was met, so one copy does; otherwise the good prefix is kept and decoding
    // goes on from i.
    if (i == bytes.size()) return std::string(bytes);
    std::string text(bytes.substr(0, i));
    while (i < bytes.size())
    {
        const std::size_t length = Utf8Length(bytes, i);
        if (length == 0)
        {
            // U+FFFD, then one byte on: a text ending in E2 82, a three-byte sequence cut short,
            // yields two of them.
            text += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        text.append(bytes.substr(i, length));
        i += length;
    }
    return text;
}
} // namespace

std::string Response::Text() const
{
    const engine::WebRequest* platform = m_request.webRequest();
    if (!platform || !platform->isDone()) return {};
    return DecodeUtf8(platform->text());
}

int Response::status() const
{
    const engine::WebRequest* platform = m_request.webRequest();
    if (!platform || !platform->isDone()) return 0;
    return static_cast<std::int32_t>(platform->responseCode());
}

bool Response::brokeOff() const
{
    const engine::WebRequest* platform = m_request.webRequest();
    return platform && platform->isDone() &&
           platform->result() == engine::WebRequest::Result::ConnectionError;
}

std::string Response::message() const
{
    // Checked first because a refused method leaves no platform request, which would otherwise
    // read as "OK".
    if (!m_request.m_sendFailure.empty()) return m_request.m_sendFailure;
    const engine::WebRequest* platform = m_request.webRequest();
    if (platform && platform->isDone() && !platform->error().empty()) return platform->error();
    return std::string(MESSAGE_OK);
}

void Response::AddHeader(std::string_view name, std::string_view value)
{
    m_headers.Add(name, value);
}

std::string Response::GetHeader(std::string_view name) const
{
    const HeaderMap::Values* values = m_headers.Find(name);
    // The last value, where Request::GetHeader gives the first.
    return values && !values->empty() ? values->back() : std::string();
}

std::vector<std::string> Response::GetHeaders(std::string_view name) const
{
    const HeaderMap::Values* values = m_headers.Find(name);
    return values ? *values : std::vector<std::string>();
}

std::vector<std::string> Response::GetHeaders() const
{
    return m_headers.Lines();
}

} // namespace VTServer::HTTP
