#include "analytics/AnalyticsAccess.h"

#include "analytics/AnalyticsManager.h"

namespace VTCore
{

void Zirodadu::AnalyticsAccess::FlushSession()
{
    if (!m_analyticsManager) return MissingManager("AnalyticsAccess::FlushSession");
    m_analyticsManager->FlushSession();
}

void Zirodadu::AnalyticsAccess::AddEvent(const ClosedSchema& event)
{
    if (!m_analyticsManager) return MissingManager("AnalyticsAccess::AddEvent");
    m_analyticsManager->AddInstantEvent(event);
}

void Zirodadu::AnalyticsAccess::AddOpen(std::unique_ptr<OpenSchema> event, bool debug)
{
    if (!m_analyticsManager)
        return MissingManager(debug ? "AnalyticsAccess::AddDebugEvent" : "AnalyticsAccess::AddEvent");
    if (debug)
        m_analyticsManager->AddOpenDebugEvent(std::move(event));
    else
        m_analyticsManager->AddOpenEvent(std::move(event));
}

int Zirodadu::AnalyticsAccess::AddOpenWithKey(std::unique_ptr<OpenSchema> event, bool debug)
{
    if (!m_analyticsManager)
    {
        MissingManager(debug ? "AnalyticsAccess::AddDebugEventWithKey" : "AnalyticsAccess::AddEventWithKey");
        return -1;
    }
    return debug ? m_analyticsManager->AddOpenDebugEventWithKey(std::move(event))
                 : m_analyticsManager->AddOpenEventWithKey(std::move(event));
}

VTAnalytics::Analytics::OpenSchema* Zirodadu::AnalyticsAccess::GetOrJoin(std::type_index type, Factory make)
{
    if (!m_analyticsManager) return Missing<OpenSchema*>("AnalyticsAccess::GetOrJoinEvent");
    return m_analyticsManager->GetOpenOrJoinEvent(type, make);
}

VTAnalytics::Analytics::OpenSchema* Zirodadu::AnalyticsAccess::GetOrJoinWithKey(int key, Test isType,
                                                                                Factory make)
{
    if (!m_analyticsManager) return Missing<OpenSchema*>("AnalyticsAccess::GetOrJoinEventWithKey");
    return m_analyticsManager->GetOpenOrJoinEventWithKey(key, isType, make);
}

void Zirodadu::AnalyticsAccess::Close(std::type_index type)
{
    if (!m_analyticsManager) return MissingManager("AnalyticsAccess::CloseEvent");
    m_analyticsManager->CloseOpenEvent(type);
}

void Zirodadu::AnalyticsAccess::CloseWithKey(int key, Test isType)
{
    if (!m_analyticsManager) return MissingManager("AnalyticsAccess::CloseEventWithKey");
    m_analyticsManager->CloseOpenEventWithKey(key, isType);
}

} // namespace VTCore
