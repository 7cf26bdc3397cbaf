/*
 * Pins the backend's JSON codec through tables of input and exact result: the value, numeric type
 * and success flag that a text decodes to, and the exact text that a value encodes to. Decoding
 * and encoding are checked apart first, then joined in round trips, and last under a locale with a
 * decimal comma. Small helpers build the expected lists and tables and print values for failure
 * messages. The tests share no state but the process locale, which the last one changes and puts
 * back.
 */
#include "server/json/JSON.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
using VTCore::Variant;
using VTServer::JSON;
using Type = Variant::Type;

// Goes through the encoder under test, so a value holding NaN prints as "<unwritable>". The text
// does not show the type: a 64-bit 1000000000000000 and a double 1e15 both print as 1E+15.
std::string Describe(const Variant& value)
{
    const auto text = JSON::JsonEncode(value);
    return text ? *text : std::string("<unwritable>");
}

// The expected value counts for failing input too: a failed read can leave the number 0, an empty
// string or null, and the tables tell these apart.
struct DecodeCase
{
    std::string json;
    Variant expected;
    bool success;
};

Variant List(std::initializer_list<Variant> items)
{
    return Variant(Variant::List(items));
}

// Takes key and value pairs; a nested table goes in as a value made by this same helper.
Variant Table(std::initializer_list<Variant::Table::Entry> entries)
{
    return Variant(Variant::Table(entries));
}

// The value alone does not settle the type. 000000000012 gives a 64-bit 12, -2147483648 is 64-bit
// although it would fit 32 bits, and 2E3 gives an int where 2e3 gives a float.
TEST(BackendJsonDecode, NumbersAreTypedBySpelling)
{
    const std::vector<DecodeCase> cases = {
        {"123456789", Variant(123456789), true},
        {"-12345678", Variant(-12345678), true},
        {"1234567890", Variant(1234567890), true},
        {"2147483647", Variant(2147483647), true},
        {"-123456789", Variant(-123456789), true},
        {"2147483648", Variant(std::int64_t{2147483648}), true},
        {"-2147483648", Variant(std::int64_t{-2147483648LL}), true},
        {"-2147483647", Variant(-2147483647), true},
        {"1700000000000", Variant(std::int64_t{1700000000000}), true},
        {"000000000012", Variant(std::int64_t{12}), true},
        {"-.5", Variant(-0.5f), true},
        {"1.5", Variant(1.5f), true},
        {"2e3", Variant(2000.0f), true},
        {"-0.25", Variant(-0.25f), true},
        {"1.5-", Variant(-1.5f), true}, // a trailing sign is allowed in the float form
        {"0.5e+1", Variant(5.0f), true},
        {"1e40", Variant(1e40), true}, // beyond the float range: kept as a double
        {"1e-60", Variant(0.0f), true},
        // The upper-case exponent form reads as the value it spells.
        {"2E3", Variant(2000), true},
        {"2E+3", Variant(2000), true},
        {"-2E3", Variant(-2000), true},
        {"2E-3", Variant(0.002), true},
        {"1E+15", Variant(std::int64_t{1000000000000000}), true},
        {"1.23456789012346E+15", Variant(std::int64_t{1234567890123460}), true},
        {"1.5E+20", Variant(1.5e20), true},
        {"1.5E-06", Variant(1.5e-6), true},
        // Failures give the number 0.
        {"-", Variant(0), false},
        {"--1", Variant(0), false},
        {"1-2", Variant(0), false},
        {"1+", Variant(0), false},
        {"-1.5e3-", Variant(0), false},
        // A number starts with "-" or a digit; anything else is no value at all.
        {"+5", Variant(), false},
        {".5", Variant(), false},
        {"-1.5-", Variant(0), false},
        {"1e", Variant(0), false},
        {"1.2.3", Variant(0), false},
        {"1e5E5", Variant(0), false},
        {"1e999", Variant(0), false},
        // Whole digits beyond 64 bits are still a number; only a field they do not fit refuses them.
        {"99999999999999999999", Variant(1e20), true},
        {"-9223372036854775809", Variant(-9223372036854775809.0), true},
    };
    for (const auto& c : cases)
    {
        // Starts as the opposite of the expected flag, so a decoder that leaves it unwritten fails
        // the case.
        bool success = !c.success;
        const Variant value = JSON::JsonDecode(c.json, success);
        // Checked apart from the value, so that an int 2000 in place of a float 2000 is reported
        // whether or not the comparison below tells them apart.
        EXPECT_EQ(value.GetType(), c.expected.GetType()) << c.json;
        EXPECT_EQ(value, c.expected) << c.json << " read as " << Describe(value);
        EXPECT_EQ(success, c.success) << c.json;
    }
}

TEST(BackendJsonDecode, StringsAndEscapes)
{
    // The surrogates d83d and de00 combine to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which is
    // F0 9F 98 80 in UTF-8.
    const std::vector<DecodeCase> cases = {
        {R"("plain")", Variant("plain"), true},
        {R"("\u00e9")", Variant("\xC3\xA9"), true},
        {R"("\u00E9t\u00e9")", Variant("\xC3\xA9t\xC3\xA9"), true},
        {R"("\ud83d\ude00")", Variant("\xF0\x9F\x98\x80"), true},
        // The six characters after a high surrogate are taken as its partner's escape.
        {R"("\ud83dzzde00")", Variant("\xF0\x9F\x98\x80"), true},
        {R"("\"\\\/\b\f\n\r\t")", Variant("\"\\/\b\f\n\r\t"), true},
        {R"("a\qb")", Variant("ab"), true},
        {"\"caf\xC3\xA9\"", Variant("caf\xC3\xA9"), true},
        {R"("\u0000")", Variant(std::string(1, '\0')), true},
        {R"("\uZZZZ")", Variant(""), false},
        {R"("\ud83d")", Variant(""), false},
        {R"("\ud83d\u0041")", Variant(""), false},
        {R"("\ude00")", Variant(""), false},
        {R"("\u12")", Variant(), false},
        {R"("open)", Variant(), false},
        {R"("ends in \)", Variant(), false},
    };
    for (const auto& c : cases)
    {
        bool success = !c.success;
        const Variant value = JSON::JsonDecode(c.json, success);
        EXPECT_EQ(value, c.expected) << c.json << " read as " << Describe(value);
        EXPECT_EQ(success, c.success) << c.json;
    }
}

TEST(BackendJsonDecode, ContainersAndLiterals)
{
    const std::vector<DecodeCase> cases = {
        {"[1,,2,]", List({1, 2}), true},
        {"[,1 2]", List({1, 2}), true},
        {R"({"a":1 "b":2})", Table({{"a", 1}, {"b", 2}}), true},
        {R"({,"a":1,,})", Table({{"a", 1}}), true},
        {R"({"a":1,"a":2})", Table({{"a", 2}}), true},
        {R"( {"a" : [true, false, null], "b":{}} )",
         Table({{"a", List({true, false, Variant()})}, {"b", Variant::MakeTable()}}), true},
        {R"({"a":1} trailing)", Table({{"a", 1}}), true},
        {"[1]]", List({1}), true},
        {"true", Variant(true), true},
        {"false", Variant(false), true},
        {"null", Variant(), true},
        {"", Variant(), false},
        {"   ", Variant(), false},
        {"nul", Variant(), false},
        {"}", Variant(), false},
        {"[1", Variant(), false},
        {R"({"a":})", Variant(), false},
        {R"({"a" 1})", Variant(), false},
        {R"({"a":[1,--2]})", Variant(), false},
        {R"({"a":"\uZZZZ"})", Variant(), false},
    };
    for (const auto& c : cases)
    {
        bool success = !c.success;
        const Variant value = JSON::JsonDecode(c.json, success);
        EXPECT_EQ(value, c.expected) << c.json << " read as " << Describe(value);
        EXPECT_EQ(success, c.success) << c.json;
    }
}

// Pins the limit from both sides: far too many levels give null and a failure, yet exactly
// MAX_DEPTH levels still decode, so lowering the accepted depth below the constant would show
// here.
TEST(BackendJsonDecode, HostileNestingFailsInsteadOfExhaustingTheStack)
{
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    bool success = true;
    EXPECT_TRUE(JSON::JsonDecode(deep, success).IsNull());
    EXPECT_FALSE(success);

    const int allowed = JSON::MAX_DEPTH;
    const std::string fits = std::string(allowed, '[') + std::string(allowed, ']');
    // The flag is reused from the failed decode above, so this call has to set it back to true.
    EXPECT_TRUE(JSON::JsonDecode(fits, success).IsList());
    EXPECT_TRUE(success);
}

// The byte overload does not read UTF-8: the two bytes C3 A9 become two question marks, where the
// string overload keeps them as one character.
TEST(BackendJsonDecode, BytesAreReadAsAscii)
{
    const std::string text = "[\"caf\xC3\xA9\"]";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(JSON::JsonDecode(std::span<const std::uint8_t>(bytes)), List({"caf??"}));
}

// The expected text is a plain string, not an optional, so this table has room for writable values
// alone; failed writes have their own test.
struct EncodeCase
{
    Variant value;
    std::string expected;
};

TEST(BackendJsonEncode, FixedTextForEveryKind)
{
    const std::vector<EncodeCase> cases = {
        {Variant(), "null"},
        {Variant(12), "12"},
        {Variant(-7), "-7"},
        {Variant(true), "true"},
        {Variant(false), "false"},
        {Variant("123"), R"("123")"},
        {Table({{"code", "123"}}), R"({"code":"123"})"},
        {Table({{"a", 1}, {"b", List({1, "x", Variant()})}, {"c", Variant::MakeTable()}}),
         R"({"a":1, "b":[1, "x", null], "c":{}})"},
        {Variant::MakeList(), "[]"},
        {Variant("\xC3\xA9"), R"("\u00e9")"},
        {Variant("a/b"), R"("a/b")"},
        {Variant("\"\\\b\f\n\r\t"), R"("\"\\\b\f\n\r\t")"},
        {Variant(std::string("\x01\x1f\x7f", 3)), R"("\u0001\u001f\u007f")"},
        {Variant("\xF0\x9F\x98\x80"), R"("\ud83d\ude00")"},
        {Variant("\xE2\x82\xAC"), R"("\u20ac")"},
        {Variant("bad\xFF"), R"("bad\ufffd")"},
        {Variant(std::int64_t{999999999999999}), "999999999999999"},
        {Variant(std::int64_t{1000000000000000}), "1E+15"},
        {Variant(1e15), "1E+15"},
        {Variant(std::int64_t{123456789012345678}), "1.23456789012346E+17"},
        {Variant(std::int64_t{1700000000000}), "1700000000000"},
        {Variant(0.1f), "0.100000001490116"},
        {Variant(1.5), "1.5"},
        {Variant(-2.5f), "-2.5"},
        {Variant(0.0001), "0.0001"},
        {Variant(1.5e-6), "1.5E-06"},
        {Variant(1e-5), "1E-05"},
        {Variant(123456.789), "123456.789"},
        {Variant(1.0 / 3.0), "0.333333333333333"},
        {Variant(2.0 / 3.0), "0.666666666666667"},
        {Variant(999999999999999.9), "1E+15"},
        {Variant(1.5e300), "1.5E+300"},
        {Variant(0.0), "0"},
    };
    for (const auto& c : cases)
    {
        const auto text = JSON::JsonEncode(c.value);
        // Has to stop the test on failure, because the next line dereferences the optional.
        ASSERT_TRUE(text.has_value()) << c.expected;
        EXPECT_EQ(*text, c.expected);
    }
}

// There is no partial text: one infinity in a nested list costs the whole table, its good "ok"
// entry included.
TEST(BackendJsonEncode, UnwritableValuesFailTheWholeText)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(JSON::JsonEncode(Variant(nan)).has_value());
    EXPECT_FALSE(JSON::JsonEncode(Table({{"ok", 1}, {"bad", List({1, infinity})}})).has_value());

    // One empty list wrapped MAX_DEPTH + 1 times is MAX_DEPTH + 2 lists deep, which is past what
    // the writer accepts.
    Variant deep = Variant::MakeList();
    for (int i = 0; i < JSON::MAX_DEPTH + 1; ++i)
        deep = List({std::move(deep)});
    EXPECT_FALSE(JSON::JsonEncode(deep).has_value());
}

// Compares through AsDouble because the type may change on the way: the double 1e15 is written as
// 1E+15 and read back as a 64-bit integer.
TEST(BackendJsonRoundTrip, WrittenNumbersReadBackToTheirValue)
{
    const std::vector<Variant> values = {
        Variant(std::int64_t{1000000000000000}),
        Variant(1e15),
        Variant(-1e15),
        Variant(1e18),
        Variant(std::int64_t{4600000000000000000}),
        Variant(1e20),
        Variant(1.5e-6),
        Variant(-2.5e-7),
        Variant(1.5e300),
        Variant(12),
        Variant(2147483647),
        Variant(0.25f),
    };
    for (const Variant& value : values)
    {
        // The optional is dereferenced unchecked, so the list above may hold only values that the
        // writer accepts.
        const std::string text = *JSON::JsonEncode(value);
        bool success = false;
        const Variant back = JSON::JsonDecode(text, success);
        EXPECT_TRUE(success) << text;
        ASSERT_TRUE(back.IsNumber()) << text;
        // The writer keeps 15 significant digits; these values need no more.
        EXPECT_EQ(back.AsDouble(), value.AsDouble()) << text;
    }
}

// Compares whole tables, so keys count as well: the quote in one key and the line break in its
// value must survive being escaped and read again.
TEST(BackendJsonRoundTrip, TablesSurviveWriteAndRead)
{
    const Variant table = Table(
        {{"install_id", "abc+/="},
         {"nested", Table({{"list", List({1, std::int64_t{1700000000000}, true, Variant(), "t\xC3\xA9xt"})},
                           {"empty", Variant::MakeList()}})},
         {"utc_offset", -3600000},
         {"quote\"key", "line\nbreak"}});
    const std::string text = *JSON::JsonEncode(table);
    bool success = false;
    EXPECT_EQ(JSON::JsonDecode(text, success), table) << text;
    EXPECT_TRUE(success);
    // Signing and queue keys hash the text: the same table gives the same text.
    EXPECT_EQ(*JSON::JsonEncode(table), text);
}

// Numbers must not follow the process locale (a comma as decimal point would break the wire).
TEST(BackendJsonLocale, NumbersIgnoreTheProcessLocale)
{
    // Copied into a string because a later setlocale call may overwrite the buffer that the
    // returned pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // Systems spell this locale's name in different ways. A failed setlocale leaves the locale
    // unchanged, so skipping here needs no restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    // The conversions run under the comma locale, but the checks wait until the old one is back,
    // so neither a failure message nor a later test runs under the changed locale.
    const auto written = JSON::JsonEncode(Variant(1.5));
    const Variant read = JSON::JsonDecode("2.25");
    const Variant readExponent = JSON::JsonDecode("2.5E-06");
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(written, std::optional<std::string>("1.5"));
    EXPECT_EQ(read, Variant(2.25f));
    EXPECT_EQ(readExponent, Variant(2.5e-6));
}

} // namespace
