#include "core/device/DeviceSettingsManager.h"

#include "core/device/AndroidDeviceSettings.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace VTCore
{

DeviceSettingsManager::DeviceSettingsManager()
    : DeviceSettingsManager(std::make_unique<AndroidDeviceSettings>())
{
}

DeviceSettingsManager::DeviceSettingsManager(std::unique_ptr<DeviceSettings> settings)
    : m_settings(settings ? std::move(settings) : std::make_unique<AndroidDeviceSettings>())
{
    RegisterMessages();
}

DeviceSettingsManager::~DeviceSettingsManager() = default;

void DeviceSettingsManager::RegisterMessages()
{
    RegisterMessage(MSG_ADVERTISING_ID_RECEIVED,
                    [this](const std::string& p) { OnAdvertisingIDReceived(p); });
    RegisterMessage(MSG_PRODUCT_LOCALE_FETCHED, [this](const std::string& p) { OnProductLocaleFetched(p); });
    RegisterMessage(MSG_IDFA_RECEIVED, [this](const std::string& p) { OnIDFAReceived(p); });
}

std::optional<std::pair<std::string, bool>>
DeviceSettingsManager::ParseAdvertisingIdMessage(const std::string& result)
{
    const size_t separator = result.find(ADVERTISING_ID_SEPARATOR);
    if (separator == std::string::npos) return std::nullopt;
    const size_t end = result.find(ADVERTISING_ID_SEPARATOR, separator + 1);
    std::string flag =
        result.substr(separator + 1, end == std::string::npos ? std::string::npos : end - separator - 1);
    std::transform(flag.begin(), flag.end(), flag.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (flag != "true" && flag != "false") return std::nullopt;
    return std::make_pair(result.substr(0, separator), flag == "true");
}

void DeviceSettingsManager::OnAdvertisingIDReceived(const std::string& result)
{
    auto parsed = ParseAdvertisingIdMessage(result);
    if (!parsed)
    {
        engine::Log::Warning("DeviceSettingsManager: advertising id answer rejected");
        return;
    }
    m_settings->SetAdvertisingInfo(parsed->first, parsed->second);
}

void DeviceSettingsManager::OnProductLocaleFetched(const std::string& countryCode)
{
    m_settings->SendRecievedCountryCodeEvent(countryCode);
}

void DeviceSettingsManager::OnIDFAReceived(const std::string& status)
{
    m_settings->HandleIDFAResponseReceived(status);
}

} // namespace VTCore
