/*
 * Defines the shared event objects of the bus and the functions that raise them. Each Send
 * function passes its argument straight to its own event, so nothing is stored here between calls.
 * Reset empties the whole bus through a hook registered with the engine at static initialisation.
 */
#include "game/glue/GameplayEvents.h"

#include "engine/core/Engine.h"

namespace Tazzaroll
{

engine::Event<int> GameplayEvents::RightSwipe;
engine::Event<int> GameplayEvents::LeftSwipe;
engine::Event<bool> GameplayEvents::VanUIActive;
engine::Event<> GameplayEvents::TimerActive;
engine::Event<> GameplayEvents::EventEnded;
engine::Event<> GameplayEvents::IntroSequenceEnded;
engine::Event<bool> GameplayEvents::RvGoldenCups;
engine::Event<> GameplayEvents::DummyEvent;

namespace
{
// The comma expression drops the hook call's result and yields true, which lets a namespace-scope
// constant do the registration before main runs.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&GameplayEvents::Reset), true);
} // namespace

void GameplayEvents::SendRightSwipe(int trackIndex)
{
    RightSwipe.Raise(trackIndex);
}
void GameplayEvents::SendLeftSwipe(int trackIndex)
{
    LeftSwipe.Raise(trackIndex);
}
void GameplayEvents::SendVanUIActive(bool isActive)
{
    VanUIActive.Raise(isActive);
}
void GameplayEvents::SendTimerActive()
{
    TimerActive.Raise();
}
void GameplayEvents::SendEventEnded()
{
    EventEnded.Raise();
}
void GameplayEvents::SendIntroSequenceEnded()
{
    IntroSequenceEnded.Raise();
}
void GameplayEvents::SendRvGoldenCups(bool value)
{
    RvGoldenCups.Raise(value);
}
void GameplayEvents::SendDummyEvent()
{
    DummyEvent.Raise();
}

void GameplayEvents::Reset()
{
    (void)s_resetRegistered;
    // A new event needs its own line here, or its handlers outlive a reset.
    RightSwipe.Clear();
    LeftSwipe.Clear();
    VanUIActive.Clear();
    TimerActive.Clear();
    EventEnded.Clear();
    IntroSequenceEnded.Clear();
    RvGoldenCups.Clear();
    DummyEvent.Clear();
}

} // namespace Tazzaroll
