/*
 * Keeps four on/off switches and a session number in file-level variables, so the whole process
 * shares one set, read and written without a lock. Reset, hooked into the engine, puts the
 * defaults back and clears the number, which is drawn again when next asked for.
 */
#include "platform/analytics/EngineAnalytics.h"

#include "engine/core/Engine.h"

#include <random>

namespace platform
{
namespace
{
bool s_enabled = true;
bool s_deviceStats = true;
bool s_limitUserTracking = false;
bool s_performanceReporting = true;
long long s_sessionId = 0; // 0: not drawn yet for this launch
const bool s_resetRegistered = (engine::Engine::AddResetHook(&EngineAnalytics::Reset), true);
} // namespace

bool EngineAnalytics::enabled()
{
    (void)s_resetRegistered;
    return s_enabled;
}
void EngineAnalytics::SetEnabled(bool value)
{
    s_enabled = value;
}
bool EngineAnalytics::deviceStatsEnabled()
{
    return s_deviceStats;
}
void EngineAnalytics::SetDeviceStatsEnabled(bool value)
{
    s_deviceStats = value;
}
bool EngineAnalytics::limitUserTracking()
{
    return s_limitUserTracking;
}
void EngineAnalytics::SetLimitUserTracking(bool value)
{
    s_limitUserTracking = value;
}
bool EngineAnalytics::performanceReportingEnabled()
{
    return s_performanceReporting;
}
void EngineAnalytics::SetPerformanceReportingEnabled(bool value)
{
    s_performanceReporting = value;
}

long long EngineAnalytics::sessionId()
{
    if (s_sessionId == 0)
    {
        std::random_device device;
        // Starts at 1 because 0 marks a number not drawn yet; a drawn 0 would be replaced on the
        // next call. The upper bound needs more than 32 bits.
        std::uniform_int_distribution<long long> draw(1, 9'999'999'999LL);
        s_sessionId = draw(device);
    }
    return s_sessionId;
}

void EngineAnalytics::Reset()
{
    s_sessionId = 0;
    s_enabled = true;
    s_deviceStats = true;
    s_limitUserTracking = false;
    s_performanceReporting = true;
}

} // namespace platform
