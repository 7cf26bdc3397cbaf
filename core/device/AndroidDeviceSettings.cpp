/*
 * Answers questions about the device by calling static methods of a Java class through the native
 * bridge. GetLocationClass creates the wrapper for that class on first need, and the language,
 * country, keyboard and storage calls share it. The keyboard list is kept after it has been built
 * once, whereas language and region are asked for again each time. The advertising id takes
 * another path: the base class is tried first, then a plug-in called on the UI thread.
 */
#include "core/device/AndroidDeviceSettings.h"

#include "platform/bridge/JavaClass.h"
#include "platform/device/DeviceProfile.h"
#include "platform/plugins/CorePlugins.h"

#include <algorithm>

namespace VTCore
{

// Both are defined here because the header only forward-declares JavaClass, and the unique_ptr
// member needs the complete type to destroy it.
AndroidDeviceSettings::AndroidDeviceSettings() = default;
AndroidDeviceSettings::~AndroidDeviceSettings() = default;

// The reference points into this object, so it must not be kept beyond the object's life.
const platform::JavaClass& AndroidDeviceSettings::GetLocationClass()
{
    if (!m_androidLocationCls)
        m_androidLocationCls = std::make_unique<platform::JavaClass>(platform::kDeviceLocationClass);
    return *m_androidLocationCls;
}

platform::JavaClass AndroidDeviceSettings::GetPermissionsClass() const
{
    return platform::JavaClass(platform::kDevicePermissionsClass);
}

std::vector<DeviceSettings::InstalledKeyboard> AndroidDeviceSettings::GetKeyboards()
{
    // An empty list counts as cached too. If a plug-in call throws midway, the cache stays unset
    // and the next call starts over.
    if (m_keyboards) return *m_keyboards;
    std::vector<InstalledKeyboard> keyboards;
    const int32_t count = GetLocationClass().CallStatic<int32_t>(GET_NUM_KEYBOARDS);
    for (int32_t i = 0; i < count; ++i)
    {
        std::string lang = GetLocationClass().CallStatic<std::string>(GET_KEYBOARD_LANGUAGE, {i});
        // Culture names use a dash, so "pt_BR" has to become "pt-BR" before the lookup; the dashed
        // form is also what the result stores.
        std::replace(lang.begin(), lang.end(), '_', '-');
        if (lang.empty()) continue;
        auto culture = platform::CultureInfo::Find(lang);
        if (!culture) continue;
        std::string displayName = culture->nativeName;
        // A regional culture is shown under its parent's name, so "pt-BR" takes the native name of
        // its parent culture. If the parent is unknown, the keyboard is left out.
        if (!culture->IsNeutral())
        {
            auto parent = platform::CultureInfo::Find(culture->parent);
            if (!parent) continue;
            displayName = parent->nativeName;
        }
        keyboards.push_back({lang, displayName});
    }
    m_keyboards = keyboards;
    return keyboards;
}

// The callback is moved into the base call and must not be used after it. True from the base ends
// the matter; otherwise the plug-in is called and the result is false.
bool AndroidDeviceSettings::RunAdvertisingIdPlugin(AdvertisingIdCallback callback)
{
    if (DeviceSettings::RunAdvertisingIdPlugin(std::move(callback))) return true;
    // The plug-in answers through the manager's _OnAdvertisingIDReceived message.
    platform::NativeObjectPtr plugin = platform::NativeBridge::As<platform::NativeObjectPtr>(
        platform::NativeBridge::CallStatic(platform::kAdvertisingIdClass, GET_INSTANCE));
    platform::NativeObjectPtr activity = platform::NativeBridge::CurrentActivity();
    // The lambda holds its own copies of both handles, so it can run after this method has
    // returned.
    platform::NativeBridge::RunOnUiThread(
        [plugin, activity] { platform::NativeBridge::Call(plugin, ADVERTISING_ID_METHOD, {activity}); });
    return false;
}

std::string AndroidDeviceSettings::LanguageCodeFromPlugin(const std::string& code)
{
    // Chinese is settled first because the script decides the id: "zh-Hant-TW" gives "zh_Hant",
    // and a code without "Hant", such as "zh-CN", gives "zh_Hans".
    if (code.find(CHINESE) != std::string::npos)
        return code.find(TRADITIONAL) != std::string::npos ? TRADITIONAL_CHINESE : SIMPLIFIED_CHINESE;
    const size_t dash = code.find('-');
    if (dash == std::string::npos) return code;
    const size_t next = code.find('-', dash + 1);
    // Keeps just the first two parts. In "sr-Latn-RS" the dashes are at 2 and 7, so four
    // characters from position 3 give "sr_Latn". A code without a dash was returned unchanged
    // above.
    const std::string second =
        code.substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1);
    return code.substr(0, dash) + "_" + second;
}

std::string AndroidDeviceSettings::GetLanguageCode()
{
    return LanguageCodeFromPlugin(GetLocationClass().CallStatic<std::string>(GET_LANGUAGE_CODE));
}

// The product id is ignored: the country sent is the one GetRegion returns, and it is sent within
// this call.
void AndroidDeviceSettings::RequestProductLocale(const std::string&)
{
    SendRecievedCountryCodeEvent(GetLocationClass().CallStatic<std::string>(GET_COUNTRY));
}

// The user's choice is not returned here; HasStoragePermission asks the plug-in for the current
// state.
void AndroidDeviceSettings::RequestStoragePermision(const std::string& title, const std::string& body,
                                                    const std::string& okay)
{
    GetLocationClass().CallStatic(REQUEST_STORAGE_PERMISSION, {title, body, okay});
}

bool AndroidDeviceSettings::HasStoragePermission()
{
    return GetLocationClass().CallStatic<bool>(CHECK_STORAGE_PERMISSION);
}

std::string AndroidDeviceSettings::GetRegion()
{
    return GetLocationClass().CallStatic<std::string>(GET_COUNTRY);
}

} // namespace VTCore
