/*
 * Feeds hand-made server answers through ResponseEnvelope and checks the outcome, the code, the
 * resources, the server time and the error table that come out. An answer is JSON text whose
 * "response" member is again JSON text, so the cases build the inner document first and then wrap
 * it. Most tests use the one-call Read; the last takes the same path in two steps, the outer check
 * that yields the inner text and then the read of the decoded inner document. The HTTP status and
 * text passed along show up in the error table when an answer cannot be read, unless they report
 * success.
 */
#include "server/response/ResponseEnvelope.h"
#include "server/json/JSON.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using VTCore::Variant;
using VTCore::VariantTable;
using VTServer::JSON;
using VTServer::ResponseEnvelope;
using Outcome = ResponseEnvelope::Outcome;

// With a transport that reports success, a failure can only come from the content of the answer
// itself.
constexpr int HTTP_STATUS = 200;
constexpr const char* HTTP_TEXT = "OK";

// The result is unwrapped without a check, so this is only for values that are known to encode.
std::string Encode(const Variant& value)
{
    return JSON::JsonEncode(value).value();
}

// The body of an answer whose inner document is given as JSON text.
std::string Wrapped(const std::string& innerText)
{
    // The inner document goes in as a string, so encoding escapes its quotes: {"a":1} becomes
    // {"response":"{\"a\":1}"}. That is why a reader has to decode twice.
    return Encode(Variant(VariantTable{{"response", Variant(innerText)}}));
}

// Built anew at each call, so that a test can encode one copy and compare the decoded result with
// another.
VariantTable Resources()
{
    return VariantTable{
        {"hits", Variant(VariantTable{{"p1", Variant(VariantTable{{"object_type", "player"}})}})},
        {"order", Variant(Variant::List{Variant("p1")})}};
}

TEST(ResponseEnvelopeTest, SuccessHandsOnTheResourcesAndTheServerTime)
{
    for (int code : {200, 201, 203, 205})
    {
        SCOPED_TRACE(code);
        const std::string inner = Encode(
            Variant(VariantTable{{"status", Variant(VariantTable{{"code", code}, {"message", "fine"}})},
                                 {"resources", Variant(Resources())},
                                 {"time", Variant(std::int64_t{1767225612345})}}));
        // The HTTP status stays 200 while the inner code varies, so the code checked below has to
        // be the inner one: for 201 the result must carry 201.
        ResponseEnvelope::Result result = ResponseEnvelope::Read(Wrapped(inner), HTTP_STATUS, HTTP_TEXT);
        EXPECT_EQ(result.outcome, Outcome::Success);
        EXPECT_EQ(result.code, code);
        EXPECT_EQ(result.resources, Resources());
        // The value is far beyond 32 bits, so a narrowing anywhere on the way would show here.
        EXPECT_EQ(result.serverTime, std::int64_t{1767225612345});
    }
}

// The two ties tell this rule from others: 1000.5 goes down to 1000, where rounding halves up
// would give 1001, and 1001.5 goes up to 1002, where cutting off would give 1001.
TEST(ResponseEnvelopeTest, ServerTimeTakesWholeMillisecondsHalvesToEven)
{
    struct Case
    {
        const char* time;
        // Empty when the time is not a number; such a time must not turn into 0.
        std::optional<std::int64_t> expected;
    };
    const Case cases[] = {
        {"1000", 1000}, {"1000.5", 1000}, {"1001.5", 1002}, {"1000.25", 1000}, {"\"soon\"", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        // The text is put together by hand, so that the time reaches the decoder exactly as
        // written in the case.
        const std::string inner =
            std::string(R"({"status":{"code":200},"resources":{"hits":{},"order":[]},"time":)") + c.time +
            "}";
        EXPECT_EQ(ResponseEnvelope::Read(Wrapped(inner), HTTP_STATUS, HTTP_TEXT).serverTime, c.expected);
    }
}

// Every way an answer can fail, and the error table the error callbacks receive.
TEST(ResponseEnvelopeTest, FailuresGiveTheirErrorTables)
{
    // An error envelope passes its resources on beside the code and the message; the message lands
    // under "status".
    const VariantTable withResources = []
    {
        VariantTable table{{"code", 500}, {"status", "broken"}};
        table.Set("resources", Variant(Resources()));
        return table;
    }();
    const std::string resourcesText = Encode(Variant(Resources()));
    struct Case
    {
        const char* name;
        std::string body;
        Outcome outcome;
        // Compared only when the outcome is Error, so the "code 0" case leaves it empty.
        VariantTable error;
    };
    // An answer that cannot be read repeats the HTTP status and text, here 502 and "Bad Gateway".
    // One with a readable status gives its own code and message, as 401 and "Not signed" do. An
    // absent or null code becomes -1, while a code of another type, such as the text "200" or
    // 200.5, is malformed and the table names the field.
    const Case cases[] = {
        {"empty body", "", Outcome::Error, {{"code", 502}, {"status", "Bad Gateway"}}},
        {"not JSON", "<html>", Outcome::Error, {{"code", 502}, {"status", "Bad Gateway"}}},
        {"a JSON array", "[1,2]", Outcome::Error, {{"code", 502}, {"status", "Bad Gateway"}}},
        {"outer failure",
         R"({"status":401,"message":"Not signed","response":"{}"})",
         Outcome::Error,
         {{"code", 401}, {"status", "Not signed"}}},
        {"no response", R"({"other":1})", Outcome::Error, {{"code", 502}, {"status", "Bad Gateway"}}},
        {"inner not JSON", Wrapped("nope"), Outcome::Error, {{"code", 502}, {"status", "Bad Gateway"}}},
        {"inner without status",
         Wrapped(R"({"resources":{}})"),
         Outcome::Error,
         {{"code", 502}, {"status", "Bad Gateway"}}},
        {"inner without resources",
         Wrapped(R"({"status":{"code":200}})"),
         Outcome::Error,
         {{"code", 502}, {"status", "Bad Gateway"}}},
        {"status not an object",
         Wrapped(R"({"status":200,"resources":{}})"),
         Outcome::Error,
         {{"code", 502}, {"status", "Bad Gateway"}}},
        {"error code",
         Wrapped(R"({"status":{"code":500,"message":"broken"},"resources":)" + resourcesText + "}"),
         Outcome::Error, withResources},
        {"no code",
         Wrapped(R"({"status":{"message":"?"},"resources":{}})"),
         Outcome::Error,
         {{"code", -1}, {"status", "?"}, {"resources", Variant::MakeTable()}}},
        {"null code",
         Wrapped(R"({"status":{"code":null},"resources":{}})"),
         Outcome::Error,
         {{"code", -1}, {"status", Variant()}, {"resources", Variant::MakeTable()}}},
        {"code 0", Wrapped(R"({"status":{"code":0},"resources":{}})"), Outcome::Nothing, {}},
        {"code as text", Wrapped(R"({"status":{"code":"200"},"resources":{}})"), Outcome::Error,
         ResponseEnvelope::MalformedTable("status \"code\" is not an integer")},
        {"code as fraction", Wrapped(R"({"status":{"code":200.5},"resources":{}})"), Outcome::Error,
         ResponseEnvelope::MalformedTable("status \"code\" is not an integer")},
        {"outer status as text", R"({"status":"401","message":"x"})", Outcome::Error,
         ResponseEnvelope::MalformedTable("outer \"status\" is not an integer")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // No case carries 502 in its body, so a table with 502 shows that the HTTP status was
        // used.
        ResponseEnvelope::Result result = ResponseEnvelope::Read(c.body, 502, "Bad Gateway");
        EXPECT_EQ(result.outcome, c.outcome);
        if (c.outcome == Outcome::Error)
        {
            EXPECT_EQ(result.errorTable, c.error);
        }
    }

    // Under a status of success the error says what was wrong with the answer, never "200 OK".
    const std::pair<std::string, const char*> unreadable[] = {
        {"<html>", "the answer is not a JSON object"},
        {Wrapped("nope"), "its \"response\" is not the text of a JSON object"},
        {Wrapped(R"({"resources":{}})"), "its inner document lacks the \"status\" or \"resources\" object"},
    };
    for (const auto& [body, reason] : unreadable)
    {
        SCOPED_TRACE(body);
        ResponseEnvelope::Result result = ResponseEnvelope::Read(body, 200, HTTP_TEXT);
        EXPECT_EQ(result.outcome, Outcome::Error);
        // The expected table comes from the same function the reader's tables are compared with
        // above, so this pins the reason and not the layout of the table.
        EXPECT_EQ(result.errorTable, ResponseEnvelope::MalformedTable(reason));
    }
}

// The time is read whatever the outcome is: a 404 gives both the error and 5000.
TEST(ResponseEnvelopeTest, AnErrorEnvelopeStillCarriesItsServerTime)
{
    const std::string inner = R"({"status":{"code":404,"message":"gone"},"resources":{},"time":5000})";
    ResponseEnvelope::Result result = ResponseEnvelope::Read(Wrapped(inner), HTTP_STATUS, HTTP_TEXT);
    EXPECT_EQ(result.outcome, Outcome::Error);
    EXPECT_EQ(result.serverTime, 5000);
}

TEST(ResponseEnvelopeTest, TheOuterCheckHandsOnTheInnerTextForTheSecondDecode)
{
    // Starts with other text, so that the comparison below proves it was overwritten.
    std::string innerText = "stale";
    const Variant outer = ResponseEnvelope::Decode(Wrapped(R"({"status":{"code":200},"resources":{}})"));
    // A result that tests false means the outer part raised no error and the inner text can be
    // used.
    EXPECT_FALSE(ResponseEnvelope::CheckOuter(outer, HTTP_STATUS, HTTP_TEXT, innerText));
    EXPECT_EQ(innerText, R"({"status":{"code":200},"resources":{}})");
    // The same Decode serves both layers; the second call gets the text that the first one held as
    // a string.
    ResponseEnvelope::Result result =
        ResponseEnvelope::ReadInner(ResponseEnvelope::Decode(innerText), HTTP_STATUS, HTTP_TEXT);
    EXPECT_EQ(result.outcome, Outcome::Success);
}

} // namespace
