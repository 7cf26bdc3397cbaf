#include "core/crypto/Crypto.h"

#include "core/crypto/AsciiEncoding.h"
#include "core/crypto/Base64.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace VTCore
{

std::string Crypto::GetHMAC(std::string_view authCreationKey, std::string_view requestData)
{
    const std::string key = AsciiEncoding::GetBytes(authCreationKey);
    const std::string message = AsciiEncoding::GetBytes(requestData);
    // A null key pointer would mean "reuse the previous key" to the HMAC layer; point at a byte.
    static const unsigned char emptyKey = 0;
    const void* keyData = key.empty() ? &emptyKey : static_cast<const void*>(key.data());
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &length))
        return {};
    return Base64::Encode(std::string_view(reinterpret_cast<const char*>(mac), length));
}

} // namespace VTCore
