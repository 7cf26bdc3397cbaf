#pragma once

#include "core/variant/Variant.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace VTServer
{

// The backend client's JSON reader and writer over Variant tables and lists. It writes request
// bodies, the signed request data and the queue keys, and reads answers and the cache, so the
// written text is fixed to the byte: members and items joined by ", ", "key":value without
// blanks, numbers in the 15-digit general form, \u escapes for everything outside printable
// ASCII. The reader is lenient (commas optional, trailing text ignored) and types numbers by
// their spelling:
//   - with "." or a lower-case "e": a 32-bit float (a 64-bit double when the value is beyond the
//     float range);
//   - with an upper-case "E" alone, the exponent form the writer itself produces: an integer
//     when the value is whole and fits 64 bits (32 bits when its magnitude allows), else a
//     double;
//   - otherwise an integer: up to 9 characters 32 bits, 10 or 11 characters 32 bits when the
//     magnitude is at most 2147483647, else 64 bits.
// So an integer of up to 15 digits reads back as itself and the writer's exponent form keeps its
// kind (a whole value an integer); but a number the writer gives a "." reads back as the nearest
// 32-bit float, as the backend types such numbers: a double 0.09, read from "9E-2", is written
// "0.09" and reads back as the float 0.09f.
// Numbers are read and written in the invariant form whatever the process locale.
class JSON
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
    // Initial capacity, in characters, of the writer's text.
    static constexpr std::size_t BUILDER_CAPACITY = 2000;
    // Containers nested deeper than this fail to read or write, so a hostile answer costs
    // bounded stack.
    static constexpr int MAX_DEPTH = 512;

    // The value read from the start of the text; text after it is ignored. Never throws: a
    // failed object, array or unterminated string gives null, a failed number 0, a bad \u
    // escape the empty string. The success overload also says whether every step succeeded.
    static VTCore::Variant JsonDecode(std::string_view json);
    static VTCore::Variant JsonDecode(std::string_view json, bool& success);
    // The bytes read as ASCII (every byte above 127 becomes "?"), then as text.
    static VTCore::Variant JsonDecode(std::span<const std::uint8_t> json);

    // The JSON text, or no value when something inside cannot be written (a number that is
    // not finite, or nesting deeper than MAX_DEPTH); nothing partial is returned.
    static std::optional<std::string> JsonEncode(const VTCore::Variant& json);
};

} // namespace VTServer
