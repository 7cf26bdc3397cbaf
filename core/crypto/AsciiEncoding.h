#pragma once

#include <string>
#include <string_view>

namespace VTCore
{

// Text to ASCII bytes as the platform's ASCII encoder does it: every character above 127
// becomes "?". Counted in UTF-16 units, so a character outside the basic plane gives "??";
// a byte that is not valid UTF-8 gives one "?".
class AsciiEncoding
{
public:
    static std::string GetBytes(std::string_view utf8);
};

} // namespace VTCore
