#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class Button;
class GameObject;
class Text;
} // namespace engine

namespace VTGameCore
{
class AnimatorHelper;
} // namespace VTGameCore

namespace Tazzaroll
{

class LeaderboardWidget;

// The start, help and timer panel of the leaderboard popup: it starts the race, shows the time
// left, and hands the ranking widget its third-place score.
class LeaderboardUiHandler : public engine::Behaviour
{
    ENGINE_COMPONENT(LeaderboardUiHandler, "Tazzaroll.LeaderboardUiHandler")
public:
    static constexpr const char* LEADERBOARD_REWARDS_CLAIMED_PREFS_KEY = "LeaderboardRewardsClaimed";
    static constexpr const char* LEADERBOARD_EVENT_STARTED = "LeaderboardEventStarted";
    static constexpr const char* ANIM_EVENTBUTTON_PULSE = "EventButton-Pulse";
    static constexpr const char* PLAY_EVENT_LABEL = "PLAY EVENT";

    engine::Ref<engine::Text> m_timerText;
    engine::Ref<engine::Text> m_playLabel;
    engine::Ref<engine::Button> m_playButton;
    engine::Ref<LeaderboardWidget> m_leaderboardWidget;
    engine::Ref<engine::GameObject> m_introPanel;
    engine::Ref<engine::GameObject> m_startEventPanel;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<VTGameCore::AnimatorHelper> m_animator;
    float m_timeLeft = 0.f;
    float m_eventDuration = 0.f;
    int m_eventMaxScore = 0;
    int m_currentMaxScore = 0;
    int m_initialLeaderScoreGap = 0;

    void InitialiseEventTimer();
    void StartLeaderboardEventClicked();
    void ShowEventStartUI();
    void ShowEventHelpUI();
    void OnContinueClicked();
    void CloseEventStartUI();
    void UpdateLeaderboardScores();
    // The third-place score handed to the widget.
    int ThirdPlaceScore() const;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowClose(bool show);
    void HandOverScore(int score);
};

} // namespace Tazzaroll
