#pragma once

#include <cstdint>

namespace VTCore
{

enum class TimeEventType
{
    INTERSTITIAL = 0,
    REWARD = 1,
    PAUSE = 2,
};

// One pause or full-screen ad period of the current session, in epoch milliseconds.
struct TimeEvent
{
    std::int64_t startTime = 0;
    std::int64_t finishTime = 0;
    TimeEventType type = TimeEventType::PAUSE;

    friend bool operator==(const TimeEvent&, const TimeEvent&) = default;
};

} // namespace VTCore
