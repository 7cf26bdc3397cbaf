/*
 * Converts between bytes and Base64 text, leaving the block coding to OpenSSL and doing the strict
 * checks itself. Decode strips whitespace, validates length, padding and alphabet in that order,
 * and only then decodes and trims the padding bytes.
 */
#include "core/crypto/Base64.h"

#include <openssl/evp.h>

namespace VTCore
{

namespace
{

bool IsBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsSkipped(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::string Base64::Encode(std::string_view bytes)
{
    // Each started group of 3 bytes gives 4 characters: 5 bytes make (5 + 2) / 3 = 2 groups, so 8
    // characters.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) return text;
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!IsSkipped(c)) compact += c;
    if (compact.size() % 4 != 0) return std::nullopt;
    // Padding only at the very end, at most two characters of it.
    std::size_t padding = 0;
    while (padding < compact.size() && compact[compact.size() - 1 - padding] == '=')
        ++padding;
    if (padding > 2) return std::nullopt;
    // Checks all but the trailing padding, so an "=" in the middle, as in "A=BC", is refused here.
    for (std::size_t i = 0; i + padding < compact.size(); ++i)
        if (!IsBase64Char(compact[i])) return std::nullopt;
    if (compact.empty()) return std::string();

    // Sized for full groups: "QQ==" gives 3 bytes here, and removing its 2 padding bytes below
    // leaves 1.
    std::string bytes(compact.size() / 4 * 3, '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                        reinterpret_cast<const unsigned char*>(compact.data()),
                                        static_cast<int>(compact.size()));
    if (written < 0 || static_cast<std::size_t>(written) != bytes.size()) return std::nullopt;
    bytes.resize(bytes.size() - padding); // the block decoder counts padding as zero bytes
    return bytes;
}

} // namespace VTCore
