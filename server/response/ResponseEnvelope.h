#pragma once

#include "core/variant/Variant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VTServer
{

// The two-layer envelope of every backend answer: an outer JSON object whose "response" string
// holds the inner document {"status": {"code", "message"}, "resources": {...}, "time"}. The three
// steps below are the ones the response processing runs, the two decodes on worker threads
// (they touch nothing shared) and the checks on the main thread; Read runs them all at once.
class ResponseEnvelope
{
public:
    static constexpr const char* KEY_RESPONSE = "response";
    static constexpr const char* KEY_MESSAGE = "message";
    static constexpr const char* KEY_STATUS = "status";
    static constexpr const char* KEY_RESOURCES = "resources";
    static constexpr const char* KEY_TIME = "time";
    static constexpr const char* KEY_CODE = "code";

    // The inner status carried no code.
    static constexpr int NO_CODE_RETURNED = -1;
    // An inner code that runs no callback.
    static constexpr int NOTHING = 0;
    // A well-formed layer whose parts have the wrong types: the answer ends as an error with this
    // code (never as a success, never silently). Beside the queue's own codes (-1, -100 to -102).
    static constexpr int MALFORMED_RESPONSE = -103;
    static constexpr const char* MALFORMED_RESPONSE_TEXT = "Malformed response: ";

    enum class Outcome
    {
        Success, // resources hold the answer's resource table
        Error,   // errorTable is what the error callbacks receive
        Nothing, // code 0: no callback runs
    };

    struct Result
    {
        Outcome outcome = Outcome::Error;
        // The envelope's status code; the HTTP status or the outer "status" for outer failures.
        int code = NO_CODE_RETURNED;
        // {"code", "status"[, "resources"]} for an error.
        VTCore::VariantTable errorTable;
        // The resource table of a well-formed inner document (success or error code).
        VTCore::VariantTable resources;
        // "time" of a well-formed inner document, as whole epoch milliseconds.
        std::optional<std::int64_t> serverTime;
        // "time" was there but no number of milliseconds in 64 bits.
        bool serverTimeUnreadable = false;
    };

    // 200, 201, 203 and 205.
    static bool IsSuccessCode(int code) noexcept;

    // Worker step: decodes one layer's text; an empty or undecodable text gives null.
    static VTCore::Variant Decode(std::string_view text);

    // Main-thread step after the first decode. An error result when the body was not an object
    // or reports an outer failure ("message"); otherwise none, and innerText holds the text
    // under "response" (empty when there is none) for the second decode.
    static std::optional<Result> CheckOuter(const VTCore::Variant& outer, int httpStatus,
                                            std::string_view httpStatusText, std::string& innerText);

    // Main-thread step after the second decode.
    static Result ReadInner(VTCore::Variant inner, int httpStatus, std::string_view httpStatusText);

    // All steps on the calling thread.
    static Result Read(std::string_view body, int httpStatus, std::string_view httpStatusText);

    // {"code": code, "status": text}.
    static VTCore::VariantTable ErrorTable(int code, VTCore::Variant status);
    // The error table of a malformed answer.
    static VTCore::VariantTable MalformedTable(std::string_view what);

    // A number as whole milliseconds, fractions rounded to the nearest, halves to even; none
    // for anything else or a value outside 64 bits.
    static std::optional<std::int64_t> ToEpochMillis(const VTCore::Variant& value) noexcept;

private:
    // An answer that is no envelope: the HTTP status and its text for an error status (or none),
    // else a malformed answer saying what is wrong.
    static Result HttpError(int httpStatus, std::string_view httpStatusText, std::string_view what);
    static Result Malformed(std::string_view what);
};

} // namespace VTServer
