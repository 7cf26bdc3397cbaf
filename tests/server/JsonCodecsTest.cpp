// The framework's JSON codec and the backend's share one core; these tables pin where they
// differ, input by input, and that they agree everywhere else.
#include "core/json/JsonSerializer.h"
#include "server/json/JSON.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace
{
using VTCore::JsonSerializer;
using VTCore::Variant;
using VTServer::JSON;

struct Read
{
    Variant value;
    bool success;
};

struct ReadCase
{
    std::string json;
    Read framework;
    Read backend;
};

std::string Describe(const Variant& value)
{
    const auto text = JsonSerializer::JsonEncode(value);
    return text ? *text + " (type " + std::to_string(static_cast<int>(value.GetType())) + ")"
                : "<unwritable>";
}

Variant List(std::initializer_list<Variant> items)
{
    return Variant(Variant::List(items));
}

Variant Table(std::initializer_list<Variant::Table::Entry> entries)
{
    return Variant(Variant::Table(entries));
}

TEST(JsonCodecs, ReadSideBySide)
{
    const Read fail{Variant(), false};
    const std::vector<ReadCase> cases = {
        // Shared: the lenient grammar, integer typing, escapes, trailing text.
        {"[1,,2,]", {List({1, 2}), true}, {List({1, 2}), true}},
        {R"({"a":1 "b":[true, null]})",
         {Table({{"a", 1}, {"b", List({true, Variant()})}}), true},
         {Table({{"a", 1}, {"b", List({true, Variant()})}}), true}},
        {R"({"a":1, "a":2, "b":3})",
         {Table({{"a", 2}, {"b", 3}}), true},
         {Table({{"a", 2}, {"b", 3}}), true}},
        {"[1]] trailing", {List({1}), true}, {List({1}), true}},
        {"2147483647", {Variant(2147483647), true}, {Variant(2147483647), true}},
        {"-2147483648",
         {Variant(std::int64_t{-2147483648}), true},
         {Variant(std::int64_t{-2147483648}), true}},
        {"1700000000000",
         {Variant(std::int64_t{1700000000000}), true},
         {Variant(std::int64_t{1700000000000}), true}},
        {"1.5", {Variant(1.5f), true}, {Variant(1.5f), true}},
        {"2e3", {Variant(2000.0f), true}, {Variant(2000.0f), true}},
        {"1e39", {Variant(1e39), true}, {Variant(1e39), true}},
        {"1-2", {Variant(0), false}, {Variant(0), false}},
        {R"("caf\u00e9 \/ \q")", {Variant("caf\xC3\xA9 / "), true}, {Variant("caf\xC3\xA9 / "), true}},
        {R"("\ud83d\ude00")", {Variant("\xF0\x9F\x98\x80"), true}, {Variant("\xF0\x9F\x98\x80"), true}},
        {R"("open)", fail, fail},
        {"tru", fail, fail},
        {"{", fail, fail},
        // Upper-case exponents: a float for the framework, the writer's exact form for the backend.
        {"2E3", {Variant(2000.0f), true}, {Variant(2000), true}},
        {"1E+15", {Variant(1e15f), true}, {Variant(std::int64_t{1000000000000000}), true}},
        {"9E-2", {Variant(0.09f), true}, {Variant(0.09), true}},
        // A trailing sign is the backend's alone.
        {"1.5-", {Variant(0.0f), false}, {Variant(-1.5f), true}},
        // Neither reads a number that is not finite, though the framework writes one.
        {"-Infinity", {Variant(0), false}, {Variant(0), false}},
        {"[Infinity]", fail, fail},
        {"NaN", fail, fail},
        // The backend skips a member name's first character whatever token it starts.
        {R"({1a":2})", fail, {Table({{"a", 2}}), true}},
        {R"({x"a":2})", fail, fail},
        // A bad \u escape: null for the framework, the empty string for the backend.
        {R"("\uZZZZ")", fail, {Variant(""), false}},
        {R"("\udc00")", fail, {Variant(""), false}},
        {R"(["\uZZZZ"])", fail, fail},
        // After a high surrogate the backend takes six characters as the low one's escape.
        {R"("\ud83d_ude00")", fail, {Variant("\xF0\x9F\x98\x80"), true}},
    };
    for (const ReadCase& c : cases)
    {
        bool success = !c.framework.success;
        const Variant framework = JsonSerializer::JsonDecode(c.json, success);
        EXPECT_EQ(framework, c.framework.value) << c.json << " framework read " << Describe(framework);
        EXPECT_EQ(success, c.framework.success) << c.json << " framework";
        success = !c.backend.success;
        const Variant backend = JSON::JsonDecode(c.json, success);
        EXPECT_EQ(backend, c.backend.value) << c.json << " backend read " << Describe(backend);
        EXPECT_EQ(success, c.backend.success) << c.json << " backend";
    }
}

TEST(JsonCodecs, DepthLimitsDiffer)
{
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    bool success = false;
    EXPECT_TRUE(JSON::JsonDecode(nested(JSON::MAX_DEPTH), success).IsList() && success);
    EXPECT_TRUE(JSON::JsonDecode(nested(JSON::MAX_DEPTH + 1), success).IsNull());
    EXPECT_FALSE(success);
    EXPECT_TRUE(JsonSerializer::JsonDecode(nested(JSON::MAX_DEPTH + 1), success).IsList() && success);
    EXPECT_TRUE(JsonSerializer::JsonDecode(nested(JsonSerializer::MAX_DEPTH + 1), success).IsNull());
    EXPECT_FALSE(success);
}

struct WriteCase
{
    Variant value;
    std::optional<std::string> framework;
    std::optional<std::string> backend;
};

TEST(JsonCodecs, WriteSideBySide)
{
    const std::vector<WriteCase> cases = {
        {Table({{"k", "caf\xC3\xA9/\"\n"}, {"n", List({12, std::int64_t{1700000000000}, true, Variant()})}}),
         R"({"k":"caf\u00e9/\"\n", "n":[12, 1700000000000, true, null]})",
         R"({"k":"caf\u00e9/\"\n", "n":[12, 1700000000000, true, null]})"},
        {Variant(0.1f), "0.100000001490116", "0.100000001490116"},
        {Variant(1e15), "1E+15", "1E+15"},
        {Variant(0.09), "0.09", "0.09"},
        {Variant(-1.5e-7), "-1.5E-07", "-1.5E-07"},
        {Variant("\xF0\x9F\x98\x80\xFF"), R"("\ud83d\ude00\ufffd")", R"("\ud83d\ude00\ufffd")"},
        // Negative zero keeps its sign only in the framework's text.
        {Variant(-0.0), "-0", "0"},
        // Numbers that are not finite: the framework's texts, a failed write for the backend.
        {Variant(std::numeric_limits<double>::quiet_NaN()), "NaN", std::nullopt},
        {List({Variant(-std::numeric_limits<float>::infinity())}), "[-Infinity]", std::nullopt},
    };
    for (const WriteCase& c : cases)
    {
        EXPECT_EQ(JsonSerializer::JsonEncode(c.value), c.framework) << Describe(c.value);
        EXPECT_EQ(JSON::JsonEncode(c.value), c.backend) << Describe(c.value);
    }
}

} // namespace
