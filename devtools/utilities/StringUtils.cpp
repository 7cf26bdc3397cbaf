/*
 * Builds an upper-case constant name in two passes: the first marks word breaks, the second drops
 * white space and raises the letters.
 */
#include "devtools/utilities/StringUtils.h"

#include <cctype>

namespace Tundrabit
{

std::string StringUtils::ConvertToConstCase(std::string_view input)
{
    std::string marked;
    marked.reserve(input.size() + input.size() / 2);
    bool lowerSinceBreak = false;
    for (std::size_t i = 0; i < input.size(); ++i)
    {
        // The cast matters because the cctype functions are undefined for negative char values
        // other than EOF.
        const auto c = static_cast<unsigned char>(input[i]);
        if (std::islower(c)) lowerSinceBreak = true;
        // A run of capitals gets one break: "myURLValue" becomes "MY_URLVALUE".
        if (i > 0 && std::isupper(c) && lowerSinceBreak)
        {
            marked += '_';
            lowerSinceBreak = false;
        }
        marked += static_cast<char>(c);
    }
    std::string result;
    result.reserve(marked.size());
    for (const char ch : marked)
    {
        const auto c = static_cast<unsigned char>(ch);
        if (!std::isspace(c)) result += static_cast<char>(std::toupper(c));
    }
    return result;
}

} // namespace Tundrabit
