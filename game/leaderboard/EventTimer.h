#pragma once

#include "engine/core/Event.h"
#include "engine/packages/formats/DateRules.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tazzaroll
{

// The race clock. It counts the race's elapsed time while the café runs (only after the café's
// intro has ended), keeps it across restarts by a snapshot of the wall-clock moment and the
// elapsed time (every 5 s, on quit and on focus loss), so that real time runs on while the game
// is closed, and ends the race when no time is left.
class EventTimer : public engine::Behaviour
{
    ENGINE_COMPONENT(EventTimer, "Tazzaroll.EventTimer")
public:
    static constexpr const char* POPUP_EVENT_END_PATH = "Prefabs/Popups/Popup-Event End UI";
    static constexpr int LEADERBOARD_RACE_EVENT_STATION_COUNT = 5;
    static constexpr const char* KEY_EVENT_STARTED = "LeaderboardEventStarted";
    static constexpr const char* KEY_REWARDS_CLAIMED = "LeaderboardRewardsClaimed";
    static constexpr const char* KEY_EVENT_LEVEL_MONEY = "EventLevelMoney";
    static constexpr const char* KEY_EVENT_TOTAL_CASH = "EventLevelTotalCashEarned";

    float m_timeLeft = 0.f;
    float m_eventDuration = 0.f;
    float m_saveTimeElapsed = 0.f;
    engine::DateTimeTicks m_elapsedTime{0};
    float m_saveDelay = 5.f;
    const std::string m_timerPrefsKey = "LeaderboardRaceTimer";
    const std::string m_elapsedTimePrefsKey = "LeaderboardRaceElapsedTime";
    bool m_isEventStarted = false;
    bool m_canCheckTime = false;

    EventTimer() = default;
    EventTimer(const EventTimer& other);

    void ActivateTimer();
    void OnTimerReachesZero();
    void ResetEventMachinesData();
    void CheckIfEventIsOver();
    void OverrideEventDuration(float seconds) { m_eventDuration = seconds; }

    // "00d 00h 00m" for a number of seconds: whole days and hours, minutes taken up to the next
    // whole minute.
    static std::string TimeText(float seconds);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void SaveSnapshot();

    engine::EventToken m_timerActiveToken;
    engine::EventToken m_introEndedToken;
};

} // namespace Tazzaroll
