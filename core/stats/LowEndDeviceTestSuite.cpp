#include "core/stats/LowEndDeviceTestSuite.h"

#include "core/stats/UseStatsManager.h"

#include <memory>

namespace VTCore
{

void LowEndDeviceTestSuite::Install()
{
    UseStatsManager::SetLowEndDeviceTestsFactory([] { return std::make_unique<LowEndDeviceTestSuite>(); });
}

void LowEndDeviceTestSuite::HandleGameSettingsUpdated(const VTGameSettings::GameSettings* settings)
{
    m_bandwidthTest.HandleGameSettingsUpdated(settings);
    m_framerateTest.HandleGameSettingsUpdated(settings);
    m_memoryInfoTest.HandleGameSettingsUpdated(settings);
}

void LowEndDeviceTestSuite::DoOnApplicationPause(bool paused)
{
    m_bandwidthTest.DoOnApplicationPause(paused);
    m_memoryInfoTest.DoOnApplicationPause(paused);
}

} // namespace VTCore
