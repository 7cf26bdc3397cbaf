#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace VTAds
{
struct CoreMediatorImpressionData;
} // namespace VTAds

namespace VTAttribution::Attribution
{

// Keeps the install's conversion value: a small integer that only grows, looked up for a
// measured quantity (ad revenue, impressions, sessions, play time or country) in the remote
// table while the install is inside the attribution window, and reports the raw quantities to
// the attribution SDK. Ready to be attached to the provider; nothing makes one today. Main
// thread only.
class TrakkoConversionValueManager
{
public:
    enum class ConversionMethod : int
    {
        REVENUE = 0,
        IMPRESSION = 1,
        SESSION = 2,
        SESSION_TIME = 3,
        COUNTRY = 4,
    };

    static constexpr const char* TRAKKO_REVENUE_EVENT = "tk_adnet_revenue";
    static constexpr const char* TRAKKO_REVENUE_PARAM = "tk_revenue";
    static constexpr const char* TRAKKO_IMPRESSIONS_EVENT = "ad_impressions";
    static constexpr const char* TRAKKO_IMPRESSIONS_PARAM = "impressions_count";
    static constexpr const char* TRAKKO_SESSIONS_EVENT = "game_sessions";
    static constexpr const char* TRAKKO_SESSIONS_PARAM = "sessions_count";
    static constexpr float SESSION_TIME_TO_REVENUE_COEFFICIENT = 0.01f;
    static constexpr const char* CONVERSION_VALUE_ITEM = "conversion_value";

    // Reads the settings and listens to their updates and to paid impressions.
    TrakkoConversionValueManager();
    ~TrakkoConversionValueManager();
    TrakkoConversionValueManager(const TrakkoConversionValueManager&) = delete;
    TrakkoConversionValueManager& operator=(const TrakkoConversionValueManager&) = delete;

    void DoOnApplicationPause(bool pause);
    // The last index of the table whose entry is strictly below the value; 0 when none is.
    int CalculateConversionValue(float value) const;
    // The first index of the string table equal to the region; 0 when absent.
    int CalculateConversionValue(const std::string& region) const;

    void UpdateConversionSettings();
    void OnAdImpressionPaidEvent(const std::optional<VTAds::CoreMediatorImpressionData>& impression);
    void SendConversionValue();

    ConversionMethod conversionMethod() const { return m_conversionMethod; }
    static const char* MethodName(ConversionMethod method);

private:
    void SetConversionMethod();
    void AddRevenue(float revenue);
    void AddImpression();
    void SendRawValueSinceLastCVUpdate();
    void SendRevenueToTrakko(float amount);
    void SendConversionValueUpdatedAnalyticEvent(int conversionValue, std::optional<float> measure);

    ConversionMethod m_conversionMethod = ConversionMethod::REVENUE;
    bool m_trakkoSettingsReceived = false;
    engine::EventToken m_settingsToken;
    engine::EventToken m_revenueToken;
};

} // namespace VTAttribution::Attribution
