#pragma once

#include <string>
#include <string_view>

namespace Tazzaroll
{

// Letters and their case for the scripts the opponent names are written in: Latin (with the
// accented letters of Latin-1 and Latin Extended-A and B), Greek and Cyrillic have cases; the
// Chinese, Japanese and Korean scripts are letters without case and map to themselves.
class LetterCase
{
public:
    static bool IsLetter(char32_t c);
    static char32_t ToUpper(char32_t c);
    static char32_t ToLower(char32_t c);

    // UTF-8 text as code points and back; an invalid byte reads as U+FFFD.
    static std::u32string Decode(std::string_view text);
    static void Append(std::string& out, char32_t c);
};

} // namespace Tazzaroll
