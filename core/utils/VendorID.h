#pragma once

#include <functional>
#include <string>

namespace VTCore
{

// The per-install vendor id: made once (from the device's unique identifier where the platform
// has one, else at random) and kept in the save store under "vendor_id".
class VendorID
{
public:
    static constexpr const char* RANDOM_VENDOR_ID_PREFIX = "com.Tundrabit.TazzarollApp:";
    // What the platform answers when it has no unique identifier.
    static constexpr const char* NO_DEVICE_IDENTIFIER = "n/a";

    // The stored id (also an empty one); otherwise a new one, stored while the save store exists.
    static std::string get();
    // The prefix followed by the MD5 of the epoch milliseconds and a random number in [0, 1).
    static std::string GetRandomVendorID();

    using DeviceIdentifierSource = std::function<std::string()>;
    // The platform's device unique identifier; by default the engine's. Every new engine starts
    // with the default.
    static void SetDeviceIdentifierSource(DeviceIdentifierSource source);
};

} // namespace VTCore
