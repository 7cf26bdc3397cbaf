#include "core/geo/VTGeoNativeWrapper.h"

#include "engine/core/Log.h"

#include <cctype>
#include <cstdlib>

namespace VTCore::Native::Geo
{

VTGeoAndroidNative::VTGeoAndroidNative()
{
    try
    {
        geoAndroidLibrary = platform::NativeBridge::New(RECORDER_CLASS);
    }
    catch (const platform::NativeCallError& error)
    {
        engine::Log::Warning("Geo SDK unavailable: ", error.what());
    }
}

platform::NativeObjectPtr VTGeoAndroidNative::GetCurrentActivity()
{
    return platform::NativeBridge::CurrentActivity();
}

bool VTGeoAndroidNative::IsUuidForm(const std::string& key)
{
    if (key.size() != 36) return false;
    for (std::size_t i = 0; i < key.size(); ++i)
    {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? key[i] != '-' : !std::isxdigit(static_cast<unsigned char>(key[i]))) return false;
    }
    return true;
}

std::optional<std::string> VTGeoAndroidNative::ApiKey()
{
    const char* value = std::getenv(GEO_API_KEY_VARIABLE);
    if (!value || !IsUuidForm(value)) return std::nullopt;
    return std::string(value);
}

void VTGeoAndroidNative::Initialize()
{
    if (!geoAndroidLibrary) return;
    const auto key = ApiKey();
    if (!key)
    {
        engine::Log::Warning("Geo SDK not started: no API key configured in ", GEO_API_KEY_VARIABLE);
        return;
    }
    try
    {
        platform::NativeBridge::Call(geoAndroidLibrary, START_RECORDING, {GetCurrentActivity(), *key});
    }
    catch (const platform::NativeCallError& error)
    {
        engine::Log::Warning("Geo SDK did not start: ", error.what());
    }
}

VTGeoNativeWrapper::VTGeoNativeWrapper() : m_geoAndroidNative(std::make_unique<VTGeoAndroidNative>())
{
    m_geoAndroidNative->Initialize();
}

} // namespace VTCore::Native::Geo
