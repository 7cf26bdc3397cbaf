#pragma once

#include <cstdint>

namespace VTServer
{

// The state of a queue item.
enum class QueueStatus : std::int32_t
{
    NEW_REQUEST = 0, // waiting to be sent for the first time
    IN_PROGRESS = 1, // sent, answer not processed yet
    CANCELED = 2,    // ended without an answer; nothing sets it
    TIMEOUT = 3,     // ended by the response time-out
    ERROR = 4,       // ended with an error table passed to the error callbacks
    REPEAT = 5,      // to be sent again at the next tick
    FINISHED = 6,    // answered, from the network or from the cache
    REFRESH = 7,     // to be sent like NEW_REQUEST; nothing sets it
};

// Active items hold their queue key and keep the queue from being emptied; the other states are final.
constexpr bool IsActive(QueueStatus status)
{
    return status == QueueStatus::NEW_REQUEST || status == QueueStatus::IN_PROGRESS ||
           status == QueueStatus::REPEAT || status == QueueStatus::REFRESH;
}

// Items in these states leave at the next tick.
constexpr bool IsDue(QueueStatus status)
{
    return status == QueueStatus::NEW_REQUEST || status == QueueStatus::REPEAT ||
           status == QueueStatus::REFRESH;
}

} // namespace VTServer
