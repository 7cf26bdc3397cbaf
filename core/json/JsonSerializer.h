#pragma once

#include "core/variant/Variant.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace VTCore
{

// The framework's JSON reader and writer over Variant tables and lists. Its texts are a
// persisted format (save buckets, upload batches), so the writer's output is fixed to the byte:
// compact members joined by ", ", numbers in the 15-digit general form, \u escapes for
// everything outside printable ASCII. The reader is lenient about commas and types numbers by
// their text: a "." or an exponent gives a 32-bit float, other numbers a 32-bit integer unless
// they need 64 bits. Numbers are written and read in the invariant form whatever the locale.
class JsonSerializer
{
public:
    static constexpr int TOKEN_NONE = 0;
    static constexpr int TOKEN_CURLY_OPEN = 1;
    static constexpr int TOKEN_CURLY_CLOSE = 2;
    static constexpr int TOKEN_SQUARED_OPEN = 3;
    static constexpr int TOKEN_SQUARED_CLOSE = 4;
    static constexpr int TOKEN_COLON = 5;
    static constexpr int TOKEN_COMMA = 6;
    static constexpr int TOKEN_STRING = 7;
    static constexpr int TOKEN_NUMBER = 8;
    static constexpr int TOKEN_TRUE = 9;
    static constexpr int TOKEN_FALSE = 10;
    static constexpr int TOKEN_NULL = 11;
    static constexpr std::size_t BUILDER_CAPACITY = 2000;

    // Documents nested deeper, or longer than this, fail to read (and deeper values to write),
    // so hostile input costs bounded stack and memory.
    static constexpr int MAX_DEPTH = 1000;
    static constexpr std::size_t MAX_INPUT_SIZE = 64u * 1024u * 1024u;

    // The JSON text of value; compact unless isPretty. No value when the value is nested deeper
    // than MAX_DEPTH.
    static std::optional<std::string> JsonEncode(const Variant& value, bool isPretty = false);

    // The first JSON value in the text; trailing text is ignored. On failure the answer is what
    // the parse produced: null for a failed object, array, string or literal, zero for a number
    // that does not parse. Use the success overload where that matters.
    static Variant JsonDecode(std::string_view json);
    static Variant JsonDecode(std::string_view json, bool& success);
    // The bytes read as ASCII: every byte above 127 becomes "?".
    static Variant JsonDecode(std::span<const std::uint8_t> json);
};

} // namespace VTCore
