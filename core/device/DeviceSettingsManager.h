#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/device/DeviceSettings.h"
#include "engine/scene/MessageReceiver.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace VTCore
{

// Owns the device-settings service and receives the device plug-ins' messages, which are
// addressed by name to its scene object OBJECT_NAME.
class DeviceSettingsManager : public BaseBehaviour, public engine::MessageReceiver
{
    ENGINE_COMPONENT(DeviceSettingsManager, "VTCore.DeviceSettingsManager")
public:
    static constexpr const char* OBJECT_NAME = "DeviceSettingsManager";
    static constexpr const char* MSG_ADVERTISING_ID_RECEIVED = "_OnAdvertisingIDReceived";
    static constexpr const char* MSG_PRODUCT_LOCALE_FETCHED = "_OnProductLocaleFetched";
    static constexpr const char* MSG_IDFA_RECEIVED = "_OnIDFAReceived";
    static constexpr char ADVERTISING_ID_SEPARATOR = '~';

    DeviceSettingsManager();
    // Takes another service, for platforms without the plug-ins.
    explicit DeviceSettingsManager(std::unique_ptr<DeviceSettings> settings);
    ~DeviceSettingsManager() override;

    DeviceSettings& Settings() const { return *m_settings; }

    // "id~flag", the flag a boolean word in any letter case (text after a further "~" is
    // ignored). Anything else is rejected: nothing is stored and waiting callers keep waiting.
    void OnAdvertisingIDReceived(const std::string& result);
    void OnProductLocaleFetched(const std::string& countryCode);
    void OnIDFAReceived(const std::string& status);

    // The id and flag of an advertising-id message; none for a rejected one.
    static std::optional<std::pair<std::string, bool>> ParseAdvertisingIdMessage(const std::string& result);

private:
    void RegisterMessages();

    std::unique_ptr<DeviceSettings> m_settings;
};

} // namespace VTCore
