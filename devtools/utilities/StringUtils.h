#pragma once

#include <string>
#include <string_view>

namespace Tundrabit
{

class StringUtils
{
public:
    // "myVariableName" -> "MY_VARIABLE_NAME": an underscore before an upper-case letter that
    // follows a lower-case one since the last break; white space is removed.
    static std::string ConvertToConstCase(std::string_view input);
};

} // namespace Tundrabit
