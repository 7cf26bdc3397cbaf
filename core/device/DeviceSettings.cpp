#include "core/device/DeviceSettings.h"

#include "engine/core/Engine.h"
#include "platform/device/DeviceProfile.h"

namespace VTCore
{

engine::Event<const std::string&> DeviceSettings::RecievedCountryCodeNetwork;
engine::Event<const std::string&> DeviceSettings::RecievedCountryCode;
engine::Event<bool> DeviceSettings::IDFAReceived;

const std::array<const char*, 25> DeviceSettings::s_supportedLanguages = {
    "en",     "en-GB",   "ja-JP", "it", "it-IT", "pt",    "pt-BR", "ru-RU", "es",
    "es-ES",  "fr",      "fr-FR", "de", "de-DE", "ko-KR", "tr-TR", "ar",    "zh-chs",
    "zh-cht", "zh-Hant", "nl",    "an", "da",    "pl",    "sv"};

namespace
{
const bool s_resetRegistered = (engine::Engine::AddResetHook(&DeviceSettings::Reset), true);
} // namespace

std::vector<DeviceSettings::InstalledKeyboard> DeviceSettings::GetKeyboards()
{
    (void)s_resetRegistered;
    return {InstalledKeyboard{DEFAULT_LANGUAGE_CODE, DEFAULT_KEYBOARD_NAME}};
}

bool DeviceSettings::RunAdvertisingIdPlugin(AdvertisingIdCallback callback)
{
    if (!m_advertisingId.empty())
    {
        if (callback) callback(m_advertisingId, m_isTrackingAllowed);
        return true;
    }
    if (callback) advertisingIdCallback.push_back(std::move(callback));
    return false;
}

std::string DeviceSettings::GetLanguageCode()
{
    return DEFAULT_LANGUAGE_CODE;
}

void DeviceSettings::RequestProductLocale(const std::string&)
{
    SendRecievedCountryCodeEvent(DEFAULT_PRODUCT_COUNTRY);
}

void DeviceSettings::RequestStoragePermision(const std::string&, const std::string&, const std::string&) {}

void DeviceSettings::SetAdvertisingInfo(const std::string& id, bool isTrackingAllowed)
{
    m_advertisingId = id;
    m_isTrackingAllowed = isTrackingAllowed;
    if (advertisingIdCallback.empty()) return;
    // Cleared before the calls, so a caller that asks again inside its callback waits anew.
    auto waiting = std::move(advertisingIdCallback);
    advertisingIdCallback.clear();
    for (auto& callback : waiting)
        callback(id, isTrackingAllowed);
}

void DeviceSettings::SendRecievedCountryCodeEvent(const std::string& code)
{
    RecievedCountryCode.Raise(code);
}
void DeviceSettings::SendRecievedCountryCodeNetworkEvent(const std::string& code)
{
    RecievedCountryCodeNetwork.Raise(code);
}
void DeviceSettings::SendIDFAReceivedEvent(bool trackingEnabled)
{
    IDFAReceived.Raise(trackingEnabled);
}

std::string DeviceSettings::GetLanguageCodeFromSystemLanguage()
{
    using platform::SystemLanguage;
    switch (platform::DeviceProfile::Current().systemLanguage)
    {
    case SystemLanguage::Arabic:
        return "ar";
    case SystemLanguage::Danish:
        return "da";
    case SystemLanguage::Dutch:
        return "nl";
    case SystemLanguage::French:
        return "fr";
    case SystemLanguage::German:
        return "de";
    case SystemLanguage::Italian:
        return "it";
    case SystemLanguage::Japanese:
        return "ja";
    case SystemLanguage::Korean:
        return "ko";
    case SystemLanguage::Polish:
        return "pl";
    case SystemLanguage::Portuguese:
        return "pt_BR";
    case SystemLanguage::Russian:
        return "ru";
    case SystemLanguage::Spanish:
        return "es";
    case SystemLanguage::Swedish:
        return "sv";
    case SystemLanguage::Turkish:
        return "tr";
    case SystemLanguage::ChineseSimplified:
        return "zh_Hans";
    case SystemLanguage::ChineseTraditional:
        return "zh_Hant";
    default:
        return DEFAULT_LANGUAGE_CODE;
    }
}

void DeviceSettings::Reset()
{
    RecievedCountryCodeNetwork.Clear();
    RecievedCountryCode.Clear();
    IDFAReceived.Clear();
}

} // namespace VTCore
