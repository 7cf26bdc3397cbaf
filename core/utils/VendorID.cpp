#include "core/utils/VendorID.h"

#include "core/crypto/Encryption.h"
#include "core/facade/CoreAccess.h"
#include "core/save/buckets/BucketDevice.h"
#include "core/time/TimeUtils.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineStatic.h"
#include "engine/math/Random.h"

#include <charconv>

namespace VTCore
{

namespace
{

// Not a text an id can be: it tells an absent id from a stored empty one.
constexpr const char* ABSENT = "\x1F";

VendorID::DeviceIdentifierSource& Source()
{
    static engine::EngineStatic<VendorID::DeviceIdentifierSource> source;
    return *source;
}

std::string DeviceIdentifier()
{
    const VendorID::DeviceIdentifierSource& source = Source();
    return source ? source() : engine::Application::deviceUniqueIdentifier();
}

} // namespace

void VendorID::SetDeviceIdentifierSource(DeviceIdentifierSource source)
{
    Source() = std::move(source);
}

std::string VendorID::get()
{
    Zirodadu::CoreAccess* core = Zirodadu::Core();
    if (core)
    {
        std::string stored = core->GetString(BucketDevice::VENDOR_ID, ABSENT);
        if (stored != ABSENT) return stored;
    }
    const std::string device = DeviceIdentifier();
    std::string id =
        device != NO_DEVICE_IDENTIFIER ? Encryption::CalculateMD5Hash(device) : GetRandomVendorID();
    if (core) core->SetString(BucketDevice::VENDOR_ID, id);
    return id;
}

std::string VendorID::GetRandomVendorID()
{
    constexpr int STEPS = 1 << 24;
    const float random = static_cast<float>(engine::Random::Range(0, STEPS)) / static_cast<float>(STEPS);
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, random).ptr;
    return RANDOM_VENDOR_ID_PREFIX +
           Encryption::CalculateMD5Hash(std::to_string(TimeUtils::GetEpochTimeMills()) +
                                        std::string(text, end));
}

} // namespace VTCore
