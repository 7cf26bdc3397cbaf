#pragma once

#include "engine/core/Event.h"

#include <string>

namespace VTCore
{

// Free disk space and free memory, measured at each pause once the settings switch it on.
class MemoryInfoTest
{
public:
    static constexpr int BYTES_SIZE = 1048576;

    // The memory information file is the system's unless a test names another.
    explicit MemoryInfoTest(std::string memInfoPath = "/proc/meminfo");
    ~MemoryInfoTest();
    MemoryInfoTest(const MemoryInfoTest&) = delete;
    MemoryInfoTest& operator=(const MemoryInfoTest&) = delete;

    // Takes the switch from the settings document that just arrived (kept when the document
    // or its section is missing); subscribed at construction.
    void HandleGameSettingsUpdated();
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
    engine::EventToken m_settingsToken;
};

} // namespace VTCore
