#pragma once

#include <string>
#include <utility>

namespace Tazzaroll
{

class GameManagerInGame;

// The in-game manager's side of the leaderboard race: whether the race runs and how long it has
// left (written by the race's timer and screens), the prize of a race won, the HUD's race button
// and the play-time stamps of the race analytics.
class CafeRace
{
public:
    explicit CafeRace(GameManagerInGame& manager) : m_manager(manager) {}
    CafeRace(const CafeRace&) = delete;

    bool IsEventActive() const { return m_isEventActive; }
    float EventDurationLeft() const { return m_eventDurationLeft; }
    const std::string& EventTimeSpan() const { return m_eventTimeSpan; }
    void SetEventActive(bool active) { m_isEventActive = active; }
    void SetEventDurationLeft(float seconds) { m_eventDurationLeft = seconds; }
    void SetEventTimeSpan(std::string text) { m_eventTimeSpan = std::move(text); }

    // At creation: whether a race was started before.
    void ReadStarted();
    void SaveTimeStampForEventAnalytics(bool eventOpened);
    void CheckForLeaderboardEventReward();
    // The HUD race button: hidden while the race is switched off, shown from café 2 on.
    void CheckForLeaderboardFtue();
    void OnLeaderboardRewardClaimed();

private:
    GameManagerInGame& m_manager;
    bool m_isEventActive = false;
    float m_eventDurationLeft = 0.f;
    std::string m_eventTimeSpan;
};

} // namespace Tazzaroll
