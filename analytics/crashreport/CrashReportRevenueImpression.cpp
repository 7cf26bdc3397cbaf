/*
 * Passes paid ad impressions from the ad event bus on to the SDK's analytics. The subscription
 * token doubles as the subscribed flag, so both subscribing and unsubscribing can be repeated
 * without effect. The destructor unsubscribes first, because the handler captures this and must
 * not stay on the bus longer than the object.
 */
#include "analytics/crashreport/CrashReportRevenueImpression.h"

#include "ads/AdEvents.h"
#include "ads/impressions/CoreMediatorImpressionData.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/analytics/AnalyticsSdkParameters.h"

namespace VTCore::CrashReport
{

using platform::analytics::AnalyticsSdk;
using platform::analytics::AnalyticsSdkParameters;

CrashReportRevenueImpression::~CrashReportRevenueImpression()
{
    RemoveCrashReportRevenueImpression();
}

void CrashReportRevenueImpression::InitCrashReportRevenueImpression()
{
    // A second subscription would log each impression twice and overwrite the token needed to
    // remove the first.
    if (m_revenueToken) return;
    m_revenueToken = VTAds::AdEvents::OnMediatorRevenuePaidEvent.Add(
        [this](const std::optional<VTAds::CoreMediatorImpressionData>& impression)
        { OnMediatorRevenuePaidEvent(impression); });
}

void CrashReportRevenueImpression::RemoveCrashReportRevenueImpression()
{
    if (!m_revenueToken) return;
    VTAds::AdEvents::OnMediatorRevenuePaidEvent.Remove(m_revenueToken);
    // With the token cleared, a later Init can subscribe again.
    m_revenueToken = {};
}

void CrashReportRevenueImpression::OnMediatorRevenuePaidEvent(
    const std::optional<VTAds::CoreMediatorImpressionData>& impression)
{
    // The test is for presence, since Revenue is dereferenced below.
    if (!impression || !impression->Revenue) return;
    AnalyticsSdk::LogEvent(
        AnalyticsSdkParameters::EVENT_AD_IMPRESSION,
        {
            {AnalyticsSdkParameters::PARAMETER_AD_PLATFORM, impression->MediatorName},
            {AnalyticsSdkParameters::PARAMETER_AD_SOURCE, impression->AdNetworkName},
            {AnalyticsSdkParameters::PARAMETER_AD_UNIT_NAME, impression->AdUnitIdentifier},
            {AnalyticsSdkParameters::PARAMETER_AD_FORMAT, impression->AdFormatStandard.value_or("")},
            {AnalyticsSdkParameters::PARAMETER_VALUE, *impression->Revenue},
            {AnalyticsSdkParameters::PARAMETER_CURRENCY, std::string("USD")},
        });
}

} // namespace VTCore::CrashReport
