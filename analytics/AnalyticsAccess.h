#pragma once

#include "analytics/schemas/BaseSchema.h"
#include "core/facade/Zirodadu.h"

#include <functional>
#include <type_traits>

namespace VTCore
{

// The analytics pipeline. Every operation requires the analytics manager, which the boot
// sequence installs with it; the other event operations join with the event schemas.
class Zirodadu::AnalyticsAccess
{
public:
    explicit AnalyticsAccess(VTAnalytics::Analytics::AnalyticsManager* analyticsManager)
        : m_analyticsManager(analyticsManager)
    {
    }

    void FlushSession();
    // A closed event, recorded at once.
    void AddEvent(const VTAnalytics::Analytics::ClosedSchema& event);

    // The open event of type T, joined when one is open and opened otherwise; owned by the
    // analytics manager. None while the manager does not exist (logged as missing).
    template <typename T> T* GetOrJoinEvent()
    {
        static_assert(std::is_base_of_v<VTAnalytics::Analytics::OpenSchema, T>, "an open event type");
        MissingManager("AnalyticsAccess::GetOrJoinEvent", true);
        return nullptr;
    }

    // The analytics manager does not exist yet, so added events have nowhere to go: they are
    // handed to this hook when one is set (tests watch them through it) and logged as dropped
    // otherwise. Every new engine starts without a hook.
    using PendingEventHook = std::function<void(const VTAnalytics::Analytics::ClosedSchema& event)>;
    static void SetPendingEventHook(PendingEventHook hook);

private:
    VTAnalytics::Analytics::AnalyticsManager* m_analyticsManager;
};

} // namespace VTCore
