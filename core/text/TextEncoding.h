#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VTCore
{

// UTF-8 helpers shared by the readers of text, JSON and compressed data.
class TextEncoding
{
public:
    // Appends a code point as UTF-8; surrogates and values past U+10FFFF become U+FFFD.
    static void AppendUtf8(std::string& out, std::uint32_t codePoint);

    // Length of the UTF-8 sequence at text[i] and its code point; 0 when the bytes there are not
    // well-formed UTF-8 (overlong forms, encoded surrogates, past U+10FFFF or cut short).
    static std::size_t DecodeUtf8(std::string_view text, std::size_t i, std::uint32_t& codePoint);

    // Reads bytes as text the way a text reader with encoding detection does: a UTF-8
    // byte-order mark is dropped, UTF-16 and UTF-32 (either byte order, by their marks)
    // become UTF-8, anything else is taken as UTF-8 already.
    static std::string DecodeBytes(std::string bytes);
};

} // namespace VTCore
