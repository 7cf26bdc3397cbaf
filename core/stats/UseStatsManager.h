#pragma once

#include "ads/AdType.h"
#include "core/stats/LowEndDeviceTests.h"
#include "core/stats/TimeEvent.h"
#include "core/time/TimeUtils.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VTCore
{

class SaveDataManager;

// Counts how the app is used: boots (per install and per version), sessions (returns to the
// foreground), install time and versions, games played, and within the current session the play
// time and the full-screen ad time, kept as a timeline of pause and ad periods. Carries the
// current level's client id and attempt count, and hands out the low-end device measurements.
// Times are epoch milliseconds of the device clock. Main thread only.
class UseStatsManager
{
public:
    struct VisibleAnalyticItem
    {
        int layerValue = 0;
        int sortOrder = 0;
        std::string itemName;
    };

    using LowEndDeviceTestsFactory = std::function<std::unique_ptr<LowEndDeviceTests>()>;
    using SessionIdSource = std::function<std::string()>;

    // The duration in ms of each completed full-screen ad.
    static engine::Event<std::int64_t> OnAdDisplayedDurationEvent;

    UseStatsManager();
    ~UseStatsManager();
    UseStatsManager(const UseStatsManager&) = delete;
    UseStatsManager& operator=(const UseStatsManager&) = delete;

    // The start-up bookkeeping, once at boot: install time, boot counters, version records, level values.
    void Initialise(SaveDataManager* saveDataManager);

    // Every focus change; paused is true when the app goes to the background.
    void DoOnApplicationPause(bool paused);
    // Resets the session's durations and timeline when the analytics session changed.
    bool CheckSessionIDChanged();
    void DoOnApplicationPauseCompleted(bool pause);

    int GetNumberOfBoots() const;
    int GetNumberOfBootsThisVersion() const;
    int GetNumberOfSessions() const;
    int GetNumberOfSessionsThisVersion() const;
    int GetTotalNumberOfPlays() const;
    int GetInterstitialsWatched() const;
    std::int64_t GetInstallTime() const;
    std::int64_t GetLastSessionFinishedTimeStamp() const;

    int GetNumberOfPlaysThisBoot() const { return m_gamesPlayedThisBoot; }
    // Counts a play and raises the core event "new play recorded".
    void RecordANewPlay();

    std::int64_t GetSessionStartTime() const { return m_sessionStartTime; }
    std::int64_t GetTimeSinceSessionStartTime() const;
    std::int64_t GetSessionGameplayDuration() const;
    std::int64_t GetSessionAdWatchedDuration() const { return m_currentSessionAdWatchedDuration; }
    std::int64_t GetSessionInterstitialAdWatchedDuration() const
    {
        return m_sessionInterstitialAdWatchedDuration;
    }
    std::int64_t GetSessionRewardAdWatchedDuration() const { return m_sessionRewardAdWatchedDuration; }
    std::int64_t GetTotalSessionDuration() const;
    std::int64_t GetAccumulativeSessionTime() const;
    std::int64_t GetAccumulativeSessionTimeSeconds() const;
    std::int64_t GetTimeSinceInstallTime() const;
    const std::vector<TimeEvent>& GetEventsTimeline() const { return m_eventsTimeline; }
    void UpdateGameplayTime();

    bool GetHasBeenUpdated() const;
    int NumberOfDaysSinceInstall() const;
    int NumberOfDaysSinceInstallIgnoringTime() const;
    // The install moment (UTC).
    DateTime DateTimeSinceInstall() const;

    void SetLevelClientID(const std::string& levelClientId);
    std::string GetLevelClientIDFromBucket() const;
    int GetLevelAttemptCount(const std::string& levelClientID) const;
    void SaveGameSessionValues(const std::string& levelClientID, int levelAttempt);
    void SetupGameSessionValues();

    // The low-end device measurements; 0 while they do not exist.
    float GetDownloadSpeed() const;
    float GetAverageFPSPerStage() const;
    int GetAvailableDiskSpaceInMB() const;
    int GetAvailableRAMSpaceInMB() const;

    // The ad layer's full-screen ad started and finished events.
    void HandleAdStartedEvent(const std::string& providerBaseName);
    void HandleAdCompletedEvent(VTAds::AdType adType);
    void SendAdDisplayedDurationEvent(std::int64_t adWatchedTime);

    std::string LevelClientId = "NONE";
    int LevelAttemptCount = -1;

    // Makes the low-end device measurements at Initialise; without one there are none.
    static void SetLowEndDeviceTestsFactory(LowEndDeviceTestsFactory factory);
    // The analytics manager's current session id; without a source the id is empty.
    static void SetAnalyticsSessionIdSource(SessionIdSource source);
    // Every new engine starts without handlers and hooks.
    static void ResetStaticState();

private:
    static std::int64_t Now();
    static std::string CurrentAnalyticsSessionId();
    int ReadInt(const char* key) const;
    std::int64_t ReadLong(const char* key) const;
    void Increment(const char* key);

    SaveDataManager* m_saveDataManager = nullptr;
    int m_gamesPlayedThisBoot = 0;
    std::vector<TimeEvent> m_eventsTimeline;
    std::unique_ptr<LowEndDeviceTests> m_lowEndDeviceTests;
    std::string m_currentSessionID;
    std::int64_t m_sessionStartTime = 0;
    std::int64_t m_adStartedTime = 0;
    std::int64_t m_pauseStartTime = 0;
    std::int64_t m_gameplayPauseTimeStamp = 0;
    std::int64_t m_gameplayResumeTimeStamp = 0;
    std::int64_t m_currentSessionAdWatchedDuration = 0;
    std::int64_t m_lastUpdatedSessionGameplayDuration = 0;
    std::int64_t m_sessionInterstitialAdWatchedDuration = 0;
    std::int64_t m_sessionRewardAdWatchedDuration = 0;
    bool m_paused = false;
    bool m_adStarted = false;
};

} // namespace VTCore
