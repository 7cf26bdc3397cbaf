/*
 * Gives the pacing policies one place to read settings, time and use statistics, answering null or
 * 0 when the settings or statistics behind it are absent.
 */
#include "ads/policy/PacingClock.h"

#include "core/facade/CoreAccess.h"
#include "core/stats/UseStatsManager.h"
#include "core/time/TimeUtils.h"
#include "engine/core/Time.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

namespace VTAds
{

std::shared_ptr<const VTGameSettings::GameSettings> PacingClock::Settings()
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    return access ? access->GetGameSettings() : nullptr;
}

std::int64_t PacingClock::Now()
{
    return VTCore::TimeUtils::GetEpochTimeMills();
}

std::int64_t PacingClock::TimeSinceStartMs()
{
    // The cast drops the fraction: 1.2349 seconds give 1234.
    return static_cast<std::int64_t>(engine::Time::realtimeSinceStartupAsDouble() * 1000.0);
}

int PacingClock::NumberOfBoots()
{
    const VTCore::UseStatsManager* stats = UseStats();
    // The fixed policy treats 0 like a first boot, so missing statistics make its first-time start
    // delay apply.
    return stats ? stats->GetNumberOfBoots() : 0;
}

const VTCore::UseStatsManager* PacingClock::UseStats()
{
    const auto* core = VTCore::Zirodadu::Core();
    return core ? core->GetUseStats() : nullptr;
}

} // namespace VTAds
