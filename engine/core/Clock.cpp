#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>

namespace engine
{
namespace
{
std::atomic<Clock*> g_current{nullptr};
} // namespace

int64_t SystemClock::NowMilliseconds() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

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
    g_current = clock;
}

} // namespace engine
