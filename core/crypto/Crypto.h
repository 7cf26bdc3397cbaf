#pragma once

#include <string>
#include <string_view>

namespace VTCore
{

class Crypto
{
public:
    // HMAC-SHA256 of requestData's ASCII bytes under authCreationKey's ASCII bytes (characters
    // above 127 count as "?"), as padded standard Base64: always 44 characters.
    static std::string GetHMAC(std::string_view authCreationKey, std::string_view requestData);
};

} // namespace VTCore
