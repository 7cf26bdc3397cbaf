/*
 * Keeps usage figures in two layers: counters, times and versions in the save store, and session
 * values in memory that are lost with the object. Initialise comes first, as it supplies the
 * store; without one, stored figures read as defaults and writes are dropped. Pause and ad
 * handlers then drive the play clock: a stretch of play runs from m_gameplayResumeTimeStamp, is
 * banked by UpdateGameplayTime when a pause or ad begins, and starts anew when that ends. A change
 * of analytics session id sets the banked values back to zero.
 */
#include "core/stats/UseStatsManager.h"

#include "core/events/CoreEvents.h"
#include "core/save/SaveDataManager.h"
#include "core/save/buckets/BucketGameCore.h"
#include "core/save/buckets/BucketUseStats.h"
#include "core/utils/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineStatic.h"

#include <ctime>

namespace VTCore
{

engine::Event<std::int64_t> UseStatsManager::OnAdDisplayedDurationEvent;

namespace
{

constexpr const char* NO_LEVEL_CLIENT_ID = "NONE";

// Held inside the function so that it is constructed at the first call, whatever the order in
// which other statics are initialised.
UseStatsManager::LowEndDeviceTestsFactory& LowEndFactory()
{
    static engine::EngineStatic<UseStatsManager::LowEndDeviceTestsFactory> factory;
    return *factory;
}

UseStatsManager::SessionIdSource& SessionSource()
{
    static engine::EngineStatic<UseStatsManager::SessionIdSource> source;
    return *source;
}

// The comma expression registers the hook during static initialisation and yields true to give the
// constant a value.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&UseStatsManager::ResetStaticState), true);

// Local now and a UTC moment compared as plain date-times, both in ms on the same scale.
std::int64_t LocalNowMs()
{
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    const std::time_t seconds = static_cast<std::time_t>(now / 1000);
    std::tm local{};
    // At UTC+2 tm_gmtoff is 7200, so the result lies 7,200,000 ms ahead of UTC. If the lookup
    // fails, the offset is 0 and UTC stands in.
    const std::int64_t offset =
        ::localtime_r(&seconds, &local) ? static_cast<std::int64_t>(local.tm_gmtoff) : 0;
    return now + offset * 1000;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // Integer division truncates toward zero, so one is taken off when there is a remainder and
    // the signs differ: FloorDiv(-1, 10) is 0 - 1 = -1, while FloorDiv(25, 10) stays 2.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

UseStatsManager::UseStatsManager() : m_sessionStartTime(Now())
{
    (void)s_resetRegistered;
}

UseStatsManager::~UseStatsManager() = default;

void UseStatsManager::SetLowEndDeviceTestsFactory(LowEndDeviceTestsFactory factory)
{
    // Initialise reads the factory, so it has to be set before that call to take effect.
    LowEndFactory() = std::move(factory);
}

void UseStatsManager::SetAnalyticsSessionIdSource(SessionIdSource source)
{
    SessionSource() = std::move(source);
}

void UseStatsManager::ResetStaticState()
{
    OnAdDisplayedDurationEvent.Clear();
}

std::int64_t UseStatsManager::Now()
{
    return TimeUtils::GetEpochTimeMills();
}

std::string UseStatsManager::CurrentAnalyticsSessionId()
{
    const SessionIdSource& source = SessionSource();
    return source ? source() : std::string();
}

int UseStatsManager::ReadInt(const char* key) const
{
    return m_saveDataManager ? m_saveDataManager->GetInt(key, "", 0) : 0;
}

std::int64_t UseStatsManager::ReadLong(const char* key) const
{
    return m_saveDataManager ? m_saveDataManager->GetLong(key, "", 0) : 0;
}

void UseStatsManager::Increment(const char* key)
{
    if (m_saveDataManager) m_saveDataManager->SetInt(key, "", ReadInt(key) + 1);
}

void UseStatsManager::Initialise(SaveDataManager* saveDataManager)
{
    m_saveDataManager = saveDataManager;
    if (const LowEndDeviceTestsFactory& factory = LowEndFactory()) m_lowEndDeviceTests = factory();

    if (m_saveDataManager)
    {
        SaveDataManager& store = *m_saveDataManager;
        const std::string& version = Application::GetApplicationVersion();
        // An absent entry reads as 0, so the time is written on the first boot and kept on later
        // ones.
        if (store.GetLong(BucketUseStats::STATS_INSTALL_TIME, "", 0) == 0)
            store.SetLong(BucketUseStats::STATS_INSTALL_TIME, "", Now());
        Increment(BucketUseStats::STATS_BOOT_COUNT);
        Increment(BucketUseStats::STATS_BOOT_COUNT_THIS_VERSION);
        // The per-version counters are reset after the increment above, so the first boot of a
        // version leaves its boot count at 0 and the second makes it 1.
        if (store.GetString(BucketUseStats::CURRENT_INSTALL_VERSION, "", "") != version)
        {
            store.SetInt(BucketUseStats::STATS_SESSION_COUNT_THIS_VERSION, "", 0);
            store.SetInt(BucketUseStats::STATS_BOOT_COUNT_THIS_VERSION, "", 0);
            store.SetString(BucketUseStats::CURRENT_INSTALL_VERSION, "", version);
        }
        // Written once and then kept, so GetHasBeenUpdated can compare it with the running
        // version: installed as 1.0 and running 1.1 counts as updated.
        if (store.GetString(BucketUseStats::ORIGINAL_INSTALL_VERSION, "", "").empty())
            store.SetString(BucketUseStats::ORIGINAL_INSTALL_VERSION, "", version);
    }

    // Starts the first stretch of play; left at 0, the gameplay duration would count from the
    // epoch.
    m_gameplayResumeTimeStamp = Now();
    SetupGameSessionValues();
}

void UseStatsManager::DoOnApplicationPause(bool paused)
{
    if (m_lowEndDeviceTests) m_lowEndDeviceTests->DoOnApplicationPause(paused);
    const std::int64_t now = Now();
    if (!paused)
    {
        Increment(BucketUseStats::STATS_SESSION_COUNT);
        Increment(BucketUseStats::STATS_SESSION_COUNT_THIS_VERSION);
        m_sessionStartTime = now;
        // During an ad the play clock is left alone: HandleAdStartedEvent has banked the play
        // already and HandleAdCompletedEvent restarts the clock.
        if (!m_adStarted)
        {
            // The first focus after start ends no background period, so it adds no pause.
            if (m_pauseStartTime != 0)
                m_eventsTimeline.push_back({m_pauseStartTime, now, TimeEventType::PAUSE});
            m_gameplayResumeTimeStamp = now;
        }
    }
    else
    {
        if (m_saveDataManager)
        {
            m_saveDataManager->SetLong(BucketUseStats::STATS_SESSION_FINISHED_TIME_STAMP, "", now);
            // m_paused is still false at the first pause, so the running session is included:
            // 60,000 ms stored plus 5,000 ms since the session start saves 65,000. A repeated
            // pause finds it true and writes the stored total back unchanged, which is why the
            // flag is set last.
            m_saveDataManager->SetLong(BucketUseStats::ACCUMULATIVE_SESSION_TIME, "",
                                       GetAccumulativeSessionTime());
        }
        if (!m_adStarted)
        {
            m_pauseStartTime = now;
            UpdateGameplayTime();
        }
    }
    m_paused = paused;
}

void UseStatsManager::DoOnApplicationPauseCompleted(bool pause)
{
    // Comes after DoOnApplicationPause, so in a new session the pause entry just added is cleared
    // as well.
    if (!pause) CheckSessionIDChanged();
}

bool UseStatsManager::CheckSessionIDChanged()
{
    // The stored id dates from the last UpdateGameplayTime, so a difference means the session
    // changed since play time was last banked.
    if (m_currentSessionID == CurrentAnalyticsSessionId()) return false;
    m_adStartedTime = 0;
    m_currentSessionAdWatchedDuration = 0;
    m_lastUpdatedSessionGameplayDuration = 0;
    m_sessionInterstitialAdWatchedDuration = 0;
    m_sessionRewardAdWatchedDuration = 0;
    m_eventsTimeline.clear();
    return true;
}

void UseStatsManager::UpdateGameplayTime()
{
    m_currentSessionID = CurrentAnalyticsSessionId();
    // Adds the stretch since the last resume but does not move the resume stamp. A new stamp must
    // be set before the next call, or the same stretch counts twice.
    m_lastUpdatedSessionGameplayDuration += Now() - m_gameplayResumeTimeStamp;
}

int UseStatsManager::GetNumberOfBoots() const
{
    return ReadInt(BucketUseStats::STATS_BOOT_COUNT);
}
int UseStatsManager::GetNumberOfBootsThisVersion() const
{
    return ReadInt(BucketUseStats::STATS_BOOT_COUNT_THIS_VERSION);
}
int UseStatsManager::GetNumberOfSessions() const
{
    return ReadInt(BucketUseStats::STATS_SESSION_COUNT);
}
int UseStatsManager::GetNumberOfSessionsThisVersion() const
{
    return ReadInt(BucketUseStats::STATS_SESSION_COUNT_THIS_VERSION);
}
int UseStatsManager::GetTotalNumberOfPlays() const
{
    return ReadInt(BucketUseStats::TOTAL_NUMBER_OF_PLAYS);
}
int UseStatsManager::GetInterstitialsWatched() const
{
    return ReadInt(BucketUseStats::INTERSTITIALS_WATCHED);
}
std::int64_t UseStatsManager::GetInstallTime() const
{
    return ReadLong(BucketUseStats::STATS_INSTALL_TIME);
}
std::int64_t UseStatsManager::GetLastSessionFinishedTimeStamp() const
{
    return ReadLong(BucketUseStats::STATS_SESSION_FINISHED_TIME_STAMP);
}

void UseStatsManager::RecordANewPlay()
{
    ++m_gamesPlayedThisBoot;
    Increment(BucketUseStats::TOTAL_NUMBER_OF_PLAYS);
    Events::CoreEvents::SendNewPlayRecordedEvent();
}

std::int64_t UseStatsManager::GetTimeSinceSessionStartTime() const
{
    return Now() - m_sessionStartTime;
}

std::int64_t UseStatsManager::GetSessionGameplayDuration() const
{
    // The running stretch plus what is banked: with 4,000 ms banked and a resume at 9,000, a call
    // at 10,000 gives 1,000 + 4,000 = 5,000.
    return Now() - m_gameplayResumeTimeStamp + m_lastUpdatedSessionGameplayDuration;
}

std::int64_t UseStatsManager::GetTotalSessionDuration() const
{
    return GetSessionGameplayDuration() + m_currentSessionAdWatchedDuration;
}

std::int64_t UseStatsManager::GetAccumulativeSessionTime() const
{
    std::int64_t total = ReadLong(BucketUseStats::ACCUMULATIVE_SESSION_TIME);
    // While paused, the stored total already includes the session that just ended.
    if (!m_paused) total += Now() - m_sessionStartTime;
    return total;
}

std::int64_t UseStatsManager::GetAccumulativeSessionTimeSeconds() const
{
    return GetAccumulativeSessionTime() / 1000;
}

std::int64_t UseStatsManager::GetTimeSinceInstallTime() const
{
    return Now() - GetInstallTime();
}

bool UseStatsManager::GetHasBeenUpdated() const
{
    const std::string original =
        m_saveDataManager ? m_saveDataManager->GetString(BucketUseStats::ORIGINAL_INSTALL_VERSION, "", "")
                          : "";
    return Application::GetApplicationVersion() != original;
}

DateTime UseStatsManager::DateTimeSinceInstall() const
{
    return TimeUtils::GetDateTimeFromEpochTime(GetInstallTime());
}

int UseStatsManager::NumberOfDaysSinceInstall() const
{
    return static_cast<int>((LocalNowMs() - GetInstallTime()) / TimeUtils::MS_IN_DAYS);
}

int UseStatsManager::NumberOfDaysSinceInstallIgnoringTime() const
{
    // Counts midnights passed, not full days: an install at 23:00 seen at 01:00 the next day gives
    // 1 here, while NumberOfDaysSinceInstall gives 0.
    return static_cast<int>(FloorDiv(LocalNowMs(), TimeUtils::MS_IN_DAYS) -
                            FloorDiv(GetInstallTime(), TimeUtils::MS_IN_DAYS));
}

void UseStatsManager::SetLevelClientID(const std::string& levelClientId)
{
    // Changes the field only; SaveGameSessionValues is what writes an id to the store.
    LevelClientId = levelClientId.empty() ? NO_LEVEL_CLIENT_ID : levelClientId;
}

std::string UseStatsManager::GetLevelClientIDFromBucket() const
{
    return m_saveDataManager
               ? m_saveDataManager->GetString(BucketGameCore::CURRENT_CLIENT_ID, "", NO_LEVEL_CLIENT_ID)
               : NO_LEVEL_CLIENT_ID;
}

int UseStatsManager::GetLevelAttemptCount(const std::string& levelClientID) const
{
    // -1 marks a level without a stored count, as distinct from a stored 0.
    return m_saveDataManager
               ? m_saveDataManager->GetInt(BucketGameCore::LEVEL_ATTEMPT_COUNT, levelClientID, -1)
               : -1;
}

void UseStatsManager::SaveGameSessionValues(const std::string& levelClientID, int levelAttempt)
{
    // The fields are set even without a store, so the current level stays readable in memory.
    LevelClientId = levelClientID;
    LevelAttemptCount = levelAttempt;
    if (!m_saveDataManager) return;
    m_saveDataManager->SetString(BucketGameCore::CURRENT_CLIENT_ID, "", levelClientID);
    m_saveDataManager->SetInt(BucketGameCore::LEVEL_ATTEMPT_COUNT, levelClientID, levelAttempt);
}

void UseStatsManager::SetupGameSessionValues()
{
    // The id has to be loaded first, because the attempt count is stored per level id.
    LevelClientId = GetLevelClientIDFromBucket();
    LevelAttemptCount = GetLevelAttemptCount(LevelClientId);
}

float UseStatsManager::GetDownloadSpeed() const
{
    return m_lowEndDeviceTests ? m_lowEndDeviceTests->GetDownloadSpeed() : 0.f;
}
float UseStatsManager::GetAverageFPSPerStage() const
{
    return m_lowEndDeviceTests ? m_lowEndDeviceTests->GetAverageFPSPerStage() : 0.f;
}
int UseStatsManager::GetAvailableDiskSpaceInMB() const
{
    return m_lowEndDeviceTests ? m_lowEndDeviceTests->GetAvailableDiskSpaceInMB() : 0;
}
int UseStatsManager::GetAvailableRAMSpaceInMB() const
{
    return m_lowEndDeviceTests ? m_lowEndDeviceTests->GetAvailableRAMSpaceInMB() : 0;
}

void UseStatsManager::HandleAdStartedEvent(const std::string&)
{
    // With the flag up, a pause that arrives during the ad does not bank the same play time again.
    m_adStarted = true;
    UpdateGameplayTime();
    m_adStartedTime = Now();
}

void UseStatsManager::HandleAdCompletedEvent(VTAds::AdType adType)
{
    // Must run before the duration is taken. In an unchanged session an ad from 10,000 to 40,000
    // lasts 30,000 ms. After a change the check has zeroed m_adStartedTime, so an end of 0 makes
    // the duration 0 instead of the whole time since the epoch.
    const bool changed = CheckSessionIDChanged();
    const std::int64_t end = changed ? 0 : Now();
    const std::int64_t duration = end - m_adStartedTime;
    if (adType == VTAds::AdType::REWARD)
    {
        m_sessionRewardAdWatchedDuration += duration;
        m_eventsTimeline.push_back({m_adStartedTime, end, TimeEventType::REWARD});
    }
    else if (adType == VTAds::AdType::INTERSTITIAL)
    {
        m_sessionInterstitialAdWatchedDuration += duration;
        m_eventsTimeline.push_back({m_adStartedTime, end, TimeEventType::INTERSTITIAL});
    }
    // An ad type matched by neither branch still reaches the event and the overall ad time, but
    // gets no timeline entry.
    SendAdDisplayedDurationEvent(duration);
    m_currentSessionAdWatchedDuration += duration;
    // Play starts again from here, and clearing the flag lets later pauses bank play time once
    // more.
    m_gameplayResumeTimeStamp = Now();
    m_adStarted = false;
}

void UseStatsManager::SendAdDisplayedDurationEvent(std::int64_t adWatchedTime)
{
    OnAdDisplayedDurationEvent.Raise(adWatchedTime);
}

} // namespace VTCore
