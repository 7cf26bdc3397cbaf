/*
 * Converts between code points, raw bytes and UTF-8. DecodeBytes picks a decoder by the leading
 * byte-order mark, and the UTF-16 and UTF-32 decoders read units with ReadUnit and write them
 * through AppendCodePoint. Bad input there turns into U+FFFD instead of stopping the conversion,
 * whereas DecodeUtf8 reports it by returning 0.
 */
#include "core/text/TextEncoding.h"

#include <string_view>

namespace VTCore
{
namespace
{

void AppendCodePoint(std::string& out, std::uint32_t codePoint)
{
    // Replacing invalid values here means the decoders can pass on lone surrogates and oversized
    // units unchecked.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
    if (codePoint < 0x80)
        out += static_cast<char>(codePoint);
    else if (codePoint < 0x800)
    {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else if (codePoint < 0x10000)
    {
        // The top 4 bits go in the lead byte and 6 bits in each of the two that follow: U+20AC
        // becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The caller must make sure that at + width lies within bytes, as nothing is checked here.
std::uint32_t ReadUnit(const std::string& bytes, std::size_t at, std::size_t width, bool bigEndian)
{
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < width; ++k)
    {
        // Visits the most significant byte first in either order: the bytes 41 00 read as little
        // endian give 0x0041.
        const std::size_t index = bigEndian ? at + k : at + width - 1 - k;
        value = (value << 8) | static_cast<unsigned char>(bytes[index]);
    }
    return value;
}

std::string FromUtf16(const std::string& bytes, std::size_t start, bool bigEndian)
{
    std::string text;
    text.reserve(bytes.size());
    std::size_t i = start;
    while (i + 2 <= bytes.size())
    {
        std::uint32_t unit = ReadUnit(bytes, i, 2, bigEndian);
        i += 2;
        // A high surrogate is joined only with a low one right after it. Otherwise the second unit
        // is not consumed and is read again on its own in the next round.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 2 <= bytes.size())
        {
            const std::uint32_t low = ReadUnit(bytes, i, 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF)
            {
                // Each half carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        AppendCodePoint(text, unit);
    }
    if (i < bytes.size()) AppendCodePoint(text, 0xFFFD); // an odd trailing byte
    return text;
}

std::string FromUtf32(const std::string& bytes, std::size_t start, bool bigEndian)
{
    std::string text;
    text.reserve(bytes.size());
    std::size_t i = start;
    for (; i + 4 <= bytes.size(); i += 4)
        AppendCodePoint(text, ReadUnit(bytes, i, 4, bigEndian));
    // One to three leftover bytes become a single U+FFFD.
    if (i < bytes.size()) AppendCodePoint(text, 0xFFFD);
    return text;
}

std::string DecodeWithMarks(std::string bytes)
{
    const auto startsWith = [&](std::string_view mark) { return std::string_view(bytes).starts_with(mark); };
    using namespace std::string_view_literals;
    if (startsWith("\xEF\xBB\xBF"sv)) return bytes.substr(3);
    // Must come before the UTF-16 test, since this mark begins with the UTF-16 little-endian mark
    // FF FE. The sv suffix keeps the zero bytes, which would otherwise end the literal early.
    if (startsWith("\xFF\xFE\x00\x00"sv)) return FromUtf32(bytes, 4, false);
    if (startsWith("\x00\x00\xFE\xFF"sv)) return FromUtf32(bytes, 4, true);
    if (startsWith("\xFF\xFE"sv)) return FromUtf16(bytes, 2, false);
    if (startsWith("\xFE\xFF"sv)) return FromUtf16(bytes, 2, true);
    return bytes;
}

} // namespace

void TextEncoding::AppendUtf8(std::string& out, std::uint32_t codePoint)
{
    AppendCodePoint(out, codePoint);
}

std::string TextEncoding::DecodeBytes(std::string bytes)
{
    return DecodeWithMarks(std::move(bytes));
}

// The index i must lie inside text. codePoint may already hold a partial value when 0 is returned,
// so use it only with a nonzero length.
std::size_t TextEncoding::DecodeUtf8(std::string_view text, std::size_t i, std::uint32_t& codePoint)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    // C0 and C1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    }
    else
    {
        return 0;
    }
    if (text.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k)
    {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800. The other tests
    // catch F4 90 80 80, which is 0x110000, and ED A0 80, which is the surrogate 0xD800.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

} // namespace VTCore
