/*
 * Computes adjusted time through the virtual GetUTCOffset, so overriding the offset alone shifts
 * it.
 */
#include "server/cache/ServerCacheHost.h"

#include "engine/core/Clock.h"

namespace VTServer
{

std::int64_t ServerCacheHost::GetServerAdjustedEpochTimeMills() const
{
    return engine::Clock::Current().NowMilliseconds() + GetUTCOffset();
}

} // namespace VTServer
