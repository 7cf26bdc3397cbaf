/*
 * Defines the game core's static events and raises each through its own Send method, synchronously
 * with the arguments given. Subscribers attach to the events directly. A hook registered during
 * static initialisation calls Reset, which drops the handlers of all of them.
 */
#include "core/gamecore/GameCoreEvents.h"

#include "engine/core/Engine.h"

namespace VTGameCore::Events
{

engine::Event<> GameCoreEvents::LevelCompleted;
engine::Event<> GameCoreEvents::GameStageStarted;
engine::Event<> GameCoreEvents::GameplayLevelCompleted;
engine::Event<> GameCoreEvents::GameplayStageComplete;
engine::Event<> GameCoreEvents::GameOver;
engine::Event<> GameCoreEvents::GameRestarted;
engine::Event<> GameCoreEvents::GameStarted;
engine::Event<> GameCoreEvents::LevelGeneratedEvent;
engine::Event<int64_t, const std::string&, int64_t> GameCoreEvents::MoneyValueChanged;
engine::Event<IProgressRewardable*> GameCoreEvents::NewProgressRewardable;
engine::Event<> GameCoreEvents::GameStageCompleted;
engine::Event<> GameCoreEvents::GameStageFailed;

namespace
{
// The comma expression calls AddResetHook for its effect and then yields true, so the constant
// exists only to get the hook registered before main code runs.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&GameCoreEvents::Reset), true);
} // namespace

void GameCoreEvents::SendLevelCompletedEvent()
{
    LevelCompleted.Raise();
}
void GameCoreEvents::SendGameStageStartedEvent()
{
    GameStageStarted.Raise();
}
void GameCoreEvents::SendGameplayLevelCompletedEvent()
{
    GameplayLevelCompleted.Raise();
}
void GameCoreEvents::SendGameplayStageCompleteEvent()
{
    GameplayStageComplete.Raise();
}
void GameCoreEvents::SendGameOverEvent()
{
    GameOver.Raise();
}
void GameCoreEvents::SendGameRestartedEvent()
{
    GameRestarted.Raise();
}
void GameCoreEvents::SendGameStartedEvent()
{
    GameStarted.Raise();
}
void GameCoreEvents::SendLevelGeneratedEvent()
{
    LevelGeneratedEvent.Raise();
}

void GameCoreEvents::SendMoneyValueChanged(int64_t rewardAmount, const char* currencyID, int64_t diffAmount)
{
    // The explicit string_view selects the other overload; a plain const char* would call this
    // method again without end. The null test comes first because a string_view must not be built
    // from a null pointer. For example, (150, null, 50) reaches the handlers as 150, "", 50.
    SendMoneyValueChanged(rewardAmount, std::string_view(currencyID ? currencyID : ""), diffAmount);
}

void GameCoreEvents::SendMoneyValueChanged(int64_t rewardAmount, std::string_view currencyID,
                                           int64_t diffAmount)
{
    // Without handlers the string copy below is saved.
    if (MoneyValueChanged.Empty()) return;
    // Handlers receive a reference to this local, so one that needs the id after Raise returns
    // must copy it.
    const std::string id(currencyID);
    MoneyValueChanged.Raise(rewardAmount, id, diffAmount);
}

void GameCoreEvents::SendNewProgressRewardable(IProgressRewardable* rewardable)
{
    NewProgressRewardable.Raise(rewardable);
}
void GameCoreEvents::SendGameStageCompletedEvent()
{
    GameStageCompleted.Raise();
}
void GameCoreEvents::SendGameStageFailedEvent()
{
    GameStageFailed.Raise();
}

// An event added to this class needs its Clear here too, or its handlers would outlive the reset.
void GameCoreEvents::Reset()
{
    (void)s_resetRegistered;
    LevelCompleted.Clear();
    GameStageStarted.Clear();
    GameplayLevelCompleted.Clear();
    GameplayStageComplete.Clear();
    GameOver.Clear();
    GameRestarted.Clear();
    GameStarted.Clear();
    LevelGeneratedEvent.Clear();
    MoneyValueChanged.Clear();
    NewProgressRewardable.Clear();
    GameStageCompleted.Clear();
    GameStageFailed.Clear();
}

} // namespace VTGameCore::Events
