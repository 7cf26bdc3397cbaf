/*
 * Registers the suite with the use statistics, reads the settings switch its tests share, and
 * passes pauses on to them.
 */
#include "core/stats/LowEndDeviceTestSuite.h"

#include "core/stats/UseStatsManager.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <memory>

namespace VTCore
{

void LowEndDeviceTestSuite::Install()
{
    UseStatsManager::SetLowEndDeviceTestsFactory([] { return std::make_unique<LowEndDeviceTestSuite>(); });
}

bool CurrentLowEndDeviceSupportSwitch(bool previous)
{
    Zirodadu::GameSettingsAccess* access = Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    if (!settings || !settings->xPromoSettings) return previous;
    return settings->xPromoSettings->enableLowEndDeviceSupportTest;
}

void LowEndDeviceTestSuite::DoOnApplicationPause(bool paused)
{
    // The frame rate test gets no pause call, because it follows the stage events instead.
    m_bandwidthTest.DoOnApplicationPause(paused);
    m_memoryInfoTest.DoOnApplicationPause(paused);
}

} // namespace VTCore
