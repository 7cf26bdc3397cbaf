#pragma once

#include "analytics/AnalyticsManager.h"
#include "analytics/schemas/BaseSchema.h"
#include "core/facade/Zirodadu.h"

#include <concepts>
#include <memory>
#include <utility>

namespace VTCore
{

// The analytics pipeline, forwarded one to one to the analytics manager, which the boot
// sequence installs in its first phase. Without it every operation logs the missing manager and
// answers neutrally (no event, key -1, null).
class Zirodadu::AnalyticsAccess
{
public:
    using AnalyticsManager = VTAnalytics::Analytics::AnalyticsManager;
    using ClosedSchema = VTAnalytics::Analytics::ClosedSchema;
    using OpenSchema = VTAnalytics::Analytics::OpenSchema;

    explicit AnalyticsAccess(AnalyticsManager* analyticsManager) : m_analyticsManager(analyticsManager) {}

    AnalyticsManager* GetAnalyticsManager() const { return m_analyticsManager; }

    void FlushSession();
    // A closed event, logged at once.
    void AddEvent(const ClosedSchema& event);
    // An open event, kept under its class.
    template <std::derived_from<OpenSchema> T> void AddEvent(T event)
    {
        if (!m_analyticsManager) return MissingManager("AnalyticsAccess::AddEvent");
        m_analyticsManager->AddOpenEvent(std::make_unique<T>(std::move(event)));
    }
    template <std::derived_from<OpenSchema> T> void AddDebugEvent(T event)
    {
        if (!m_analyticsManager) return MissingManager("AnalyticsAccess::AddDebugEvent");
        m_analyticsManager->AddOpenDebugEvent(std::make_unique<T>(std::move(event)));
    }
    // The key of the opened event, or -1.
    template <std::derived_from<OpenSchema> T> int AddEventWithKey(T event)
    {
        if (!m_analyticsManager)
        {
            MissingManager("AnalyticsAccess::AddEventWithKey");
            return -1;
        }
        return m_analyticsManager->AddOpenEventWithKey(std::make_unique<T>(std::move(event)));
    }
    template <std::derived_from<OpenSchema> T> int AddDebugEventWithKey(T event)
    {
        if (!m_analyticsManager)
        {
            MissingManager("AnalyticsAccess::AddDebugEventWithKey");
            return -1;
        }
        return m_analyticsManager->AddOpenDebugEventWithKey(std::make_unique<T>(std::move(event)));
    }
    // The open event of type T, joined when one is open and opened otherwise; owned by the
    // analytics manager.
    template <std::derived_from<OpenSchema> T> T* GetOrJoinEvent()
    {
        if (!m_analyticsManager) return Missing<T*>("AnalyticsAccess::GetOrJoinEvent");
        return m_analyticsManager->GetOpenOrJoinEvent<T>();
    }
    template <std::derived_from<OpenSchema> T> T* GetOrJoinEventWithKey(int key)
    {
        if (!m_analyticsManager) return Missing<T*>("AnalyticsAccess::GetOrJoinEventWithKey");
        return m_analyticsManager->GetOpenOrJoinEventWithKey<T>(key);
    }
    template <std::derived_from<OpenSchema> T> void CloseEvent()
    {
        if (!m_analyticsManager) return MissingManager("AnalyticsAccess::CloseEvent");
        m_analyticsManager->CloseOpenEvent<T>();
    }
    template <std::derived_from<OpenSchema> T> void CloseEventWithKey(int key)
    {
        if (!m_analyticsManager) return MissingManager("AnalyticsAccess::CloseEventWithKey");
        m_analyticsManager->CloseOpenEventWithKey<T>(key);
    }

private:
    AnalyticsManager* m_analyticsManager;
};

} // namespace VTCore
