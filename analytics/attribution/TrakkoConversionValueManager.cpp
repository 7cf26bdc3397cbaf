/*
 * Turns revenue, impressions, sessions, session time or the device region into a conversion value,
 * which is an index into a table from the remote settings, and reports it only when it rises. Paid
 * ad impressions add to saved totals; these, app pauses and settings updates lead to
 * SendConversionValue. That method checks the attribution window, measures by the current method,
 * stores a higher value and then sends the raw data and an analytics event. The saved totals and
 * the last value are kept through the core access.
 */
#include "analytics/attribution/TrakkoConversionValueManager.h"

#include "ads/AdEvents.h"
#include "ads/impressions/CoreMediatorImpressionData.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/AttributionSchemas.h"
#include "core/facade/CoreAccess.h"
#include "core/save/buckets/BucketAttribution.h"
#include "core/stats/UseStatsManager.h"
#include "core/time/TimeUtils.h"
#include "platform/attribution/TrakkoSdk.h"
#include "settings/GameSettingsAccess.h"
#include "settings/manager/GameSettingsEvents.h"
#include "settings/sections/GameSettings.h"

#include <charconv>

namespace VTAttribution::Attribution
{

using platform::attribution::TrakkoSdk;
using VTCore::BucketAttribution;
using VTCore::Zirodadu;

namespace
{
using Settings = VTGameSettings::GameSettings::TrakkoAttributionSettings;

// Null until both the settings access and a document exist. Callers hold the shared pointer while
// they read, so the document stays alive even if an update replaces it meanwhile.
std::shared_ptr<const VTGameSettings::GameSettings> Document()
{
    const auto* access = Zirodadu::GameSettings();
    return access ? access->GetGameSettings() : nullptr;
}

VTCore::UseStatsManager* UseStats()
{
    const auto* core = Zirodadu::Core();
    return core ? core->GetUseStats() : nullptr;
}

std::string Fixed(double value, int decimals)
{
    // Room for the largest double written out in full.
    char buffer[512];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

// Without the core access reads give the fallback and writes are dropped, so nothing accumulates.
float GetFloat(const char* key)
{
    const auto* core = Zirodadu::Core();
    return core ? core->GetFloat(key, 0.f) : 0.f;
}
void SetFloat(const char* key, float value)
{
    if (auto* core = Zirodadu::Core()) core->SetFloat(key, value);
}
int GetInt(const char* key, int fallback)
{
    const auto* core = Zirodadu::Core();
    return core ? core->GetInt(key, fallback) : fallback;
}
void SetInt(const char* key, int value)
{
    if (auto* core = Zirodadu::Core()) core->SetInt(key, value);
}
} // namespace

TrakkoConversionValueManager::TrakkoConversionValueManager()
{
    // Settings that arrived before construction are applied here, since the handler added below
    // hears only later updates.
    UpdateConversionSettings();
    m_settingsToken =
        VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add([this] { UpdateConversionSettings(); });
    m_revenueToken = VTAds::AdEvents::OnMediatorRevenuePaidEvent.Add(
        [this](const std::optional<VTAds::CoreMediatorImpressionData>& impression)
        { OnAdImpressionPaidEvent(impression); });
}

TrakkoConversionValueManager::~TrakkoConversionValueManager()
{
    // Both handlers capture this, so they must be removed before the object goes away or a later
    // event would call into freed memory.
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Remove(m_settingsToken);
    VTAds::AdEvents::OnMediatorRevenuePaidEvent.Remove(m_revenueToken);
}

const char* TrakkoConversionValueManager::MethodName(ConversionMethod method)
{
    switch (method)
    {
    case ConversionMethod::REVENUE:
        return "REVENUE";
    case ConversionMethod::IMPRESSION:
        return "IMPRESSION";
    case ConversionMethod::SESSION:
        return "SESSION";
    case ConversionMethod::SESSION_TIME:
        return "SESSION_TIME";
    case ConversionMethod::COUNTRY:
        return "COUNTRY";
    }
    // Reached only by a value outside the enumerators.
    return "REVENUE";
}

void TrakkoConversionValueManager::UpdateConversionSettings()
{
    const auto document = Document();
    m_trakkoSettingsReceived = document && document->trakkoAttributionSettings.has_value();
    // The method is chosen before sending; in the other order the value would be computed by the
    // previous method.
    SetConversionMethod();
    SendConversionValue();
}

void TrakkoConversionValueManager::SetConversionMethod()
{
    if (!m_trakkoSettingsReceived) return;
    const auto document = Document();
    if (!document || !document->trakkoAttributionSettings) return;
    // A missing or unknown name, including one in different letter case, matches no branch and
    // leaves the current method as it was.
    const std::string method = document->trakkoAttributionSettings->conversionMethod.value_or("");
    if (method == "revenue")
        m_conversionMethod = ConversionMethod::REVENUE;
    else if (method == "impression")
        m_conversionMethod = ConversionMethod::IMPRESSION;
    else if (method == "session")
        m_conversionMethod = ConversionMethod::SESSION;
    else if (method == "session_time")
        m_conversionMethod = ConversionMethod::SESSION_TIME;
    else if (method == "country")
        m_conversionMethod = ConversionMethod::COUNTRY;
}

void TrakkoConversionValueManager::DoOnApplicationPause(bool pause)
{
    // Session time is sent on both pause and resume, the session count on resume only.
    if (m_conversionMethod == ConversionMethod::SESSION_TIME ||
        (m_conversionMethod == ConversionMethod::SESSION && !pause))
        SendConversionValue();
}

void TrakkoConversionValueManager::OnAdImpressionPaidEvent(
    const std::optional<VTAds::CoreMediatorImpressionData>& impression)
{
    if (!impression) return;
    // Missing revenue counts as 0, yet the impression itself can still be counted below.
    AddRevenue(static_cast<float>(impression->Revenue.value_or(0.0)));
    // Banners add their revenue but not an impression.
    if (impression->AdFormat != VTAds::AdFormat::BANNER) AddImpression();
}

void TrakkoConversionValueManager::AddRevenue(float revenue)
{
    // Both sums are saved before sending, because the send reads them: the total decides the
    // conversion value, and the second sum is the amount reported with it.
    SetFloat(BucketAttribution::ATTR_TOTAL_REVENUE,
             GetFloat(BucketAttribution::ATTR_TOTAL_REVENUE) + revenue);
    SetFloat(BucketAttribution::REVENUE_SINCE_LAST_CV_UPDATE,
             GetFloat(BucketAttribution::REVENUE_SINCE_LAST_CV_UPDATE) + revenue);
    if (m_conversionMethod == ConversionMethod::REVENUE) SendConversionValue();
}

void TrakkoConversionValueManager::AddImpression()
{
    // Counts first, so the value sent below includes this impression.
    SetInt(BucketAttribution::ATTR_TOTAL_IMPRESSIONS,
           GetInt(BucketAttribution::ATTR_TOTAL_IMPRESSIONS, 0) + 1);
    if (m_conversionMethod == ConversionMethod::IMPRESSION) SendConversionValue();
}

void TrakkoConversionValueManager::SendConversionValue()
{
    if (!m_trakkoSettingsReceived) return;
    const auto document = Document();
    if (!document || !document->trakkoAttributionSettings) return;
    const VTCore::UseStatsManager* stats = UseStats();
    const std::int64_t installTime = stats ? stats->GetInstallTime() : 0;
    // The window is compared in milliseconds, and an age exactly equal to it still sends. Without
    // the stats the install time is 0, so the age becomes the whole time since the epoch.
    if (VTCore::TimeUtils::GetEpochTimeMills() - installTime >
        document->trakkoAttributionSettings->attributionWindow)
        return;

    int cv = 0;
    // Stays empty only for COUNTRY; that selects the region lookup below and leaves the cumulative
    // value out of the analytics event.
    std::optional<float> measure;
    switch (m_conversionMethod)
    {
    case ConversionMethod::REVENUE:
        measure = GetFloat(BucketAttribution::ATTR_TOTAL_REVENUE);
        break;
    case ConversionMethod::IMPRESSION:
        measure = static_cast<float>(GetInt(BucketAttribution::ATTR_TOTAL_IMPRESSIONS, 0));
        break;
    case ConversionMethod::SESSION:
        measure = static_cast<float>(stats ? stats->GetNumberOfSessions() : 0);
        break;
    case ConversionMethod::SESSION_TIME:
        measure = static_cast<float>(stats ? stats->GetAccumulativeSessionTimeSeconds() : 0);
        break;
    case ConversionMethod::COUNTRY:
        break;
    }
    if (measure)
    {
        cv = CalculateConversionValue(*measure);
    }
    else
    {
        const auto* core = Zirodadu::Core();
        // An unknown region becomes an empty string, which gives 0 unless the table has an empty
        // entry.
        cv = CalculateConversionValue(core ? core->DeviceGetRegion().value_or("") : std::string());
    }
    // The value only goes up: after 3 was stored, 3 and 2 stop here and 4 goes on. The fallback of
    // -1 lets a first value of 0 through.
    if (cv <= GetInt(BucketAttribution::CURRENT_CV, -1)) return;
    // Stored before the sends, so a call made while they run finds the new value and stops at the
    // check above.
    SetInt(BucketAttribution::CURRENT_CV, cv);
    SendRawValueSinceLastCVUpdate();
    SendConversionValueUpdatedAnalyticEvent(cv, measure);
}

int TrakkoConversionValueManager::CalculateConversionValue(float value) const
{
    const auto document = Document();
    if (!document || !document->trakkoAttributionSettings ||
        !document->trakkoAttributionSettings->conversionTable)
        return 0;
    const std::vector<float>& table = *document->trakkoAttributionSettings->conversionTable;
    // Scans from the top for the highest entry strictly below the value. With the table 0, 0.5, 2
    // a value of 1 gives 1, 0.5 gives 0 and 3 gives 2. The table should ascend, or a large early
    // threshold could be passed over. An empty table, or one with no lower entry, gives 0.
    for (std::size_t i = table.size(); i-- > 0;)
        if (table[i] < value) return static_cast<int>(i);
    return 0;
}

int TrakkoConversionValueManager::CalculateConversionValue(const std::string& region) const
{
    const auto document = Document();
    if (!document || !document->trakkoAttributionSettings ||
        !document->trakkoAttributionSettings->conversionTableWithStrings)
        return 0;
    const std::vector<std::string>& table = *document->trakkoAttributionSettings->conversionTableWithStrings;
    // The position of the first exact match is the value: with the table "US", "DE" the region
    // "DE" gives 1. A region not listed gives 0, the same as the first entry.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] == region) return static_cast<int>(i);
    return 0;
}

void TrakkoConversionValueManager::SendRawValueSinceLastCVUpdate()
{
    const auto document = Document();
    // Returning here leaves the saved amounts untouched, so they go on growing until a send is
    // allowed.
    if (!document || !document->trakkoAttributionSettings ||
        !document->trakkoAttributionSettings->sendDataToTrakko)
        return;
    const VTCore::UseStatsManager* stats = UseStats();
    switch (m_conversionMethod)
    {
    case ConversionMethod::REVENUE:
    {
        const float revenue = GetFloat(BucketAttribution::REVENUE_SINCE_LAST_CV_UPDATE);
        // An amount of 0 is not sent.
        if (revenue > 0.f)
        {
            SendRevenueToTrakko(revenue);
            // Reset after the send, so the next one carries only the revenue earned since.
            SetFloat(BucketAttribution::REVENUE_SINCE_LAST_CV_UPDATE, 0.f);
        }
        break;
    }
    case ConversionMethod::IMPRESSION:
        // Impressions and sessions are sent as running totals, unlike revenue and session time,
        // which are sent as the difference since the last send.
        TrakkoSdk::SendEvent(TRAKKO_IMPRESSIONS_EVENT,
                             {{TRAKKO_IMPRESSIONS_PARAM,
                               std::to_string(GetInt(BucketAttribution::ATTR_TOTAL_IMPRESSIONS, 0))}});
        break;
    case ConversionMethod::SESSION:
        TrakkoSdk::SendEvent(
            TRAKKO_SESSIONS_EVENT,
            {{TRAKKO_SESSIONS_PARAM, std::to_string(stats ? stats->GetNumberOfSessions() : 0)}});
        break;
    case ConversionMethod::SESSION_TIME:
    {
        const std::int64_t seconds = stats ? stats->GetAccumulativeSessionTimeSeconds() : 0;
        auto* core = Zirodadu::Core();
        const std::int64_t last =
            core ? core->GetLong(BucketAttribution::SESSION_TIME_SINCE_LAST_CV_UPDATE, 0) : 0;
        // Only the seconds since the last mark are converted: with 300 in total and a mark of 120,
        // 180 are multiplied by the coefficient. The mark then moves to 300, so no second is sent
        // twice.
        SendRevenueToTrakko(static_cast<float>(seconds - last) * SESSION_TIME_TO_REVENUE_COEFFICIENT);
        if (core) core->SetLong(BucketAttribution::SESSION_TIME_SINCE_LAST_CV_UPDATE, seconds);
        break;
    }
    case ConversionMethod::COUNTRY:
        break;
    }
}

void TrakkoConversionValueManager::SendRevenueToTrakko(float amount)
{
    // Eight fixed decimals keep small ad revenue readable: 0.00001 is written as "0.00001000" and
    // not with an exponent.
    TrakkoSdk::SendEvent(TRAKKO_REVENUE_EVENT, {{TRAKKO_REVENUE_PARAM, Fixed(amount, 8)}});
}

void TrakkoConversionValueManager::SendConversionValueUpdatedAnalyticEvent(int conversionValue,
                                                                           std::optional<float> measure)
{
    auto* analytics = Zirodadu::Analytics();
    if (!analytics) return;
    VTAnalytics::Analytics::TrakkoConversionSchema schema(CONVERSION_VALUE_ITEM);
    schema.SetDescription(MethodName(m_conversionMethod));
    schema.SetValue(conversionValue);
    // Left unset for COUNTRY, where a region was looked up and there is no number to report.
    if (measure) schema.SetCummulativeValue(measure);
    analytics->AddEvent(schema);
}

} // namespace VTAttribution::Attribution
