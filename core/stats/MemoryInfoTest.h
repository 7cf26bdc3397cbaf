#pragma once

#include <string>

namespace VTGameSettings
{
class GameSettings;
} // namespace VTGameSettings

namespace VTCore
{

// Free disk space and free memory, measured at each pause once the settings switch it on.
class MemoryInfoTest
{
public:
    static constexpr int BYTES_SIZE = 1048576;

    // The memory information file is the system's unless a test names another.
    explicit MemoryInfoTest(std::string memInfoPath = "/proc/meminfo");

    void HandleGameSettingsUpdated(const VTGameSettings::GameSettings* settings);
    void DoOnApplicationPause(bool pause);
    void PerformMemoryInfoTests();
    void CalculateAvailableSpaceOnDisk();
    void CalculateAvailableRAMSpace();
    int GetAvailableDiskSpaceInMB() const { return m_availableDiskSpaceInMB; }
    int GetAvailableRAMSpaceInMB() const { return m_availableRAMSpaceInMB; }

private:
    std::string m_memInfoPath;
    bool m_isLowEndDeviceSupportTestEnabled = false;
    int m_availableDiskSpaceInMB = 0;
    long long m_availableDiskSpaceInBytes = 0;
    int m_availableRAMSpaceInMB = 0;
};

} // namespace VTCore
