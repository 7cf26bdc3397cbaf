#pragma once

#include <string>
#include <vector>

namespace platform::geo
{

// Java class of the location-data SDK's recorder.
inline constexpr const char* kHandsetRecorderClass = "io.geo.hsa.HandsetRecorder";

// The stand-in of the location-data SDK, reached through the native bridge as the real one
// is: a recorder object whose "startRecording" (activity, API key) starts it. Nothing reaches
// a real service; the keys it was started with are recorded. Every new engine starts with a
// recorder that has not been started.
class GeoSdk
{
public:
    // Registers the recorder class with the native bridge. Idempotent.
    static void Register();
    // The API key of every start, in order.
    static std::vector<std::string> Starts();
    static bool IsRecording() { return !Starts().empty(); }
    static void Reset();
};

} // namespace platform::geo
