/*
 * Decodes UTF-8 into code points, classifies and changes the case of single code points, and
 * encodes them back, without using the locale. Case changes go from fixed offsets for whole blocks
 * to the PAIRS table and then to ranges of alternating case; a code point that matches nothing
 * comes back unchanged. Each conversion gives exactly one code point, so letters whose other case
 * needs several stay as they are.
 */
#include "game/leaderboard/LetterCase.h"

namespace Tazzaroll
{
namespace
{

// Ranges in which upper and lower case alternate, the upper one on the even (or odd) code point.
struct AlternatingRange
{
    char32_t first;
    char32_t last;
    bool upperIsEven;
};

// Both ends are inclusive and the ranges do not overlap, so the first match is the only one. In
// the first range 0x0100 is upper and 0x0101 lower; from 0x0139 on the odd code point is the upper
// one.
constexpr AlternatingRange ALTERNATING[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true}, {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
    {0x0179, 0x017E, false}, {0x01DE, 0x01EF, true}, {0x01F8, 0x021F, true},  {0x0222, 0x0233, true},
    {0x0460, 0x0481, true},  {0x048A, 0x04BF, true}, {0x04C1, 0x04CE, false}, {0x04D0, 0x052F, true},
};

// Pairs that follow no pattern.
struct Pair
{
    char32_t upper;
    char32_t lower;
};

constexpr Pair PAIRS[] = {
    {0x0178, 0x00FF}, {0x0386, 0x03AC}, {0x0388, 0x03AD}, {0x0389, 0x03AE}, {0x038A, 0x03AF},
    {0x038C, 0x03CC}, {0x038E, 0x03CD}, {0x038F, 0x03CE}, {0x04C0, 0x04CF},
};

const AlternatingRange* FindAlternating(char32_t c)
{
    for (const auto& range : ALTERNATING)
        if (c >= range.first && c <= range.last) return &range;
    return nullptr;
}

bool IsUpperInRange(const AlternatingRange& range, char32_t c)
{
    return ((c % 2) == 0) == range.upperIsEven;
}

} // namespace

// Scripts without case count as letters too, although ToUpper and ToLower leave them alone.
bool LetterCase::IsLetter(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
    if (c == 0x00AA || c == 0x00B5 || c == 0x00BA) return true;
    // The multiplication and division signs sit in the middle of the accented Latin letters.
    if (c >= 0x00C0 && c <= 0x024F) return c != 0x00D7 && c != 0x00F7;
    if (c == 0x0386 || (c >= 0x0388 && c <= 0x03FF))
        return c != 0x038B && c != 0x038D && c != 0x03A2 && c != 0x03F6;
    // 0x0482 to 0x0489 hold a sign and combining marks, not letters.
    if (c >= 0x0400 && c <= 0x052F) return c < 0x0482 || c > 0x0489;
    if (c >= 0x1100 && c <= 0x11FF) return true; // Hangul jamo
    if (c >= 0x3041 && c <= 0x3096) return true; // Hiragana
    if (c >= 0x309D && c <= 0x309F) return true;
    if (c >= 0x30A1 && c <= 0x30FA) return true; // Katakana
    if (c >= 0x30FC && c <= 0x30FF) return true;
    if (c >= 0x3400 && c <= 0x4DBF) return true; // Han
    if (c >= 0x4E00 && c <= 0x9FFF) return true;
    if (c >= 0xAC00 && c <= 0xD7A3) return true; // Hangul syllables
    if (c >= 0xF900 && c <= 0xFAFF) return true;
    return false;
}

// Not always reversible: dotless i becomes I, long s becomes S and final sigma becomes the common
// capital sigma, and ToLower turns these into the ordinary small letters.
char32_t LetterCase::ToUpper(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return c - 0x20;
    if (c == 0x0131) return U'I';
    if (c == 0x017F) return U'S';
    // Final sigma is left out because subtracting 0x20 would give 0x03A2, which is unassigned.
    if (c >= 0x03B1 && c <= 0x03CB && c != 0x03C2) return c - 0x20;
    if (c == 0x03C2) return 0x03A3;
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
    for (const auto& pair : PAIRS)
        if (pair.lower == c) return pair.upper;
    // The capital directly precedes its small letter: 0x0101 gives 0x0100. A code point that is
    // already upper case falls through.
    if (const AlternatingRange* range = FindAlternating(c); range && !IsUpperInRange(*range, c)) return c - 1;
    return c;
}

char32_t LetterCase::ToLower(char32_t c)
{
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return c + 0x20;
    if (c == 0x0130) return U'i';
    if (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) return c + 0x20;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
    for (const auto& pair : PAIRS)
        if (pair.upper == c) return pair.lower;
    if (const AlternatingRange* range = FindAlternating(c); range && IsUpperInRange(*range, c)) return c + 1;
    return c;
}

// Replaces malformed input with U+FFFD and moves on by one byte, so decoding picks up again at the
// next usable lead byte. The bytes E2 82 41 give two replacements and then A; the valid pair C3 A9
// gives (0x03 << 6) | 0x29 = 0xE9.
std::u32string LetterCase::Decode(std::string_view text)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size())
    {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and
        // pass as ASCII.
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80)
            c = lead;
        else if ((lead & 0xE0) == 0xC0)
            c = lead & 0x1F, extra = 1;
        else if ((lead & 0xF0) == 0xE0)
            c = lead & 0x0F, extra = 2;
        else if ((lead & 0xF8) == 0xF0)
            c = lead & 0x07, extra = 3;
        else
        {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool valid = true;
        for (int k = 1; valid && k <= extra; ++k)
        {
            // A sequence cut off by the end of the text counts as malformed and is not read past
            // the end.
            if (i + static_cast<std::size_t>(k) >= text.size())
                valid = false;
            else
            {
                const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
                if ((next & 0xC0) != 0x80)
                    valid = false;
                else
                    c = (c << 6) | (next & 0x3F);
            }
        }
        if (!valid)
        {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Adds to what out already holds. The lead byte carries the top bits and each following byte six
// more: 0x20AC becomes E2 82 AC.
void LetterCase::Append(std::string& out, char32_t c)
{
    if (c < 0x80)
        out.push_back(static_cast<char>(c));
    else if (c < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    else if (c < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace Tazzaroll
