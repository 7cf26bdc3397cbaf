/*
 * Implements native classes that the bridge finds by Java class name once RegisterCorePlugins has
 * run. Methods are matched by their name as a string, and an unmatched name goes on to the base
 * class. Device answers are read from DeviceProfile::Current() at the time of the call, so a
 * changed profile shows in the next one. The advertising id takes a longer way: a static call
 * hands out an object, and a call on that object answers by a bridge message instead of a return
 * value.
 */
#include "platform/plugins/CorePlugins.h"

#include "platform/bridge/NativeBridge.h"
#include "platform/device/DeviceProfile.h"

namespace platform
{
namespace
{
// Starts the lifecycle broadcasts; the messages themselves come from whoever plays the device.
class BroadcastPlugin final : public NativeClass
{
public:
    NativeValue CallStatic(const std::string& method, const NativeArgs& args) override
    {
        if (method == "Start") return {};
        return NativeClass::CallStatic(method, args);
    }
};

class DeviceLocationPlugin final : public NativeClass
{
public:
    NativeValue CallStatic(const std::string& method, const NativeArgs& args) override
    {
        const DeviceProfile& device = DeviceProfile::Current();
        if (method == "GetLanguageCode") return device.languageCode;
        if (method == "GetCountryBasedOnSimCardOrNetwork") return device.region;
        if (method == "GetNumKeyboards") return static_cast<int32_t>(device.keyboards.size());
        if (method == "GetKeyboardLanguage")
        {
            // A missing argument becomes -1, the same value given to As as its fallback, so it
            // ends in the range check below. With two keyboards, 0 and 1 are answered while -1 and
            // 2 throw.
            const int32_t index = args.empty() ? -1 : NativeBridge::As<int32_t>(args[0], -1);
            // Compared as signed numbers before the cast to size_t, which would turn -1 into a
            // huge index.
            if (index < 0 || index >= static_cast<int32_t>(device.keyboards.size()))
                throw NativeCallError("java.lang.IndexOutOfBoundsException: keyboard " +
                                      std::to_string(index));
            return device.keyboards[static_cast<size_t>(index)];
        }
        if (method == "CheckWriteExternalPermission") return device.storagePermission;
        // Returns an empty value and leaves the profile as it is, so CheckWriteExternalPermission
        // answers the same before and after.
        if (method == "RequestWriteExternalStoragePermission") return {};
        return NativeClass::CallStatic(method, args);
    }
};

// Overrides nothing, so its calls get the base class's behaviour; registering it still gives the
// class name an entry in the bridge.
class PermissionsPlugin final : public NativeClass
{
};

// Holds no data of its own, which lets one instance serve all callers of getInstance.
class AdvertisingIdClient final : public NativeObject
{
public:
    const std::string& ClassName() const override
    {
        // Static because the method returns a reference, which must outlive the call.
        static const std::string name = kAdvertisingIdClass;
        return name;
    }
    NativeValue Call(const std::string& method, const NativeArgs& args) override
    {
        if (method != "methodName") return NativeObject::Call(method, args);
        const DeviceProfile& device = DeviceProfile::Current();
        // With this flag off the call still returns normally but no message follows. Otherwise the
        // id and the tracking flag travel in one string: id "abc" with tracking allowed is sent as
        // "abc~true".
        if (device.answerAdvertisingId)
            NativeBridge::SendMessage("DeviceSettingsManager", "_OnAdvertisingIDReceived",
                                      device.advertisingId + "~" +
                                          (device.trackingAllowed ? "true" : "false"));
        return {};
    }
};

class AdvertisingIdPlugin final : public NativeClass
{
public:
    NativeValue CallStatic(const std::string& method, const NativeArgs& args) override
    {
        if (method == "getInstance")
        {
            static const auto instance = std::make_shared<AdvertisingIdClient>();
            return NativeObjectPtr(instance);
        }
        return NativeClass::CallStatic(method, args);
    }
};
} // namespace

void RegisterCorePlugins()
{
    NativeBridge::RegisterClass(kBroadcastClass, std::make_shared<BroadcastPlugin>());
    NativeBridge::RegisterClass(kDeviceLocationClass, std::make_shared<DeviceLocationPlugin>());
    NativeBridge::RegisterClass(kDevicePermissionsClass, std::make_shared<PermissionsPlugin>());
    NativeBridge::RegisterClass(kAdvertisingIdClass, std::make_shared<AdvertisingIdPlugin>());
}

} // namespace platform
