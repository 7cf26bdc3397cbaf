#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VTAds
{
struct CoreMediatorImpressionData;
} // namespace VTAds

namespace VTCore
{
class CoroutineHelper;
} // namespace VTCore

namespace VTAttribution::Attribution
{

// Turns game and ad events into attribution events under the remote event rules: purchases,
// levels, ad views and clicks, minutes of play and ad revenue thresholds, and reports each paid
// impression to the SDK's revenue module. Made when the SDK reports that it started. Nothing here
// is persisted: every counter starts again at each launch. Main thread only.
class TrakkoEventsManager
{
public:
    using Parameters = std::map<std::string, std::string>;

    static constexpr const char* INTERSTITIAL_TYPE_NAME = "interstitial";
    static constexpr const char* REWARD_TYPE_NAME = "reward";
    static constexpr const char* TRAKKO_AD_TYPE_PARAM = "tk_adrev_ad_type";
    static constexpr const char* TRAKKO_AD_CLICK_EVENT = "tk_ad_click";
    static constexpr const char* TRAKKO_AD_VIEW_EVENT = "tk_ad_view";
    static constexpr const char* PLACEHOLDER = "{0}";
    static constexpr int MINUTE_LENGTH_SECONDS = 60;
    static constexpr int DEFAULT_IDLE_THRESHOLD = 20;

    static constexpr const char* PURCHASE_EVENT = "tk_purchase";
    static constexpr const char* LEVEL_ACHIEVED_EVENT = "tk_level_achieved";
    static constexpr const char* CONTENT_ID_PARAM = "tk_content_id";
    static constexpr const char* REVENUE_PARAM = "tk_revenue";
    static constexpr const char* CURRENCY_PARAM = "tk_currency";
    static constexpr const char* QUANTITY_PARAM = "tk_quantity";
    static constexpr const char* CONTENT_TYPE_PARAM = "tk_content_type";
    static constexpr const char* LEVEL_PARAM = "tk_level";
    static constexpr const char* SCORE_PARAM = "tk_score";
    static constexpr const char* USD = "USD";
    // The in-house mediator, whose revenue is not attributed.
    static constexpr const char* IN_HOUSE_MEDIATOR = "TALVEX";
    static constexpr const char* SDK_VERSION = "6.1.5";

    // Listens to levels, ad views, clicks and paid impressions and starts the play-time routines.
    TrakkoEventsManager();
    ~TrakkoEventsManager();
    TrakkoEventsManager(const TrakkoEventsManager&) = delete;
    TrakkoEventsManager& operator=(const TrakkoEventsManager&) = delete;

    // A copy of the provider's revenue switch.
    bool m_canLogTrakkoAdRevenue = false;

    void SendPurchaseEvent(const std::string& productId, float price, bool isRestored, int quantity,
                           const std::string& productCategory, const std::string& currencyCode);
    void SendLevelAchievedEvent(int level, std::optional<float> score);
    void SendEvent(const std::string& eventName, const Parameters& parameters, int value);
    void DoOnApplicationPause(bool pause);
    void OnMediatorRevenuePaidEvent(const std::optional<VTAds::CoreMediatorImpressionData>& impression);

    int gameplayTime() const { return m_gameplayTime; }
    double totalRevenue() const { return m_totalRevenue; }

private:
    // Sends under the event's rule; a numbered name ("{0}") is sent once per listed value.
    void SendTrakkoEvent(const std::string& eventName, const std::optional<Parameters>& parameters,
                         int value);
    void OnLevelCompleted();
    void SendAdEvent(const char* eventName, const char* adType);
    void HandleOnRevenuePaid(const VTAds::CoreMediatorImpressionData& impression);
    void LogTrakkoAdRevenue(const VTAds::CoreMediatorImpressionData& impression);
    // The ads facade's full-screen flag; none without the ads access.
    static bool IsAdShowing();
    engine::Routine CountGameplayTime();
    engine::Routine ResetGameplayTimeWhenIdle();

    int m_gameplayTime = 0;
    double m_totalRevenue = 0.0;
    std::vector<std::string> m_completedEvents;
    std::map<int, int> m_monetaryEventsFired;

    engine::EventToken m_levelToken;
    engine::EventToken m_interstitialClickedToken;
    engine::EventToken m_rewardedStartedToken;
    engine::EventToken m_rewardedClickedToken;
    engine::EventToken m_revenueToken;
    engine::EventToken m_interstitialShownToken;
    engine::Ref<VTCore::CoroutineHelper> m_routineHost;
    engine::Coroutine m_countRoutine;
    engine::Coroutine m_idleRoutine;
};

} // namespace VTAttribution::Attribution
