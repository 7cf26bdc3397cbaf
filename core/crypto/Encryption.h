#pragma once

#include <string>
#include <string_view>

namespace VTCore
{

class Encryption
{
public:
    // MD5 of the text's ASCII bytes (every character above 127 counts as "?"), as 32 upper-case
    // hexadecimal digits.
    static std::string CalculateMD5Hash(std::string_view input);
};

} // namespace VTCore
