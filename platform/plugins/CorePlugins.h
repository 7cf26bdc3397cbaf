#pragma once

namespace platform
{

// Java class names of the framework's own Android plug-ins.
inline constexpr const char* kBroadcastClass = "com.coreplugins.apploudspeaker.Broadcast";
inline constexpr const char* kDeviceLocationClass = "com.coreplugins.devicesettings.DeviceLocation";
inline constexpr const char* kDevicePermissionsClass = "com.coreplugins.devicesettings.DevicePermissions";
inline constexpr const char* kAdvertisingIdClass = "com.coreplugins.advertisingid.AdvertisingIdClientInfo";

// Registers the local stand-ins of the plug-ins with the native bridge. They answer from
// platform::DeviceProfile and reply by plug-in messages as the device would. Idempotent.
void RegisterCorePlugins();

} // namespace platform
