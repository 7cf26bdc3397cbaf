#pragma once

#include "core/variant/Variant.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTServer
{

// The arguments of one backend request and the signed form they travel in. The table form
// {"args", "time", "uri"} goes into the envelope as JSON text; its signature covers that text, so
// "time" is fixed when the object is made and never changes, retries included.
class RequestData
{
public:
    static constexpr std::string_view KEY_ARGS = "args";
    static constexpr std::string_view KEY_TIME = "time";
    static constexpr std::string_view KEY_URI = "uri";

    // Empty arguments, time = local epoch milliseconds now.
    RequestData();

    // The table form.
    VTCore::Variant::Table GenerateHashTable() const;
    // The JSON text of the table form (backend JSON writer). Throws std::invalid_argument when the
    // arguments hold a value JSON cannot carry.
    std::string GetJson() const;
    // Reads the table form back: args from "args" (empty unless a table), time from "time" (0
    // unless an integer), uri from "uri" (empty unless a string).
    void FromHashtable(const VTCore::Variant::Table& table);

    VTCore::Variant::Table args;
    std::int64_t time = 0;
    // The request's address without query string; set at each send.
    std::string uri;
    // Ready-made argument text: replaces the JSON of args in the queue key and, for a method other
    // than "GET", is the body in place of the envelope.
    std::optional<std::string> argsString;
};

} // namespace VTServer
