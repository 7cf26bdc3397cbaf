#pragma once

#include "platform/bridge/NativeBridge.h"

#include <memory>
#include <optional>
#include <string>

namespace VTCore::Native::Geo
{

// The location-data SDK on the Android side: its recorder object, started with the current
// activity and the SDK's API key.
class VTGeoAndroidNative
{
public:
    static constexpr const char* RECORDER_CLASS = "io.geo.hsa.HandsetRecorder";
    static constexpr const char* START_RECORDING = "startRecording";
    // The key is a secret, so it is configuration, never part of the program.
    static constexpr const char* GEO_API_KEY_VARIABLE = "TAZZAROLL_GEO_API_KEY";

    // Creates the recorder; a bridge without the SDK leaves none.
    VTGeoAndroidNative();
    // Starts recording; nothing without a recorder or a key in UUID form.
    void Initialize();
    static platform::NativeObjectPtr GetCurrentActivity();
    // The configured key when it has the SDK's form: 8-4-4-4-12 hexadecimal digits.
    static std::optional<std::string> ApiKey();
    static bool IsUuidForm(const std::string& key);

private:
    platform::NativeObjectPtr geoAndroidLibrary;
};

// Starts the location-data SDK when constructed; reports nothing back.
class VTGeoNativeWrapper
{
public:
    VTGeoNativeWrapper();

private:
    std::unique_ptr<VTGeoAndroidNative> m_geoAndroidNative;
};

} // namespace VTCore::Native::Geo
