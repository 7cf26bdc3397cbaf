#pragma once

#include "core/variant/Variant.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace VTCore::JsonCore
{

// How numbers other than plain integers are typed when read. Plain integers (a sign and digits)
// are typed alike: up to 9 characters a 32-bit integer, 10 or 11 a 32-bit integer when the
// magnitude fits, else a 64-bit integer.
enum class NumberTyping
{
    // A ".", "e" or "E" gives a 32-bit float (a double beyond the float range).
    FloatMarks,
    // A "." or lower-case "e" gives a 32-bit float (a double beyond the float range), an upper-case
    // "E" alone an integer when the value is whole and fits 64 bits, else a double; a sign may
    // also trail a decimal.
    BySpelling,
};

// What the codecs built on this core do differently. Everything else is shared: the lenient
// grammar (commas optional, trailing text ignored), the escapes, the compact layout with ", "
// between members and items, the 15-digit general form of numbers.
struct Policy
{
    // Containers nested deeper than this fail to read and to write.
    int maxDepth;
    // Longer texts fail to read; 0 for no limit.
    std::size_t maxInputSize;
    NumberTyping numbers;
    // A number that is not finite is written NaN, Infinity or -Infinity; otherwise it makes the
    // whole write fail. Reading refuses those texts either way.
    bool nonFiniteNumbers;
    // A negative zero is written "-0" rather than "0".
    bool negativeZeroSign;
    // A member name's first character is skipped whatever token it starts, not only a quote.
    bool memberNameAnyOpener;
    // The six characters after a high surrogate's escape are taken as the low one's escape
    // without checking its backslash and "u".
    bool lenientSurrogateEscape;
    // A string with a bad \u escape reads as the empty string (still a failure) instead of null.
    bool badEscapeGivesEmptyString;
};

// Initial capacity, in characters, of the writer's text.
inline constexpr std::size_t BUILDER_CAPACITY = 2000;

// The first JSON value in the text; trailing text is ignored. success is false when a step
// failed; value is then what the parse produced (null for a failed container).
Variant Decode(std::string_view json, const Policy& policy, bool& success);
// The JSON text, or no value when something inside cannot be written.
std::optional<std::string> Encode(const Variant& value, const Policy& policy, bool isPretty);
// The bytes as ASCII text: every byte above 127 becomes "?".
std::string AsciiText(std::span<const std::uint8_t> bytes);

} // namespace VTCore::JsonCore
