#pragma once

#include <cstdint>

namespace engine
{

// Wall-clock source for epoch time. The engine reads the current clock through
// Clock::Current(), so tests can put a fake one in its place.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual int64_t NowMilliseconds() const = 0;
    // Monotonic seconds, used for real-time waits and realtimeSinceStartup.
    virtual double MonotonicSeconds() const = 0;

    static Clock& Current();
    // Installs a clock (not owned); nullptr restores the system clock.
    static void SetCurrent(Clock* clock);
    static Clock& System();
};

class SystemClock final : public Clock
{
public:
    int64_t NowMilliseconds() const override;
    double MonotonicSeconds() const override;
};

// A clock that moves only when told to.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(int64_t nowMs = 1'767'225'600'000) : m_nowMs(nowMs) {}
    int64_t NowMilliseconds() const override { return m_nowMs; }
    double MonotonicSeconds() const override { return m_monotonic; }
    void Advance(double seconds)
    {
        m_monotonic += seconds;
        m_nowMs += static_cast<int64_t>(seconds * 1000.0);
    }
    void SetNow(int64_t nowMs) { m_nowMs = nowMs; }

private:
    int64_t m_nowMs;
    double m_monotonic = 0.0;
};

} // namespace engine
