#pragma once

#include "core/facade/Zirodadu.h"

namespace VTCore
{

// The analytics pipeline. Every operation requires the analytics manager, which the boot
// sequence installs with it; the event operations join with the event schemas.
class Zirodadu::AnalyticsAccess
{
public:
    explicit AnalyticsAccess(VTAnalytics::Analytics::AnalyticsManager* analyticsManager)
        : m_analyticsManager(analyticsManager)
    {
    }

    void FlushSession();

private:
    VTAnalytics::Analytics::AnalyticsManager* m_analyticsManager;
};

} // namespace VTCore
