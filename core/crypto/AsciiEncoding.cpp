#include "core/crypto/AsciiEncoding.h"

namespace VTCore
{

namespace
{

// Length of the well-formed UTF-8 sequence at text[i] (lead byte above 127), or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF; // range of the second byte, which rules out overlongs and surrogates
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
        return 0;
    if (text.size() - i < length || byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

} // namespace

std::string AsciiEncoding::GetBytes(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size())
    {
        const char c = utf8[i];
        if (static_cast<unsigned char>(c) < 0x80)
        {
            bytes += c;
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(utf8, i);
        if (length == 0)
        {
            bytes += '?';
            ++i;
            continue;
        }
        bytes.append(length == 4 ? 2 : 1, '?'); // a surrogate pair is two characters
        i += length;
    }
    return bytes;
}

} // namespace VTCore
