#pragma once

namespace platform
{

// The switches of the engine's own built-in analytics, which the consent service turns on or
// off with the player's consent, and its session number. Nothing is collected here; the
// switches are only held. Main thread only; every new engine starts with them on and with a
// new session number.
class EngineAnalytics
{
public:
    static bool enabled();
    static void SetEnabled(bool value);
    static bool deviceStatsEnabled();
    static void SetDeviceStatsEnabled(bool value);
    static bool limitUserTracking();
    static void SetLimitUserTracking(bool value);
    static bool performanceReportingEnabled();
    static void SetPerformanceReportingEnabled(bool value);

    // A number of this launch, the same for every call until the next engine starts.
    static long long sessionId();

    static void Reset();
};

} // namespace platform
