#pragma once

#include "core/device/DeviceSettings.h"

#include <memory>

namespace platform
{
class JavaClass;
} // namespace platform

namespace VTCore
{

// The device answers of the framework's Android plug-ins, reached through the native bridge.
// A plug-in call that fails inside the bridge is not caught here: the caller sees it.
class AndroidDeviceSettings : public DeviceSettings
{
public:
    static constexpr const char* CHINESE = "zh";
    static constexpr const char* TRADITIONAL = "Hant";
    static constexpr const char* TRADITIONAL_CHINESE = "zh_Hant";
    static constexpr const char* SIMPLIFIED_CHINESE = "zh_Hans";

    // Plug-in methods.
    static constexpr const char* GET_LANGUAGE_CODE = "GetLanguageCode";
    static constexpr const char* GET_COUNTRY = "GetCountryBasedOnSimCardOrNetwork";
    static constexpr const char* GET_NUM_KEYBOARDS = "GetNumKeyboards";
    static constexpr const char* GET_KEYBOARD_LANGUAGE = "GetKeyboardLanguage";
    static constexpr const char* REQUEST_STORAGE_PERMISSION = "RequestWriteExternalStoragePermission";
    static constexpr const char* CHECK_STORAGE_PERMISSION = "CheckWriteExternalPermission";
    static constexpr const char* GET_INSTANCE = "getInstance";
    static constexpr const char* ADVERTISING_ID_METHOD = "methodName";

    AndroidDeviceSettings();
    ~AndroidDeviceSettings() override;

    // Cached after the first call; keyboard languages that name no known culture are skipped.
    std::vector<InstalledKeyboard> GetKeyboards() override;
    bool RunAdvertisingIdPlugin(AdvertisingIdCallback callback) override;
    std::string GetLanguageCode() override;
    void RequestProductLocale(const std::string& productID) override;
    void RequestStoragePermision(const std::string& title, const std::string& body,
                                 const std::string& okay) override;
    bool HasStoragePermission() override;
    // Asked anew on every call.
    std::string GetRegion() override;

    // The language code as the plug-in reports it ("pt-BR"), turned into a language id
    // ("pt_BR"); Chinese codes become "zh_Hant" or "zh_Hans".
    static std::string LanguageCodeFromPlugin(const std::string& code);

    const platform::JavaClass& GetLocationClass();
    platform::JavaClass GetPermissionsClass() const;

private:
    std::unique_ptr<platform::JavaClass> m_androidLocationCls;
};

} // namespace VTCore
