#pragma once

#include "core/ui/PopUpBase.h"

namespace Tazzaroll
{

// The race's window: it takes the player's score once per opening (the event café's cash),
// counts the openings and takes the player into the event café.
class LeaderboardPopup : public VTCore::PopUpBase
{
    ENGINE_COMPONENT(LeaderboardPopup, "Tazzaroll.LeaderboardPopup")
public:
    static constexpr const char* LEADERBOARD_ACCESS_FREQUENCY_KEY = "LeaderboardAccessFrequency";
    static constexpr const char* LEADERBOARD_RACE_FIRST_SHOW_ACCEPT_KEY = "LeaderboardRaceFirstShowAccept";

    LeaderboardPopup() = default;
    LeaderboardPopup(const LeaderboardPopup& other) : VTCore::PopUpBase(other) {}

    void CalculatePlayerScore();
    void OnClickPlayButton();
    void OnEventEnded();
    void CheckForFirstShownAccepted();
    bool IsOpeningLeaderboardFirstTime() const;
    void SetAnalyticsData();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken m_eventEndedToken;
};

} // namespace Tazzaroll
