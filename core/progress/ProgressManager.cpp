/*
 * Tracks the player's level and stage, measures play and ad time per stage and reports each start,
 * completion, failure and quit to one event sink. Indices and durations are written through to the
 * core's save buckets, so they survive a restart, while the time of the running stage lives in
 * members. StartStage resets the timers, pausing banks the elapsed time in the bucket, and
 * CompleteStage or FailStage adds the banked and running parts through CalculateLevelDurations
 * before sending the event. That order matters, because the event takes its totals from members
 * which the calculation fills.
 */
#include "core/progress/ProgressManager.h"

#include "core/facade/CoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/save/buckets/BucketGameCore.h"
#include "core/save/project/BucketGameplaySubmodule.h"
#include "core/stats/UseStatsManager.h"
#include "core/time/TimeUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineStatic.h"
#include "engine/core/Log.h"

namespace VTGameCore
{

using Events::GameCoreEvents;
using VTCore::BucketGameCore;
using VTCore::Zirodadu;

namespace
{

ProgressManager::LevelProgressEventSink& Sink()
{
    static engine::EngineStatic<ProgressManager::LevelProgressEventSink> sink;
    return *sink;
}

const char* StateName(ProgressManager::ProgressState state)
{
    switch (state)
    {
    case ProgressManager::ProgressState::START:
        return "START";
    case ProgressManager::ProgressState::COMPLETE:
        return "COMPLETE";
    case ProgressManager::ProgressState::FAIL:
        return "FAIL";
    case ProgressManager::ProgressState::QUIT:
        return "QUIT";
    }
    return "";
}

std::int64_t Now()
{
    return VTCore::TimeUtils::GetEpochTimeMills();
}

// These helpers tolerate a missing core: reads give the default and writes are dropped, so
// progress then lives in memory only.
int GetInt(const char* key, int defaultValue)
{
    Zirodadu::CoreAccess* core = Zirodadu::Core();
    return core ? core->GetInt(key, defaultValue) : defaultValue;
}

void SetInt(const char* key, int value)
{
    if (Zirodadu::CoreAccess* core = Zirodadu::Core()) core->SetInt(key, value);
}

std::int64_t GetLong(const char* key)
{
    Zirodadu::CoreAccess* core = Zirodadu::Core();
    return core ? core->GetLong(key, 0) : 0;
}

void SetLong(const char* key, std::int64_t value)
{
    if (Zirodadu::CoreAccess* core = Zirodadu::Core()) core->SetLong(key, value);
}

bool GetBool(const char* key)
{
    Zirodadu::CoreAccess* core = Zirodadu::Core();
    return core && core->GetBool(key, false);
}

void SetBool(const char* key, bool value)
{
    if (Zirodadu::CoreAccess* core = Zirodadu::Core()) core->SetBool(key, value);
}

// A missing key reads as 0, which can never raise a stored index of 0 or more in the constructor's
// comparisons.
int ReadOldIndex(const char* key)
{
    Zirodadu::CoreAccess* core = Zirodadu::Core();
    return core && core->BucketKeyExists(key) ? core->GetInt(key, 0) : 0;
}

} // namespace

void ProgressManager::SetLevelProgressEventSink(LevelProgressEventSink sink)
{
    Sink() = std::move(sink);
}

// Loads the saved indices and merges in those kept under the older gameplay bucket keys. With
// level 3, stage 1 stored and level 5, stage 2 under the old keys, the level becomes 5, the stage
// 2, and both are saved under the new keys.
ProgressManager::ProgressManager()
{
    CurrentLevel = GetInt(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, 0);
    CurrentStage = GetInt(BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, 0);

    using Tazzaroll::BucketGameplaySubmodule;
    const int oldLevel = ReadOldIndex(BucketGameplaySubmodule::PROGRESS_MANAGER_LEVEL);
    const int oldStage = ReadOldIndex(BucketGameplaySubmodule::PROGRESS_MANAGER_STAGE);
    if (CurrentLevel < oldLevel)
    {
        CurrentLevel = oldLevel;
        SetInt(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, CurrentLevel);
    }
    // Runs after the level merge on purpose: an old stage number means something only within its
    // own level, so it counts only if the old level is now the current one.
    if (CurrentStage < oldStage && oldLevel == CurrentLevel)
    {
        CurrentStage = oldStage;
        SetInt(BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, CurrentStage);
    }

    LastActiveLevel = GetInt(BucketGameCore::LAST_ACTIVE_PROGRESS_MANAGER_LEVEL_INDEX, 0);
    LastActiveStage = GetInt(BucketGameCore::LAST_ACTIVE_PROGRESS_MANAGER_STAGE_INDEX, 0);

    SetupUseStatsManager();
    m_adWatchedToken = VTCore::UseStatsManager::OnAdDisplayedDurationEvent.Add(
        [this](std::int64_t duration) { HandleAdWatchedEvent(duration); });
}

ProgressManager::~ProgressManager()
{
    // The handler captures this, so it must be gone before the object is.
    VTCore::UseStatsManager::OnAdDisplayedDurationEvent.Remove(m_adWatchedToken);
}

// Keeps a manager already found. It can stay null when there is no core, so users of
// m_useStatsManager check it first.
void ProgressManager::SetupUseStatsManager()
{
    if (m_useStatsManager) return;
    if (Zirodadu::CoreAccess* core = Zirodadu::Core()) m_useStatsManager = core->GetUseStats();
}

void ProgressManager::HandleAdWatchedEvent(std::int64_t adWatchedDuration)
{
    m_adWatchedDurationPerLevel = adWatchedDuration;
}

void ProgressManager::StartStage(int stageNumber, int levelNumber, const std::string& levelId)
{
    // Banked durations are cleared only if the previous stage was completed or failed. After an
    // interrupted stage the flag is still false, and the time saved on pause counts toward the new
    // attempt.
    if (GetBool(BucketGameCore::LAST_STAGE_COMPLETED))
    {
        SetLong(BucketGameCore::CURRENT_LEVEL_DURATION, 0);
        SetLong(BucketGameCore::CURRENT_LEVEL_AD_WATCHED_DURATION, 0);
        SetBool(BucketGameCore::LAST_STAGE_COMPLETED, false);
    }
    const int stage = ResolveStage(stageNumber);
    // A negative level number selects the current level.
    const int level = levelNumber < 0 ? CurrentLevel : levelNumber;

    m_stageStarted = true;
    m_totalLevelProgressDuration = 0;
    m_adWatchedDurationPerLevel = 0;
    m_levelDurationUntilPause = 0;
    m_levelProgressTime = 0;
    m_levelStartTime = Now();

    // Records the manager's own position, not the level and stage passed in, which go only into
    // the event.
    LastActiveLevel = CurrentLevel;
    LastActiveStage = CurrentStage;
    SetInt(BucketGameCore::LAST_ACTIVE_PROGRESS_MANAGER_STAGE_INDEX, LastActiveStage);
    SetInt(BucketGameCore::LAST_ACTIVE_PROGRESS_MANAGER_LEVEL_INDEX, LastActiveLevel);

    SendLevelProgressEvent(level, stage, ProgressState::START, 0, 0, 0, levelId);
    GameCoreEvents::SendGameStageStartedEvent();
}

// Returns true when this stage finished the level. With levelSize 3 and CurrentStage 2, the stage
// rises to 3, wraps to 0 and the level goes up by one. A levelSize of 0 or less never ends the
// level, so the stage just keeps rising.
bool ProgressManager::CompleteStage(int levelSize, int score, int stageNumber, const std::string& levelId)
{
    // Taken before the indices advance, so the event names the stage just finished and not the
    // next one.
    const int level = CurrentLevel;
    const int stage = ResolveStage(stageNumber);
    m_stageStarted = false;
    CalculateLevelDurations();

    ++CurrentStage;
    SetInt(BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, CurrentStage);
    GameCoreEvents::SendGameStageCompletedEvent();

    bool levelCompleted = false;
    if (levelSize > 0 && CurrentStage >= levelSize)
    {
        CurrentStage = 0;
        SetInt(BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, CurrentStage);
        ++CurrentLevel;
        SetInt(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, CurrentLevel);
        GameCoreEvents::SendLevelCompletedEvent();
        levelCompleted = true;
    }

    SendLevelProgressEvent(level, stage, ProgressState::COMPLETE, m_totalLevelProgressDuration,
                           m_totalLevelAdWatchedDuration, score, levelId);
    return levelCompleted;
}

// Leaves CurrentLevel and CurrentStage as they are, so the same stage can be tried again.
void ProgressManager::FailStage(int score, int stageNumber, const std::string& levelId)
{
    const int stage = ResolveStage(stageNumber);
    m_stageStarted = false;
    CalculateLevelDurations();
    GameCoreEvents::SendGameStageFailedEvent();
    SendLevelProgressEvent(CurrentLevel, stage, ProgressState::FAIL, m_totalLevelProgressDuration,
                           m_totalLevelAdWatchedDuration, score, levelId);
}

// Only reports: both durations go out as 0, and neither the indices nor the banked times change.
void ProgressManager::QuitStage(int score, int stageNumber, const std::string& levelId)
{
    SendLevelProgressEvent(CurrentLevel, ResolveStage(stageNumber), ProgressState::QUIT, 0, 0, score,
                           levelId);
}

void ProgressManager::OverrideLevel(int level)
{
    CurrentLevel = level;
    SetInt(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, CurrentLevel);
}

void ProgressManager::OverrideStage(int stage)
{
    CurrentStage = stage;
    SetInt(BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, CurrentStage);
}

// The ad total comes first because the play total includes it. With 60000 ms of play and 5000 ms
// of ads banked, 30000 ms since the start and 10000 ms of new ads, the ad total is 15000 and the
// play total 60000 + 30000 + 15000 = 105000.
void ProgressManager::CalculateLevelDurations()
{
    m_levelProgressTime = Now();
    m_totalLevelAdWatchedDuration =
        GetLong(BucketGameCore::CURRENT_LEVEL_AD_WATCHED_DURATION) + m_adWatchedDurationPerLevel;
    m_totalLevelProgressDuration = GetLong(BucketGameCore::CURRENT_LEVEL_DURATION) +
                                   (m_levelProgressTime - m_levelStartTime) + m_totalLevelAdWatchedDuration;
    // Tells the next StartStage to clear the banked durations; failing a stage sets it too.
    SetBool(BucketGameCore::LAST_STAGE_COMPLETED, true);
}

// Restarting the clock on resume keeps background time out of the total. A stage started at 1000
// and paused at 5000 banks 4000 ms; resumed at 65000 and finished at 70000, it adds 5000 and gives
// 9000 ms, ads aside.
void ProgressManager::DoOnApplicationPause(bool pause)
{
    if (!m_stageStarted) return;
    if (pause)
        SaveLevelProgressOnPause();
    else
        m_levelStartTime = Now();
}

void ProgressManager::SaveLevelProgressOnPause()
{
    m_levelDurationUntilPause = Now() - m_levelStartTime;
    SetLong(BucketGameCore::CURRENT_LEVEL_DURATION,
            GetLong(BucketGameCore::CURRENT_LEVEL_DURATION) + m_levelDurationUntilPause);
    SetLong(BucketGameCore::CURRENT_LEVEL_AD_WATCHED_DURATION,
            GetLong(BucketGameCore::CURRENT_LEVEL_AD_WATCHED_DURATION) + m_adWatchedDurationPerLevel);
    // This ad time is now in the bucket; left here, CalculateLevelDurations would add it a second
    // time.
    m_adWatchedDurationPerLevel = 0;
}

// Only START changes an existing count: a stored 2 becomes 3 and is returned, and the COMPLETE or
// FAIL that follows reads 3 again. Without a stats manager or a level id the answer is 0.
int ProgressManager::GetLevelAttemptCount(const std::string& levelId, ProgressState state)
{
    if (!m_useStatsManager) return 0;
    m_currentLevelId = m_useStatsManager->GetLevelClientIDFromBucket();
    if (levelId.empty()) return 0;
    if (levelId != m_currentLevelId)
    {
        // A negative count marks a level with no record; it is entered with 0, and that first call
        // reports 0 even for START.
        if (m_useStatsManager->GetLevelAttemptCount(levelId) < 0)
        {
            m_useStatsManager->SaveGameSessionValues(levelId, 0);
            return 0;
        }
        m_currentLevelId = levelId;
    }
    const int count = m_useStatsManager->GetLevelAttemptCount(m_currentLevelId);
    if (state != ProgressState::START) return count;
    m_useStatsManager->SaveGameSessionValues(m_currentLevelId, count + 1);
    return count + 1;
}

void ProgressManager::SendLevelProgressEvent(int level, int stage, ProgressState state, std::int64_t playTime,
                                             std::int64_t adTime, int, const std::string& levelId)
{
    // Analytics book-keeping: a developer's line, not a player's.
    engine::Log::Debug("Level progress event: level ", level, ", stage ", stage, ", ", StateName(state),
                       levelId.empty()
                           ? std::string(" (the game gives no level id, so no attempt is counted)")
                           : ", level id " + levelId);
    LevelProgressEvent event;
    event.level = level;
    event.stage = stage;
    event.state = state;
    // This call has a side effect: for START it saves a raised count. It must run once per event,
    // and it runs even when no sink is set.
    event.attemptCount = GetLevelAttemptCount(levelId, state);
    event.levelId = levelId;
    // START and QUIT leave the times and frame rate at the event's defaults.
    if (state == ProgressState::COMPLETE || state == ProgressState::FAIL)
    {
        event.playTime = playTime;
        event.adTime = adTime;
        event.frameRate = m_useStatsManager ? m_useStatsManager->GetAverageFPSPerStage() : 0.f;
    }
    if (const LevelProgressEventSink& sink = Sink()) sink(event);
}

} // namespace VTGameCore
