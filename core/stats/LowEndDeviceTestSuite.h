#pragma once

#include "core/stats/BandwidthTest.h"
#include "core/stats/FramerateTest.h"
#include "core/stats/LowEndDeviceTests.h"
#include "core/stats/MemoryInfoTest.h"

namespace VTCore
{

// The three measurements behind the use statistics: bandwidth, frame rate and memory.
class LowEndDeviceTestSuite final : public LowEndDeviceTests
{
public:
    // Makes the use statistics create a suite when they initialise.
    static void Install();

    void DoOnApplicationPause(bool paused) override;
    float GetDownloadSpeed() const override { return m_bandwidthTest.GetBandWidthTestDownloadSpeed(); }
    float GetAverageFPSPerStage() const override { return m_framerateTest.GetAverageFPS(); }
    int GetAvailableDiskSpaceInMB() const override { return m_memoryInfoTest.GetAvailableDiskSpaceInMB(); }
    int GetAvailableRAMSpaceInMB() const override { return m_memoryInfoTest.GetAvailableRAMSpaceInMB(); }

    BandwidthTest& bandwidthTest() { return m_bandwidthTest; }
    FramerateTest& framerateTest() { return m_framerateTest; }
    MemoryInfoTest& memoryInfoTest() { return m_memoryInfoTest; }

private:
    BandwidthTest m_bandwidthTest;
    FramerateTest m_framerateTest;
    MemoryInfoTest m_memoryInfoTest;
};

} // namespace VTCore
