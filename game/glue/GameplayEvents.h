#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <string>

namespace Tazzaroll
{

// The game's own bus: station swipes, the van-decoration screen, the race timer and the end
// of the level's intro camera. Subscribers add their handler when created and remove it
// (by token) when destroyed.
class GameplayEvents
{
public:
    using BasicDelegate = engine::Event<>::Handler;
    using IntDelegate = engine::Event<int>::Handler;
    using StringDelegate = engine::Event<const std::string&>::Handler;
    using BoolDelegate = engine::Event<bool>::Handler;
    using FloatDelegate = engine::Event<float>::Handler;
    using LongDelegate = engine::Event<int64_t>::Handler;

    static engine::Event<int> RightSwipe; // trackIndex of the station selected after the swipe
    static engine::Event<int> LeftSwipe;
    static engine::Event<bool> VanUIActive;
    static engine::Event<> TimerActive;
    static engine::Event<> EventEnded;
    static engine::Event<> IntroSequenceEnded;
    static engine::Event<bool> RvGoldenCups;
    static engine::Event<> DummyEvent;

    static void SendRightSwipe(int trackIndex);
    static void SendLeftSwipe(int trackIndex);
    static void SendVanUIActive(bool isActive);
    static void SendTimerActive();
    static void SendEventEnded();
    static void SendIntroSequenceEnded();
    static void SendRvGoldenCups(bool value);
    static void SendDummyEvent();

    static void Reset();
};

} // namespace Tazzaroll
