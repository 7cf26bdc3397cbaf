#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace VTGameCore
{
class IProgressRewardable;
} // namespace VTGameCore

namespace VTGameCore::Events
{

// The game core's bus: game start and restart, stage and level transitions, game over and
// the bank's balance changes.
class GameCoreEvents
{
public:
    static engine::Event<> LevelCompleted;
    static engine::Event<> GameStageStarted;
    static engine::Event<> GameplayLevelCompleted;
    static engine::Event<> GameplayStageComplete;
    static engine::Event<> GameOver;
    static engine::Event<> GameRestarted;
    static engine::Event<> GameStarted;
    static engine::Event<> LevelGeneratedEvent;
    // newValue, currencyID (never null: a missing id arrives as ""), diff
    static engine::Event<int64_t, const std::string&, int64_t> MoneyValueChanged;
    static engine::Event<IProgressRewardable*> NewProgressRewardable;
    static engine::Event<> GameStageCompleted;
    static engine::Event<> GameStageFailed;

    static void SendLevelCompletedEvent();
    static void SendGameStageStartedEvent();
    static void SendGameplayLevelCompletedEvent();
    static void SendGameplayStageCompleteEvent();
    static void SendGameOverEvent();
    static void SendGameRestartedEvent();
    static void SendGameStartedEvent();
    static void SendLevelGeneratedEvent();
    // A null currencyID reaches the handlers as the empty string.
    static void SendMoneyValueChanged(int64_t rewardAmount, const char* currencyID, int64_t diffAmount);
    static void SendMoneyValueChanged(int64_t rewardAmount, std::string_view currencyID, int64_t diffAmount);
    static void SendNewProgressRewardable(IProgressRewardable* rewardable);
    static void SendGameStageCompletedEvent();
    static void SendGameStageFailedEvent();

    static void Reset();
};

} // namespace VTGameCore::Events
