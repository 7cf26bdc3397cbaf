/*
 * Samples free disk space and free memory when the app is paused, and keeps the last figures for
 * the getters. The settings event only updates the switch; a new sample waits for the next call of
 * PerformMemoryInfoTests.
 */
#include "core/stats/MemoryInfoTest.h"

#include "core/stats/LowEndDeviceTests.h"
#include "core/stats/meminfo.h"
#include "settings/manager/GameSettingsEvents.h"

namespace VTCore
{

MemoryInfoTest::MemoryInfoTest(std::string memInfoPath) : m_memInfoPath(std::move(memInfoPath))
{
    // The handler captures this, so the destructor has to remove it by its token.
    m_settingsToken =
        VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add([this] { HandleGameSettingsUpdated(); });
    PerformMemoryInfoTests();
}

MemoryInfoTest::~MemoryInfoTest()
{
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Remove(m_settingsToken);
}

void MemoryInfoTest::HandleGameSettingsUpdated()
{
    m_isLowEndDeviceSupportTestEnabled = CurrentLowEndDeviceSupportSwitch(m_isLowEndDeviceSupportTestEnabled);
}

void MemoryInfoTest::DoOnApplicationPause(bool pause)
{
    if (pause) PerformMemoryInfoTests();
}

void MemoryInfoTest::PerformMemoryInfoTests()
{
    // With the switch off, earlier figures stay as they are.
    if (!m_isLowEndDeviceSupportTestEnabled) return;
    CalculateAvailableSpaceOnDisk();
    CalculateAvailableRAMSpace();
}

void MemoryInfoTest::CalculateAvailableSpaceOnDisk()
{
    m_availableDiskSpaceInMB = MemoryInfoUtils::GetAvailableDiskSpace();
    // Kept wide: a large disk in bytes does not fit an int.
    m_availableDiskSpaceInBytes = static_cast<long long>(m_availableDiskSpaceInMB) * BYTES_SIZE;
}

void MemoryInfoTest::CalculateAvailableRAMSpace()
{
    // Cached pages count as free because the system can reclaim them: 300 MB free and 900 MB
    // cached give 1200.
    m_availableRAMSpaceInMB =
        meminfo::getMemInfo(m_memInfoPath) ? meminfo::minf.memfree + meminfo::minf.memcache : 0;
}

} // namespace VTCore
