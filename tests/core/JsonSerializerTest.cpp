/*
 * Checks the JSON writer and reader against fixed texts, the C library's number format and round
 * trips of random data. The writer emits pure ASCII with 15 significant digits; the reader accepts
 * loose commas, picks a number's type from its text and reports failure through a flag next to the
 * returned value. Encode and Decode wrap the two calls and check that flag, so most tests only
 * compare results. Random tests use fixed seeds, so a failure repeats on the next run.
 */
#include "core/json/JsonSerializer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <vector>

using VTCore::JsonSerializer;
using VTCore::Variant;

namespace
{

// Fails the test without stopping it when nothing was written. The placeholder then makes the
// caller's comparison fail as well, so a loop over many cases still reaches the rest.
std::string Encode(const Variant& value, bool pretty = false)
{
    std::optional<std::string> text = JsonSerializer::JsonEncode(value, pretty);
    EXPECT_TRUE(text.has_value());
    return text.value_or("<failed>");
}

Variant Decode(std::string_view text, bool expectSuccess = true)
{
    // Starts as the opposite of what is expected, so a decoder that never sets the flag fails the
    // check.
    bool success = !expectSuccess;
    Variant value = JsonSerializer::JsonDecode(text, success);
    EXPECT_EQ(success, expectSuccess) << text;
    return value;
}

// Pairs a value with its text and serves both directions: tests of the reader use `text` as the
// input and `value` as the expected result.
struct EncodeCase
{
    Variant value;
    std::string text;
};

} // namespace

TEST(JsonSerializer, CompactTexts)
{
    // Integers and floating-point values share one number format. Below 1E+15 an integer keeps all
    // its digits; from there on it is rounded to 15 digits and gets an exponent. Rounding can
    // itself cross that border: 9.999999999999999e14 has 16 digits, rounds up and comes out as
    // 1E+15. A float is widened first, so 0.1f shows the digits of the nearest float and not
    // "0.1".
    const EncodeCase cases[] = {
        {Variant::Table{{"a", 1}, {"b", "x"}}, R"({"a":1, "b":"x"})"},
        {Variant::Table{{"name", "cup"}, {"count", 3}, {"tags", Variant::List{"a", "b"}}},
         R"({"name":"cup", "count":3, "tags":["a", "b"]})"},
        {Variant::Table{{"z", nullptr}, {"a", Variant::List{true, false, Variant::Table{}}}},
         R"({"z":null, "a":[true, false, {}]})"},
        {Variant::Table{}, "{}"},
        {Variant::List{}, "[]"},
        {Variant(), "null"},
        {Variant(42), "42"},
        {Variant(-7), "-7"},
        {Variant(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
        {Variant(std::int64_t{999'999'999'999'999}), "999999999999999"},
        {Variant(std::int64_t{1'000'000'000'000'000}), "1E+15"},
        {Variant(std::int64_t{1'234'567'890'123'456'789}), "1.23456789012346E+18"},
        {Variant(std::numeric_limits<std::int64_t>::min()), "-9.22337203685478E+18"},
        {Variant(0.1f), "0.100000001490116"},
        {Variant(0.5), "0.5"},
        {Variant(-0.25f), "-0.25"},
        {Variant(100.0), "100"},
        {Variant(123456.789), "123456.789"},
        {Variant(1.0 / 3.0), "0.333333333333333"},
        {Variant(2.0 / 3.0), "0.666666666666667"},
        {Variant(0.0001), "0.0001"},
        {Variant(0.00001), "1E-05"},
        {Variant(1e-7), "1E-07"},
        {Variant(1e20), "1E+20"},
        {Variant(1.5e300), "1.5E+300"},
        {Variant(123456789012345.6), "123456789012346"},
        {Variant(9.999999999999999e14), "1E+15"},
        {Variant(std::numeric_limits<double>::denorm_min()), "4.94065645841247E-324"},
        {Variant(std::nan("")), "NaN"},
        {Variant(std::numeric_limits<double>::infinity()), "Infinity"},
        {Variant(-std::numeric_limits<float>::infinity()), "-Infinity"},
        {Variant("a/b"), R"("a/b")"},
        {Variant("tab\there"), R"("tab\there")"},
        {Variant("\b\f\n\r\"\\"), R"("\b\f\n\r\"\\")"},
        {Variant(std::string("\x01\x1f\x7f", 3)), R"("\u0001\u001f\u007f")"},
        {Variant(std::string("\0", 1)), R"("\u0000")"},
        {Variant("caf\xC3\xA9"), R"("caf\u00e9")"},
        {Variant("\xE2\x82\xAC"), R"("\u20ac")"},
        {Variant("\xF0\x9F\x98\x80"), R"("\ud83d\ude00")"},
        // Bytes that are not UTF-8 (a stray continuation, an encoded surrogate, a cut sequence).
        {Variant("a\x80z\xED\xA0\x80\xE2\x82"), R"("a\ufffdz\ufffd\ufffd\ufffd\ufffd\ufffd")"},
    };
    for (const EncodeCase& c : cases)
        EXPECT_EQ(Encode(c.value), c.text);
}

// The general 15-digit format is what the C library's %.15G gives in the C locale, which makes it
// an independent check of rounding, notation switch and exponent form over many doubles.
TEST(JsonSerializer, NumbersMatchTheGeneralFifteenDigitFormat)
{
    std::mt19937_64 random(5);
    for (int i = 0; i < 100'000; ++i)
    {
        // Three sources in turn: raw 64-bit patterns reach every exponent, widened floats have
        // long binary tails, and integers below 10^8 divided by up to 10^11 look like numbers
        // typed by people.
        double value = 0;
        if (i % 3 == 0)
        {
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
        }
        else if (i % 3 == 1)
        {
            const auto bits = static_cast<std::uint32_t>(random());
            float single = 0;
            std::memcpy(&single, &bits, sizeof single);
            value = single;
        }
        else
        {
            value = static_cast<double>(random() % 100'000'000) /
                    std::pow(10.0, static_cast<double>(random() % 12));
        }
        // The C library spells infinity and NaN differently from this writer, so they cannot be
        // compared here.
        if (!std::isfinite(value)) continue;
        // The longest texts look like -1.23456789012346E-308, which is 22 characters, so nothing
        // is cut off.
        char expected[40];
        std::snprintf(expected, sizeof expected, "%.15G", value);
        // Hexfloat prints the exact value, which the 15-digit text cannot show.
        ASSERT_EQ(Encode(Variant(value)), expected) << std::hexfloat << value;
    }
}

TEST(JsonSerializer, PrettyTexts)
{
    // Inserted as b, a but printed as a, b: the pretty form sorts keys, where the compact form
    // keeps their insertion order. Each level indents by three spaces.
    const Variant nested = Variant::Table{{"b", 1}, {"a", Variant::Table{{"c", Variant::List{1, 2}}}}};
    EXPECT_EQ(Encode(nested, true), "{\n"
                                    "   \"a\": {\n"
                                    "      \"c\": [1, 2]\n"
                                    "   },\n"
                                    "   \"b\": 1\n"
                                    "}");
    EXPECT_EQ(Encode(Variant::Table{}, true), "{\n\n}");
    // Arrays stay compact in the pretty form, with their objects; empty nested tables indent.
    const Variant mixed = Variant::Table{{"list", Variant::List{Variant::Table{{"y", 1}, {"x", 2}}}},
                                         {"empty", Variant::Table{}},
                                         {"Zeta", "z"}};
    // Keys sort by character code, so "Zeta" comes before "empty". The object inside the array is
    // written compactly and therefore keeps its own order, y before x.
    EXPECT_EQ(Encode(mixed, true), "{\n"
                                   "   \"Zeta\": \"z\",\n"
                                   "   \"empty\": {\n\n   },\n"
                                   "   \"list\": [{\"y\":1, \"x\":2}]\n"
                                   "}");
    EXPECT_EQ(Encode(Variant::List{Variant::Table{{"k", 1}}}, true), R"([{"k":1}])");
}

// The spelling decides the type, not the value alone. A dot or an exponent gives a float, or a
// double when the number is outside the float range in either direction. Otherwise the length
// counts too: "0000000005" is a 32-bit 5, while "000000000005" is a 64-bit one. "-2147483648" also
// reads as 64-bit although it would fit in 32, so code that checks types has to accept both
// widths.
TEST(JsonSerializer, NumbersAreTypedByTheirText)
{
    const EncodeCase cases[] = {
        {Variant(2147483647), "2147483647"},
        {Variant(std::int64_t{2147483648}), "2147483648"},
        {Variant(-2147483647), "-2147483647"},
        {Variant(std::int64_t{-2147483648}), "-2147483648"},
        {Variant(std::int64_t{9999999999}), "9999999999"},
        {Variant(5), "0000000005"},
        {Variant(std::int64_t{5}), "000000000005"},
        {Variant(std::int64_t{123456789012}), "123456789012"},
        {Variant(std::numeric_limits<std::int64_t>::max()), "9223372036854775807"},
        {Variant(999999999), "999999999"},
        {Variant(0), "-0"},
        {Variant(7), "007"},
        {Variant(1.5f), "1.5"},
        {Variant(0.1f), "0.100000001490116"},
        {Variant(-0.5f), "-.5"},
        {Variant(2.0f), "2."},
        {Variant(1e20f), "1E+20"},
        {Variant(1e5f), "1e5"},
        {Variant(1e-7f), "1E-07"},
        {Variant(2.5e-3f), "2.5e-3"},
        {Variant(1.23456789012346e18f), "1.23456789012346E+18"},
        // Past the float range only a double can have written it, so it stays one.
        {Variant(1.5e300), "1.5E+300"},
        {Variant(1e-300), "1E-300"},
    };
    for (const EncodeCase& c : cases)
    {
        const Variant value = Decode(c.text);
        // Types are compared separately, so the test does not depend on how equality treats
        // numbers of different types.
        EXPECT_EQ(value.GetType(), c.value.GetType()) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

// The writer spells numbers that are not finite, but no such text reads as a value, wherever it
// stands: a settings file or a save holding one fails whole instead of carrying it in.
TEST(JsonSerializer, NumbersThatAreNotFiniteAreRefused)
{
    // "1e400" and "-1.5e999" are well-formed, but too large for a double. They must fail and not
    // turn into infinity.
    const char* const texts[] = {
        "NaN",
        "Infinity",
        "-Infinity",
        "-NaN",
        "nan",
        "inf",
        "-inf",
        "1e400",
        "-1.5e999",
        "[1, NaN]",
        "[Infinity, -Infinity]",
        R"({"speed":Infinity})",
        R"({"a":1, "b":{"c":[2, -Infinity]}})",
    };
    for (const char* text : texts)
    {
        // Starts as true, so the decoder has to clear it for the check to pass.
        bool success = true;
        const Variant value = JsonSerializer::JsonDecode(text, success);
        EXPECT_FALSE(success) << text;
        // Callers may use the returned value without looking at the flag. It must therefore be
        // neither a non-finite number nor a container that was only partly filled.
        EXPECT_FALSE(value.IsFloat() && !std::isfinite(value.AsFloat())) << text;
        EXPECT_FALSE(value.IsDouble() && !std::isfinite(value.AsDouble())) << text;
        EXPECT_FALSE(value.IsList() || value.IsTable()) << text;
    }
    // What the writer gives for such a value does not come back either.
    for (const double number :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
    {
        // The writer accepts this list without an error, so a value that is not finite is lost
        // only when its text is read back.
        const std::string text = Encode(Variant(Variant::List{Variant(1), Variant(number)}));
        Decode(text, false);
    }
}

TEST(JsonSerializer, ReadsStringsLiteralsAndLenientCommas)
{
    // Commas count as optional filler, so missing, doubled, leading and trailing ones all pass. An
    // unknown escape vanishes together with its letter: "a\qb" gives "ab". Raw control characters
    // are allowed inside strings. Text after a complete top-level value is ignored, so "12abc"
    // reads as 12; inside an array, by contrast, stray text is an error.
    const EncodeCase cases[] = {
        {Variant("\xC3\xA9"), R"("\u00e9")"},
        {Variant("\xC3\xA9"), R"("\u00E9")"},
        {Variant("\xF0\x9F\x98\x80"), R"("\ud83d\ude00")"},
        {Variant("ab"), R"("a\qb")"},
        {Variant("/\"\\\b\f\n\r\t"), R"("\/\"\\\b\f\n\r\t")"},
        {Variant(std::string("\0", 1)), R"("\u0000")"},
        {Variant("raw\xC3\xA9\x01"), "\"raw\xC3\xA9\x01\""},
        {Variant(true), "  true"},
        {Variant(false), "\t\r\nfalse"},
        {Variant(), "null"},
        {Variant(12), "12abc"},
        {Variant(Variant::List{1, 2, 3}), "[1 2,,3,]"},
        {Variant(Variant::List{}), "[,]"},
        {Variant(Variant::Table{{"a", 1}}), R"({,"a":1,})"},
        {Variant(Variant::Table{{"a", 1}, {"b", 2}}), R"({"a":1 "b":2})"},
        {Variant(Variant::Table{{"k", Variant::List{Variant::Table{}, Variant::List{}}}}),
         R"({ "k" : [ {} , [ ] ] })"},
    };
    for (const EncodeCase& c : cases)
        EXPECT_EQ(Decode(c.text), c.value) << c.text;

    // A repeated name keeps the last value at the place of the first.
    EXPECT_EQ(Encode(Decode(R"({"a":1, "b":2, "a":[3]})")), R"({"a":[3], "b":2})");
}

TEST(JsonSerializer, FailuresAnswerWhatTheParseProduced)
{
    // Broken structure, strings and literals give null, and one bad element fails the whole
    // container. A malformed number at the top level gives zero of the type its text had selected:
    // "1234567890-" a 32-bit 0, "12345678901-" a 64-bit one, "1.2.3" a float. 9223372036854775808
    // is one past the 64-bit maximum and counts as malformed too. Half a surrogate pair is an
    // error, unlike an unknown escape, which is only dropped.
    const EncodeCase cases[] = {
        {Variant(), ""},
        {Variant(), "   "},
        {Variant(), "tru"},
        {Variant(), "nul"},
        {Variant(), "[1, 2"},
        {Variant(), "[1, 2 x]"},
        {Variant(), R"({"a":1)"},
        {Variant(), R"({"a" 1})"},
        {Variant(), "{a:1}"},
        {Variant(), R"({x":1})"},
        {Variant(), R"({1:2})"},
        {Variant(), R"({"a":})"},
        {Variant(), "]"},
        {Variant(), ":"},
        {Variant(), "+1"},
        {Variant(), ".5"},
        {Variant(), R"("open)"},
        {Variant(), R"("ends in \)"},
        {Variant(), R"("\u12")"},
        {Variant(), R"("\u12G4")"},
        {Variant(), R"("\ud83d")"},
        {Variant(), R"("\ud83dx")"},
        {Variant(), R"("\ud83d\u0041")"},
        {Variant(), R"("\ude00")"},
        {Variant(), R"(["ok", "\ud83d"])"},
        {Variant(), "[1e400]"},
        {Variant(0), "1-2"},
        {Variant(0), "-"},
        {Variant(0), "1234567890-"},
        {Variant(std::int64_t{0}), "12345678901-"},
        {Variant(std::int64_t{0}), "9223372036854775808"},
        {Variant(0.0f), "1.2.3"},
        {Variant(0.0f), "1e5e5"},
        {Variant(0.0f), "1e"},
    };
    for (const EncodeCase& c : cases)
    {
        const Variant value = Decode(c.text, false);
        EXPECT_EQ(value.GetType(), c.value.GetType()) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        // The overload without a flag returns the same value, so its callers cannot tell a failure
        // from a genuine null or 0.
        EXPECT_EQ(JsonSerializer::JsonDecode(c.text), c.value) << c.text;
    }
}

TEST(JsonSerializer, DepthIsBoundedForReadingAndWriting)
{
    // Exactly MAX_DEPTH arrays inside one another, the deepest nesting that both directions must
    // still accept.
    const std::string deepest =
        std::string(JsonSerializer::MAX_DEPTH, '[') + std::string(JsonSerializer::MAX_DEPTH, ']');
    const Variant value = Decode(deepest);
    ASSERT_TRUE(value.IsList());
    EXPECT_EQ(JsonSerializer::JsonEncode(value, false), deepest);

    const std::string tooDeep = "[" + deepest + "]";
    EXPECT_TRUE(Decode(tooDeep, false).IsNull());
    // Built in memory, so the reader's limit never saw it. The writer has to count depth itself
    // and answers nullopt, not a truncated text.
    Variant wrapped = Variant::List{value};
    EXPECT_EQ(JsonSerializer::JsonEncode(wrapped, false), std::nullopt);
    EXPECT_EQ(JsonSerializer::JsonEncode(Variant::Table{{"k", wrapped}}, true), std::nullopt);

    // Hostile nesting far past the limit fails without exhausting the stack.
    EXPECT_TRUE(Decode(std::string(100'000, '['), false).IsNull());
    // The same hostile nesting through objects, in case they are read along a different path from
    // arrays.
    std::string objects;
    for (int i = 0; i < 100'000; ++i)
        objects += R"({"a":)";
    EXPECT_TRUE(Decode(objects, false).IsNull());
}

TEST(JsonSerializer, BinaryAndOversizedInputFailCleanly)
{
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round)
    {
        std::string bytes(1 + random() % 64, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        // The first byte cycles through the eight characters that begin an array, an object, a
        // string, a number or a literal. Purely random bytes would mostly be rejected at once and
        // seldom get into those parsers.
        bytes[0] = "[{\"-0tfn"[round % 8];
        bool success = true;
        JsonSerializer::JsonDecode(bytes, success); // must simply return
    }
    bool success = true;
    EXPECT_TRUE(
        JsonSerializer::JsonDecode(std::string(JsonSerializer::MAX_INPUT_SIZE + 1, ' '), success).IsNull());
    EXPECT_FALSE(success);
}

TEST(JsonSerializer, ByteInputIsReadAsAscii)
{
    // 0xC3 0xA9 is one character in UTF-8, but the byte overload treats each byte on its own and
    // turns those above 0x7F into "?", hence two of them. Text that is not ASCII has to go through
    // the string overload to survive.
    const std::uint8_t bytes[] = {'{', '"', 'k', '"', ':', '"', 0xC3, 0xA9, '"', '}'};
    EXPECT_EQ(JsonSerializer::JsonDecode(std::span<const std::uint8_t>(bytes)),
              (Variant::Table{{"k", "??"}}));
}

TEST(JsonSerializer, WrittenValuesReadBack)
{
    // The values are picked so that their types survive as well. The 64-bit integers are ones the
    // reader gives back as 64-bit and that stay below 1E+15; the doubles lie outside the float
    // range, as any other double would come back as a float.
    const Variant document = Variant::Table{
        {"version", "1.9.1.1120"},
        {"counts",
         Variant::List{0, -1, 2147483647, std::int64_t{-2147483648}, std::int64_t{123456789012345}}},
        {"floats", Variant::List{0.1f, -2.5f, 1e20f, 3e-9f, std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::denorm_min()}},
        {"doubles", Variant::List{1e300, -2.5e-300}},
        {"text",
         "quote \" slash / back \\ tab \t nul " + std::string("\0", 1) + " \xC3\xA9 \xF0\x9F\x98\x80"},
        {"nested", Variant::Table{{"empty", Variant::Table{}},
                                  {"list", Variant::List{Variant::List{}, nullptr, true}}}},
    };
    for (bool pretty : {false, true})
    {
        const std::string text = Encode(document, pretty);
        // The pretty text has its keys sorted, so this comparison also relies on table equality
        // ignoring their order.
        EXPECT_EQ(Decode(text), document) << text;
    }

    // Every float survives the 15-digit text, whatever its magnitude (integral ones below 1E+15
    // come back as integers, since their text has neither "." nor exponent).
    std::mt19937 random(11);
    std::vector<float> floats;
    // Patterns that decode to NaN or infinity are dropped, so the loop counts accepted floats and
    // not attempts.
    while (floats.size() < 5000)
    {
        const std::uint32_t bits = random();
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) floats.push_back(value);
    }
    Variant::List written(floats.begin(), floats.end());
    const Variant read = Decode(Encode(Variant(written)));
    // Fatal on a mismatch, because the loop below indexes the list that was read.
    ASSERT_EQ(read.Size(), floats.size());
    for (std::size_t i = 0; i < floats.size(); ++i)
    {
        EXPECT_EQ(read[i].AsFloat(), floats[i]) << Encode(Variant(floats[i]));
        // 100.0f is written as "100" and comes back as an integer, while 1e20f is written as
        // "1E+20" and stays a float. AsFloat above has to give the same number for both.
        const bool plainInteger = floats[i] == std::trunc(floats[i]) && std::abs(floats[i]) < 1e15f;
        EXPECT_EQ(read[i].IsFloat(), !plainInteger) << Encode(Variant(floats[i]));
    }
}

TEST(JsonSerializer, LocaleDoesNotChangeNumbers)
{
    // A C++ locale with German punctuation always; the C library's German locale where installed.
    struct GermanPunctuation : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // Groups of three digits. If the writer used this locale, 1234567.25 would come out as
        // 1.234.567,25, which is no longer a JSON number.
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale takes ownership of the facet, so nothing here deletes it.
    const std::locale previousGlobal =
        std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
    // Copied into a string because a later setlocale call may overwrite the buffer it points to.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // The name differs between systems, so the first one that works is used. If none is installed,
    // setlocale changes nothing and the test goes on with the C++ locale alone.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (std::setlocale(LC_ALL, name)) break;

    const std::string text = Encode(Variant::List{0.5f, 1234567.25, 1e20, -3});
    const Variant back = Decode("[0.5, 1234567.25, 1E+20]");

    // Both locales apply to the whole process, so they are put back before the results are checked
    // and before any other test runs.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previousGlobal);
    EXPECT_EQ(text, "[0.5, 1234567.25, 1E+20, -3]");
    // 1234567.25 was written from a double but is expected as a float, since its text fits the
    // float range. It needs 23 bits, so the float holds it exactly.
    EXPECT_EQ(back, (Variant::List{0.5f, 1234567.25f, 1e20f}));
}

TEST(JsonSerializer, FloatsAreWrittenAsTheDoublesTheyWidenTo)
{
    // Floats have a short way to their 15 digits; it must give the doubles' text, halfway cases
    // (2001 / 2^17 ends in a 5 at the 16th digit) and roundings up to a power of ten included.
    std::vector<float> floats = {2001.0f / 131072.0f, 0.1f,      -0.3f,      1e-5f,
                                 9.99999e-6f,         99999.99f, 0.0999999f, 999999999999999.9f,
                                 123456.7f,           -1.5e-5f};
    std::mt19937 random(7);
    std::uint32_t low = 0, high = 0;
    const float lowFloat = 1e-6f, highFloat = 1e16f;
    std::memcpy(&low, &lowFloat, sizeof low);
    std::memcpy(&high, &highFloat, sizeof high);
    // Bit patterns of positive floats sort in the same order as their values, so a uniform draw
    // between the two patterns spreads evenly over the magnitudes. A uniform draw over the values
    // would almost never give a small number. The range from 1e-6 to 1e16 covers both places where
    // the notation changes.
    std::uniform_int_distribution<std::uint32_t> bits(low, high);
    for (int i = 0; i < 100000; ++i)
    {
        const std::uint32_t pattern = bits(random);
        float value = 0.0f;
        std::memcpy(&value, &pattern, sizeof value);
        floats.push_back(i % 2 == 0 ? value : -value);
    }
    // Counts every mismatch but prints only the first five, so a systematic error does not flood
    // the log with 100000 lines.
    int mismatches = 0;
    for (const float value : floats)
        if (Encode(Variant(value)) != Encode(Variant(static_cast<double>(value))) && ++mismatches <= 5)
            ADD_FAILURE() << Encode(Variant(value)) << " for the double "
                          << Encode(Variant(static_cast<double>(value)));
    EXPECT_EQ(mismatches, 0);
}

// Containers side by side at one depth grow and shrink from one to the next, past the size
// where a table starts to index its keys, with repeated names among them.
TEST(JsonSerializer, SiblingsOfEveryShapeReadWhole)
{
    std::mt19937 random(5);
    // A lambda cannot name itself, so it receives itself as the first argument to recurse. Below
    // depth 3 about one element in three is another container, which keeps the tree finite. Sizes
    // reach 39 at the outer level and 19 further in, and may be 0.
    const auto make = [&random](auto& self, int depth) -> Variant
    {
        const std::size_t size = random() % (depth == 0 ? 40 : 20);
        if (random() % 2 == 0)
        {
            Variant list = Variant::MakeList();
            for (std::size_t i = 0; i < size; ++i)
                list.PushBack(depth < 3 && random() % 3 == 0 ? self(self, depth + 1)
                                                             : Variant(static_cast<int>(i)));
            return list;
        }
        Variant table = Variant::MakeTable();
        for (std::size_t i = 0; i < size; ++i)
            table["k" + std::to_string(i)] =
                depth < 3 && random() % 3 == 0 ? self(self, depth + 1) : Variant("v" + std::to_string(i));
        return table;
    };
    Variant document = Variant::MakeList();
    for (int i = 0; i < 30; ++i)
        document.PushBack(make(make, 0));
    EXPECT_EQ(Decode(Encode(document)), document);

    std::string repeated = "[";
    // Large and small tables alternate, so anything left over from a bigger sibling would show up
    // in the next one. The trailing commas rely on the reader's leniency.
    for (int size : {12, 2, 30, 1, 9})
    {
        repeated += "{";
        for (int i = 0; i < size; ++i)
            repeated += "\"k" + std::to_string(i % 7) + "\":" + std::to_string(i) + ",";
        repeated += "},";
    }
    repeated += "]";
    const Variant read = Decode(repeated);
    ASSERT_EQ(read.Size(), 5u);
    // Only seven names exist, k0 to k6, so the sizes become 7, 2, 7, 1 and 7 once repeats have
    // merged.
    for (std::size_t i = 0; i < read.Size(); ++i)
        EXPECT_EQ(read[i].Size(), std::min<std::size_t>(std::vector<std::size_t>{12, 2, 30, 1, 9}[i], 7))
            << i;
    // In the table of 30 entries k3 is written at 3, 10, 17 and 24, and the last one wins. In the
    // table of 9, k1 is written at 1 and 8.
    EXPECT_EQ(read[2]["k3"], Variant(24));
    EXPECT_EQ(read[4]["k1"], Variant(8));
}
