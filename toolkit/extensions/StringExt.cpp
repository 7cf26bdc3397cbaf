/*
 * Parses hexadecimal colours and cuts a given text off either end of a string. Colour parsing
 * brings the input to one nine-character form, then reads it pair by pair. Both trims share one
 * comparison, which can ignore case, and remove at most one occurrence.
 */
#include "toolkit/extensions/StringExt.h"

#include "engine/core/Log.h"

#include <cctype>
#include <optional>

namespace DEZarudiza
{
namespace
{

// Builds the value digit by digit, so "1F" gives 1 * 16 + 15 = 31; a character that is no hex
// digit gives no value.
std::optional<int> HexPair(std::string_view pair)
{
    int value = 0;
    for (char c : pair)
    {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                      : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

bool SameText(std::string_view a, std::string_view b, StringExt::StringComparison compare)
{
    if (a.size() != b.size()) return false;
    if (compare == StringExt::StringComparison::Ordinal) return a == b;
    // Case is folded byte by byte with the C locale functions, so multi-byte characters are not
    // folded as a whole. The cast to unsigned char is required, as tolower is undefined for other
    // negative values.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

engine::Color StringExt::ColorFromHtml(std::string hexString)
{
    // A missing alpha becomes opaque: "#FF8000" turns into "#FF8000FF". Text of another short
    // length still misses nine characters and is turned down by the next check.
    if (hexString.size() < 9) hexString += "FF";
    if (hexString.size() != 9 || hexString[0] != '#') return engine::Color::white();
    float channels[4];
    for (int i = 0; i < 4; ++i)
    {
        // The pairs start at positions 1, 3, 5 and 7, after the '#'.
        const std::optional<int> value = HexPair(std::string_view(hexString).substr(1 + 2 * i, 2));
        if (!value)
        {
            engine::Log::Error("ColorFromHtml: '", hexString, "' is not a hex colour");
            return engine::Color::white();
        }
        channels[i] = static_cast<float>(*value) / 255.f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string StringExt::TrimStart(const std::string& s, std::string_view trim, StringComparison compare)
{
    // An empty trim matches and removes nothing.
    if (trim.size() <= s.size() && SameText(std::string_view(s).substr(0, trim.size()), trim, compare))
        return s.substr(trim.size());
    return s;
}

std::string StringExt::TrimEnd(const std::string& s, std::string_view trim, StringComparison compare)
{
    // The length check must come first, or the unsigned subtraction would wrap for a trim longer
    // than s.
    if (trim.size() <= s.size() &&
        SameText(std::string_view(s).substr(s.size() - trim.size()), trim, compare))
        return s.substr(0, s.size() - trim.size());
    return s;
}

} // namespace DEZarudiza
