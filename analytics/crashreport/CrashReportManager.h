#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace VTAds
{
struct CoreAdImpressionData;
} // namespace VTAds

namespace VTServer
{
class Player;
} // namespace VTServer

namespace VTCore
{
class CoroutineHelper;
} // namespace VTCore

namespace VTCore::CrashReport
{

class CrashReportRevenueImpression;

// The crash-reporting glue. The boot makes one: once the backend has an authenticated player and
// the SDK's dependency check has answered that all is available, crash collection runs for the
// player, the custom keys are kept current (the time key every second) and ad revenue reaches
// the SDK's analytics. A failed check leaves it off for the process.
//
// The crash-report log (LogMessage, LogException) is static: any part of the program writes a
// log line or a non-fatal report through it. Until crash reporting has started every call is
// dropped, not queued. Main thread only.
class CrashReportManager
{
public:
    static constexpr const char* TIME_SINCE_STARTUP = "time_since_start_up";
    static constexpr const char* CURRENT_AD_TYPE = "current_ad_type";
    static constexpr const char* APP_IN_BACKGROUND = "app_in_background";
    static constexpr const char* DEVICE_ID = "device_id";
    static constexpr const char* APP_SESSION_ID = "app_session_id";
    static constexpr const char* GAME_SESSION_ID = "game_session_id";
    static constexpr const char* LEVEL = "level";
    static constexpr const char* STAGE = "stage";
    static constexpr const char* WATERFALL_STATUS = "waterfall_status";

    static constexpr const char* AD_TYPE_NONE = "None";
    static constexpr const char* AD_TYPE_INTERSTITIAL = "Interstitial";
    static constexpr const char* AD_TYPE_REWARD = "Reward";

    // Set once crash reporting has started; never cleared within a process.
    static bool s_isInitialised;
    // Seconds between two refreshes of the time key (not read).
    static float s_timeSinceStartUpdateInterval;

    // Listens to the backend's player, the ads and completed levels, then starts when it can.
    CrashReportManager();
    ~CrashReportManager();
    CrashReportManager(const CrashReportManager&) = delete;
    CrashReportManager& operator=(const CrashReportManager&) = delete;

    void InitialiseCrashReport();
    void OnPlayerReceived(const VTServer::Player& player);
    void InitialiseCrashReporter(const std::optional<std::string>& playerId);
    void SetKeysAndValues();
    void SetTimeSinceStartKeyValues();
    void DoOnApplicationPause(bool paused);
    void OnLevelCompleted();
    void OnInterstitialAdStarted(const VTAds::CoreAdImpressionData& impression);
    void OnRewardedVideoAdStarted(const VTAds::CoreAdImpressionData& impression);
    void OnInterstitialAdFinished(const std::string& adUnit);
    void OnRewardedAdFinished();
    void SetAdStatus(const std::string& adType);

    static void LogMessage(const std::string& message);
    static void LogException(const std::exception& exception);

    const std::string& currentAdType() const { return m_currentAdType; }
    bool initialisationStarted() const { return m_initialisationStarted; }

private:
    engine::Routine UpdateTimeSinceStartUpRoutine();
    void UnsubscribeGotPlayer();

    std::string m_currentAdType = AD_TYPE_NONE;
    bool m_isApplicationPaused = false;
    float m_timeSinceStartUpdateInterval = 1.f;
    bool m_initialisationStarted = false;
    std::unique_ptr<CrashReportRevenueImpression> m_crashreportRevenueImpression;

    engine::EventToken m_gotPlayerToken;
    bool m_gotPlayerSubscribed = false;
    engine::EventToken m_interstitialStartedToken;
    engine::EventToken m_rewardedStartedToken;
    engine::EventToken m_interstitialFinishedToken;
    engine::EventToken m_rewardedToken;
    engine::EventToken m_levelToken;
    engine::Ref<CoroutineHelper> m_routineHost;
    engine::Coroutine m_timeRoutine;
    // Answers of the dependency check can outlive this object; they check it first.
    std::shared_ptr<CrashReportManager*> m_self;
};

} // namespace VTCore::CrashReport
