#pragma once

#include "engine/core/Event.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VTCore
{

// What the device tells about itself: advertising id and tracking, language, region,
// keyboards, storage permission. This base gives the fixed answers of a platform without
// the framework's plug-ins; AndroidDeviceSettings asks the plug-ins. Main thread only.
class DeviceSettings
{
public:
    struct InstalledKeyboard
    {
        std::string languageID;
        std::string languageDisplayName;
        friend bool operator==(const InstalledKeyboard&, const InstalledKeyboard&) = default;
    };

    using AdvertisingIdCallback = std::function<void(const std::string& id, bool isTrackingAllowed)>;

    static engine::Event<const std::string&> RecievedCountryCodeNetwork;
    static engine::Event<const std::string&> RecievedCountryCode;
    static engine::Event<bool> IDFAReceived;

    static const std::array<const char*, 25> s_supportedLanguages;

    static constexpr const char* DEFAULT_LANGUAGE_CODE = "en_GB";
    static constexpr const char* DEFAULT_KEYBOARD_NAME = "English";
    static constexpr const char* DEFAULT_PRODUCT_COUNTRY = "GB";

    DeviceSettings() = default;
    virtual ~DeviceSettings() = default;
    DeviceSettings(const DeviceSettings&) = delete;
    DeviceSettings& operator=(const DeviceSettings&) = delete;

    virtual std::vector<InstalledKeyboard> GetKeyboards();
    // True when answered at once (the id is known); otherwise the callback waits for the
    // next SetAdvertisingInfo together with every other waiting caller.
    virtual bool RunAdvertisingIdPlugin(AdvertisingIdCallback callback);
    virtual std::string GetLanguageCode();
    // Answers through RecievedCountryCode; the product id plays no part.
    virtual void RequestProductLocale(const std::string& productID);
    virtual void RequestCountryCodeFromNetwork() {}
    virtual void RequestStoragePermision(const std::string& title, const std::string& body,
                                         const std::string& okay);
    virtual void RequestIDFA() {}
    virtual void SetAdvertiserTrackingEnabled(bool /*enabled*/) {}
    virtual bool IsHardIDFAAvailable() { return false; }
    virtual bool IsSoftIDFAAvailable() { return false; }
    virtual bool HasStoragePermission() { return false; }
    virtual float OSVersionNumberAsFloat() { return 0.f; }
    virtual std::string ShortOSVersionNumber() { return ""; }
    virtual std::string GetRegion() { return ""; }
    virtual void HandleIDFAResponseReceived(const std::string& /*status*/) {}

    // Stores the answer and, when callers wait, answers each of them once.
    void SetAdvertisingInfo(const std::string& id, bool isTrackingAllowed);

    void SendRecievedCountryCodeEvent(const std::string& code);
    void SendRecievedCountryCodeNetworkEvent(const std::string& code);
    void SendIDFAReceivedEvent(bool trackingEnabled);

    // The engine's system language as a language code; anything unlisted is "en_GB".
    static std::string GetLanguageCodeFromSystemLanguage();

    const std::string& advertisingId() const { return m_advertisingId; }
    bool isTrackingAllowed() const { return m_isTrackingAllowed; }
    size_t waitingAdvertisingIdCallers() const { return advertisingIdCallback.size(); }

    // Drops every subscription of the static events.
    static void Reset();

protected:
    std::string m_advertisingId;
    bool m_isTrackingAllowed = false;
    // The callers waiting for the advertising id, answered together.
    std::vector<AdvertisingIdCallback> advertisingIdCallback;
    std::optional<std::vector<InstalledKeyboard>> m_keyboards;
};

} // namespace VTCore
