#pragma once

#include <cstdint>
#include <memory>

namespace VTGameSettings
{
class GameSettings;
} // namespace VTGameSettings

namespace VTCore
{
class UseStatsManager;
} // namespace VTCore

namespace VTAds
{

// What the pacing policies read of the running framework: the current settings, the device's
// epoch time, the real time since start and the use statistics.
class PacingClock
{
public:
    // Null while there are none.
    static std::shared_ptr<const VTGameSettings::GameSettings> Settings();
    // Epoch milliseconds.
    static std::int64_t Now();
    // Whole milliseconds of real time since the application started.
    static std::int64_t TimeSinceStartMs();
    // 0 without use statistics.
    static int NumberOfBoots();
    static const VTCore::UseStatsManager* UseStats();
};

} // namespace VTAds
