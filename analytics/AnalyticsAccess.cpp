/*
 * Passes closed events to a process-wide hook while one is set and reports the call through
 * MissingOptional otherwise, as FlushSession does each time.
 */
#include "analytics/AnalyticsAccess.h"

#include "analytics/schemas/BaseSchema.h"
#include "engine/core/Engine.h"

namespace VTCore
{

namespace
{
Zirodadu::AnalyticsAccess::PendingEventHook s_pendingEventHook;
// Registered during static initialization; the reset empties the hook, so one set for an earlier
// engine is not called later.
const bool s_resetRegistered = (engine::Engine::AddResetHook([] { s_pendingEventHook = nullptr; }), true);
} // namespace

// The analytics manager does not exist yet.
void Zirodadu::AnalyticsAccess::FlushSession()
{
    MissingOptional("AnalyticsAccess::FlushSession");
}

void Zirodadu::AnalyticsAccess::AddEvent(const VTAnalytics::Analytics::ClosedSchema& event)
{
    (void)s_resetRegistered;
    if (s_pendingEventHook)
        s_pendingEventHook(event);
    else
        MissingOptional("AnalyticsAccess::AddEvent");
}

void Zirodadu::AnalyticsAccess::SetPendingEventHook(PendingEventHook hook)
{
    s_pendingEventHook = std::move(hook);
}

} // namespace VTCore
