#pragma once

#include <string>

namespace VTCore
{

// The content-delivery base address that web resources and the bandwidth test file are
// fetched from. It always ends with "/".
class ContentDelivery
{
public:
    static constexpr const char* DEFAULT_BASE_URL = "https://content.tazzaroll.example/";

    static const std::string& BaseUrl();
    // Appends the missing "/"; an empty address restores the default.
    static void SetBaseUrl(std::string baseUrl);
};

} // namespace VTCore
