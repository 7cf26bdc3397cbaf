#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VTCore
{

// Standard Base64 (the "+" and "/" alphabet, "=" padding, no line breaks) over byte strings.
class Base64
{
public:
    static std::string Encode(std::string_view bytes);
    // The bytes of text; spaces, tabs and line breaks are skipped. No value when the text is not
    // Base64 (a character outside the alphabet, a length that is not a multiple of 4, misplaced
    // padding).
    static std::optional<std::string> Decode(std::string_view text);
};

} // namespace VTCore
