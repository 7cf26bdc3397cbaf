/*
 * Unwraps the two JSON layers of a backend answer and sorts it into success, error or nothing.
 * Read shows the order of the steps: decode the body, check the outer layer, decode the text found
 * there, read the inner document. Unusable layers come back as a Result with an error table. The
 * functions share no state, so a caller may run the steps apart as long as it passes the inner
 * text along.
 */
#include "server/response/ResponseEnvelope.h"

#include "server/json/JSON.h"

#include <cmath>
#include <limits>
#include <utility>

namespace VTServer
{

using VTCore::Variant;
using VTCore::VariantTable;

// Other codes of the 200 range are not successes: an inner 202 or 204 ends as an error in
// ReadInner.
bool ResponseEnvelope::IsSuccessCode(int code) noexcept
{
    return code == 200 || code == 201 || code == 203 || code == 205;
}

Variant ResponseEnvelope::Decode(std::string_view text)
{
    // Null is not a table, so an empty text is turned into an error by CheckOuter or ReadInner.
    if (text.empty()) return Variant();
    return JSON::JsonDecode(text);
}

VariantTable ResponseEnvelope::ErrorTable(int code, Variant status)
{
    VariantTable table;
    table.Set(KEY_CODE, Variant(code));
    table.Set(KEY_STATUS, std::move(status));
    return table;
}

VariantTable ResponseEnvelope::MalformedTable(std::string_view what)
{
    return ErrorTable(MALFORMED_RESPONSE, Variant(std::string(MALFORMED_RESPONSE_TEXT) + std::string(what)));
}

ResponseEnvelope::Result ResponseEnvelope::HttpError(int httpStatus, std::string_view httpStatusText,
                                                     std::string_view what)
{
    // A status that says the server answered ("200 OK") is no reason for a failure: the reason
    // is what was wrong with the answer.
    if (httpStatus > 0 && httpStatus < 400) return Malformed(what);
    // Reached for 400 and above, or for zero and below: 503 gives code 503 with the status text,
    // while 200 has already left as MALFORMED_RESPONSE.
    Result result;
    result.outcome = Outcome::Error;
    result.code = httpStatus;
    result.errorTable = ErrorTable(httpStatus, Variant(httpStatusText));
    return result;
}

ResponseEnvelope::Result ResponseEnvelope::Malformed(std::string_view what)
{
    Result result;
    result.outcome = Outcome::Error;
    result.code = MALFORMED_RESPONSE;
    result.errorTable = MalformedTable(what);
    return result;
}

std::optional<std::int64_t> ResponseEnvelope::ToEpochMillis(const Variant& value) noexcept
{
    // Integers skip the floating-point path, because a double cannot hold each whole number beyond
    // 2^53.
    if (std::optional<std::int64_t> whole = value.TryGetInteger()) return whole;
    std::optional<double> number = value.TryGetNumber();
    if (!number || !std::isfinite(*number)) return std::nullopt;
    // nearbyint rounds halves to even in the default rounding mode.
    double rounded = std::nearbyint(*number);
    // The lowest value, -2^63, is exact as a double, but the highest, 2^63 - 1, would round up to
    // 2^63. The upper bound is therefore -lower, itself excluded; casting a value outside this
    // range would be undefined behaviour.
    constexpr double lower = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    if (rounded < lower || rounded >= -lower) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

std::optional<ResponseEnvelope::Result> ResponseEnvelope::CheckOuter(const Variant& outer, int httpStatus,
                                                                     std::string_view httpStatusText,
                                                                     std::string& innerText)
{
    // Text left from an earlier call must not reach the second decode.
    innerText.clear();
    const VariantTable* table = outer.TryGetTable();
    if (!table) return HttpError(httpStatus, httpStatusText, "the answer is not a JSON object");

    // The key's presence decides, even when its value is null; the error table then has a null
    // status.
    if (const Variant* message = table->Find(KEY_MESSAGE))
    {
        // A failure reported outside the inner document; "response" is not read.
        const Variant* status = table->Find(KEY_STATUS);
        std::optional<std::int64_t> code = status ? status->TryGetInteger() : std::nullopt;
        if (!code || *code < std::numeric_limits<int>::min() || *code > std::numeric_limits<int>::max())
            return Malformed("outer \"status\" is not an integer");
        if (!message->IsString() && !message->IsNull()) return Malformed("outer \"message\" is not a string");
        Result result;
        result.outcome = Outcome::Error;
        result.code = static_cast<int>(*code);
        result.errorTable = ErrorTable(result.code, *message);
        return result;
    }

    // A missing or non-string value leaves innerText empty, which decodes to null and is reported
    // by ReadInner.
    if (const Variant* response = table->Find(KEY_RESPONSE))
        if (const std::string* text = response->TryGetString()) innerText = *text;
    return std::nullopt;
}

ResponseEnvelope::Result ResponseEnvelope::ReadInner(Variant inner, int httpStatus,
                                                     std::string_view httpStatusText)
{
    VariantTable* document = inner.TryGetTable();
    if (!document)
        return HttpError(httpStatus, httpStatusText, "its \"response\" is not the text of a JSON object");
    Variant* status = document->Find(KEY_STATUS);
    Variant* resources = document->Find(KEY_RESOURCES);
    if (!status || !resources || !status->IsTable() || !resources->IsTable())
        return HttpError(httpStatus, httpStatusText,
                         "its inner document lacks the \"status\" or \"resources\" object");

    Result result;
    // A missing or null time is no fault: serverTime stays empty and the flag stays false.
    if (const Variant* time = document->Find(KEY_TIME); time && !time->IsNull())
    {
        result.serverTime = ToEpochMillis(*time);
        result.serverTimeUnreadable = !result.serverTime;
    }

    Variant* code = status->Find(KEY_CODE);
    if (!code || code->IsNull())
    {
        // A missing or null code becomes -1 and goes on as an ordinary error code; the pointer may
        // have been null, so it is looked up again.
        status->TryGetTable()->Set(KEY_CODE, Variant(NO_CODE_RETURNED));
        code = status->Find(KEY_CODE);
    }
    std::optional<std::int64_t> wide = code->TryGetInteger();
    // The range is checked before narrowing: 4294967496 would otherwise become 200 and pass as a
    // success.
    if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max())
    {
        Result malformed = Malformed("status \"code\" is not an integer");
        // The time was read before the code failed, so it is carried over into the new result.
        malformed.serverTime = result.serverTime;
        malformed.serverTimeUnreadable = result.serverTimeUnreadable;
        return malformed;
    }
    result.code = static_cast<int>(*wide);
    // Moved before the outcome is chosen, so errors and code 0 carry the resources too.
    result.resources = std::move(*resources->TryGetTable());

    if (IsSuccessCode(result.code))
    {
        result.outcome = Outcome::Success;
        return result;
    }
    if (result.code == NOTHING)
    {
        result.outcome = Outcome::Nothing;
        return result;
    }
    const Variant* message = status->Find(KEY_MESSAGE);
    result.outcome = Outcome::Error;
    result.errorTable = ErrorTable(result.code, message && message->IsString() ? *message : Variant());
    // A copy, so the error table and result.resources both hold the resources.
    result.errorTable.Set(KEY_RESOURCES, Variant(result.resources));
    return result;
}

ResponseEnvelope::Result ResponseEnvelope::Read(std::string_view body, int httpStatus,
                                                std::string_view httpStatusText)
{
    std::string innerText;
    if (std::optional<Result> failed = CheckOuter(Decode(body), httpStatus, httpStatusText, innerText))
        return std::move(*failed);
    return ReadInner(Decode(innerText), httpStatus, httpStatusText);
}

} // namespace VTServer
