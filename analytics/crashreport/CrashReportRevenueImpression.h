#pragma once

#include "engine/core/Event.h"

#include <optional>

namespace VTAds
{
struct CoreMediatorImpressionData;
} // namespace VTAds

namespace VTCore::CrashReport
{

// Logs every paid ad impression as an "ad_impression" event of the crash-reporting SDK's
// analytics, once subscribed.
class CrashReportRevenueImpression
{
public:
    CrashReportRevenueImpression() = default;
    ~CrashReportRevenueImpression();
    CrashReportRevenueImpression(const CrashReportRevenueImpression&) = delete;
    CrashReportRevenueImpression& operator=(const CrashReportRevenueImpression&) = delete;

    // Subscribes to the paid impressions of the ad bus (once).
    void InitCrashReportRevenueImpression();
    void RemoveCrashReportRevenueImpression();
    // Ignores an absent impression or one without revenue.
    void OnMediatorRevenuePaidEvent(const std::optional<VTAds::CoreMediatorImpressionData>& impression);

private:
    engine::EventToken m_revenueToken;
};

} // namespace VTCore::CrashReport
