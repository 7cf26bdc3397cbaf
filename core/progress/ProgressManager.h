#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <string>

namespace VTCore
{
class UseStatsManager;
} // namespace VTCore

namespace VTGameCore
{

// Where the player stands: the current level and stage indices, those of the last started stage,
// and the play and ad time of the current level. Persists them in the save store (through the
// facade's core access), announces stage and level transitions on the game-core bus and reports
// every start, completion, failure and quit of a stage as a level-progress event. Main thread only.
class ProgressManager
{
public:
    enum class ProgressState
    {
        START = 0,
        COMPLETE = 1,
        FAIL = 2,
        QUIT = 3,
    };

    // What the "game_level_progress" analytics event carries.
    struct LevelProgressEvent
    {
        int level = 0;
        int stage = 0;
        ProgressState state = ProgressState::START;
        int attemptCount = 0;
        std::string levelId; // empty for none
        // Sent for COMPLETE and FAIL only.
        std::int64_t playTime = 0;
        std::int64_t adTime = 0;
        float frameRate = 0.f;
    };
    using LevelProgressEventSink = std::function<void(const LevelProgressEvent&)>;

    // Reads the indices (with the migration from the older keys), takes the use statistics from the
    // facade and subscribes to the ad durations they announce.
    ProgressManager();
    ~ProgressManager();
    ProgressManager(const ProgressManager&) = delete;
    ProgressManager& operator=(const ProgressManager&) = delete;

    // A negative stage or level number means the current one.
    void StartStage(int stageNumber, int levelNumber, const std::string& levelId);
    // True when this completion finished the level (levelSize > 0 and the stage reached it).
    bool CompleteStage(int levelSize, int score, int stageNumber, const std::string& levelId);
    void FailStage(int score, int stageNumber, const std::string& levelId);
    void QuitStage(int score, int stageNumber, const std::string& levelId);
    void OverrideLevel(int level);
    void OverrideStage(int stage);

    void DoOnApplicationPause(bool pause);
    void SaveLevelProgressOnPause();
    void SetupUseStatsManager();
    void HandleAdWatchedEvent(std::int64_t adWatchedDuration);

    int CurrentLevel = 0;
    int CurrentStage = 0;
    int LastActiveLevel = 0;
    int LastActiveStage = 0;

    // Receives each level-progress event; the analytics layer installs it. Without one the
    // events are only logged.
    static void SetLevelProgressEventSink(LevelProgressEventSink sink);

private:
    void SendLevelProgressEvent(int level, int stage, ProgressState state, std::int64_t playTime,
                                std::int64_t adTime, int score, const std::string& levelId);
    int GetLevelAttemptCount(const std::string& levelId, ProgressState state);
    void CalculateLevelDurations();
    int ResolveStage(int stageNumber) const { return stageNumber < 0 ? CurrentStage : stageNumber; }

    std::int64_t m_levelStartTime = 0;
    std::int64_t m_levelDurationUntilPause = 0;
    std::int64_t m_levelProgressTime = 0;
    std::int64_t m_totalLevelAdWatchedDuration = 0;
    std::int64_t m_totalLevelProgressDuration = 0;
    std::int64_t m_adWatchedDurationPerLevel = 0;
    bool m_stageStarted = false;
    std::string m_currentLevelId;
    VTCore::UseStatsManager* m_useStatsManager = nullptr;
    engine::EventToken m_adWatchedToken;
};

} // namespace VTGameCore
