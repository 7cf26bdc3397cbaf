#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine
{

enum class RuntimePlatform
{
    Android,
    IPhonePlayer,
    LinuxPlayer,
};

enum class NetworkReachability
{
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

namespace detail
{
struct ApplicationState
{
    std::string version = "1.0.0.0";
    std::string identifier = "com.tazzaroll.game";
    std::string productName = "Tazzaroll";
    RuntimePlatform platform = RuntimePlatform::Android;
    std::filesystem::path dataPath;
    std::filesystem::path cachePath;
    // Unset: the persistent data directory.
    std::filesystem::path applicationDataPath;
    bool dataPathReady = false;
    bool cachePathReady = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool focused = true;
    bool playing = false;
    int targetFrameRate = 60;
    std::vector<std::string> openedUrls;
    Event<> lowMemory;
    int systemMemoryMB = 4096;
    int graphicsMemoryMB = 1024;
    int processorCount = 8;
    std::string processorType = "ARM64 FP ASIMD AES";
    std::string deviceModel = "Headless Device";
    std::string operatingSystem = "Android OS 13 / API-33";
    std::string deviceId;
};
} // namespace detail

// What the game knows of the application and device. Values a device would report
// are settable, so that tests and the command line can play any device.
class Application
{
public:
    static const std::string& version() { return s_state.version; }
    static void SetVersion(std::string version) { s_state.version = std::move(version); }
    static const std::string& identifier() { return s_state.identifier; }
    static void SetIdentifier(std::string id) { s_state.identifier = std::move(id); }
    static const std::string& productName() { return s_state.productName; }
    static void SetProductName(std::string name) { s_state.productName = std::move(name); }
    static RuntimePlatform platform() { return s_state.platform; }
    static void SetPlatform(RuntimePlatform p) { s_state.platform = p; }
    static bool isEditor() { return false; }
    static bool isMobilePlatform() { return s_state.platform != RuntimePlatform::LinuxPlayer; }

    // Persistent data and temporary cache directories of the current player profile;
    // created on first use.
    static const std::filesystem::path& persistentDataPath();
    static const std::filesystem::path& temporaryCachePath();
    static void SetPersistentDataPath(std::filesystem::path path);
    static void SetTemporaryCachePath(std::filesystem::path path);
    // The application's own data folder, where tools write files that later ship as packaged
    // resources; the persistent data directory unless set. Not created here.
    static const std::filesystem::path& dataPath();
    static void SetDataPath(std::filesystem::path path) { s_state.applicationDataPath = std::move(path); }

    static NetworkReachability internetReachability() { return s_state.reachability; }
    static void SetInternetReachability(NetworkReachability r) { s_state.reachability = r; }

    static bool isFocused() { return s_state.focused; }
    static bool isPlaying() { return s_state.playing; }
    static int targetFrameRate() { return s_state.targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_state.targetFrameRate = fps; }

    // Asks the engine to quit at the end of the frame.
    static void Quit();
    // Recorded, since there is no browser to hand it to.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs() { return s_state.openedUrls; }

    // Raised by the platform when the device runs low on memory.
    static Event<>& lowMemory() { return s_state.lowMemory; }
    static int systemMemorySizeMB() { return s_state.systemMemoryMB; }
    static void SetSystemMemorySizeMB(int mb) { s_state.systemMemoryMB = mb; }
    static int graphicsMemorySizeMB() { return s_state.graphicsMemoryMB; }
    static void SetGraphicsMemorySizeMB(int mb) { s_state.graphicsMemoryMB = mb; }
    static int processorCount() { return s_state.processorCount; }
    static void SetProcessorCount(int n) { s_state.processorCount = n; }
    static const std::string& processorType() { return s_state.processorType; }
    static void SetProcessorType(std::string type) { s_state.processorType = std::move(type); }
    static const std::string& deviceModel() { return s_state.deviceModel; }
    static void SetDeviceModel(std::string model) { s_state.deviceModel = std::move(model); }
    static const std::string& operatingSystem() { return s_state.operatingSystem; }
    static void SetOperatingSystem(std::string os) { s_state.operatingSystem = std::move(os); }

    // Made once per profile and kept in its data directory.
    static const std::string& deviceUniqueIdentifier();

    // Engine internals.
    static void Reset(std::filesystem::path dataPath, std::filesystem::path cachePath);
    static void Shutdown();
    static void SetFocused(bool focused) { s_state.focused = focused; }

private:
    using State = detail::ApplicationState;
    static inline State s_state{};
};

} // namespace engine
