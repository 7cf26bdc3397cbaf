#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace DEZarudiza
{

class StringExt
{
public:
    enum class StringComparison
    {
        Ordinal,
        OrdinalIgnoreCase,
    };

    // "#RRGGBB" or "#RRGGBBAA"; any other text gives white, and a pair that is not hex digits
    // gives white with an error in the log.
    static engine::Color ColorFromHtml(std::string hexString);
    // s without one leading (trailing) trim, when it starts (ends) with it.
    static std::string TrimStart(const std::string& s, std::string_view trim,
                                 StringComparison compare = StringComparison::Ordinal);
    static std::string TrimEnd(const std::string& s, std::string_view trim,
                               StringComparison compare = StringComparison::Ordinal);
};

} // namespace DEZarudiza
