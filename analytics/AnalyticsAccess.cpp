#include "analytics/AnalyticsAccess.h"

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

} // namespace VTCore
