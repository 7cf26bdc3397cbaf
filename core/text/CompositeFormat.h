#pragma once

#include "engine/packages/formats/NumberFormat.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace VTCore
{

// Fills "{0}", "{1}" ... of a composite format with the arguments' texts; a placeholder
// without an argument is left as it stands. The engine's number formats do the work.
inline std::string CompositeFormat(std::string_view format, const std::vector<std::string>& args)
{
    return engine::NumberFormat::CompositeOf(format, args);
}

// Form encoding (letters, digits and "*-._" kept, a space as "+", every other byte as %XX),
// after which each "+" becomes "%20", so mail clients read spaces as spaces.
inline std::string EscapeURLForMail(std::string_view text)
{
    std::string out;
    for (const char ch : text)
    {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
            c == '-' || c == '.' || c == '_')
            out += ch;
        else if (c == ' ')
            out += "%20";
        else
        {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

} // namespace VTCore
