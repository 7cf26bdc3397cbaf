#include "core/web/ContentDelivery.h"

#include "engine/core/Engine.h"

namespace VTCore
{
namespace
{
std::string& Stored()
{
    static std::string s_baseUrl = ContentDelivery::DEFAULT_BASE_URL;
    return s_baseUrl;
}

const bool s_resetRegistered = []
{
    engine::Engine::AddResetHook([] { Stored() = ContentDelivery::DEFAULT_BASE_URL; });
    return true;
}();
} // namespace

const std::string& ContentDelivery::BaseUrl()
{
    return Stored();
}

void ContentDelivery::SetBaseUrl(std::string baseUrl)
{
    if (baseUrl.empty()) baseUrl = DEFAULT_BASE_URL;
    if (baseUrl.back() != '/') baseUrl.push_back('/');
    Stored() = std::move(baseUrl);
}

} // namespace VTCore
