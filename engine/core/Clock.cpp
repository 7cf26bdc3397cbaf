/*
 * Reads wall-clock and monotonic time from the system, or from a clock installed in its place.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace engine
{
namespace
{
std::atomic<Clock*> g_current{nullptr};
} // namespace

int64_t SystemClock::NowMilliseconds() const
{
    // Read in seconds and nanoseconds: the system clock's own nanosecond count wraps past 2262.
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0)
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    // Whole milliseconds since the epoch; 2 s and 1,999,999 ns give 2001.
    return static_cast<int64_t>(now.tv_sec) * 1000 + static_cast<int64_t>(now.tv_nsec) / 1'000'000;
}

// Fit for differences only; its zero point is unspecified.
double SystemClock::MonotonicSeconds() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock& Clock::System()
{
    static SystemClock clock;
    return clock;
}

Clock& Clock::Current()
{
    Clock* clock = g_current.load();
    return clock ? *clock : System();
}

void Clock::SetCurrent(Clock* clock)
{
    // The installed clock must stay alive until another or nullptr takes its place.
    g_current = clock;
}

} // namespace engine
