/*
 * Turns text into an upper-case hexadecimal MD5 digest with OpenSSL's one-shot digest call, and
 * gives an empty string when that call fails.
 */
#include "core/crypto/Encryption.h"

#include "core/crypto/AsciiEncoding.h"

#include <openssl/evp.h>

namespace VTCore
{

std::string Encryption::CalculateMD5Hash(std::string_view input)
{
    const std::string bytes = AsciiEncoding::GetBytes(input);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    constexpr char hex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i)
    {
        // The high nibble goes first, so a byte of 0x3F becomes "3F".
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0xF];
    }
    return text;
}

} // namespace VTCore
