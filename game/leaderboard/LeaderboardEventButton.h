#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class Button;
class GameObject;
class Text;
} // namespace engine

namespace Tazzaroll
{

// The HUD's race button: it opens the leaderboard popup and, while the race runs, shows the
// time left.
class LeaderboardEventButton : public engine::Behaviour
{
    ENGINE_COMPONENT(LeaderboardEventButton, "Tazzaroll.LeaderboardEventButton")
public:
    static constexpr const char* LEADERBOARD_POPUP_PATH = "Prefabs/Popups/Leaderboard_New";

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::GameObject> m_timerObject;
    engine::Ref<engine::Text> m_timerText;
    bool m_isEventActive = false;

    LeaderboardEventButton() = default;
    LeaderboardEventButton(const LeaderboardEventButton& other);

    void EnableTimerOnEventStarted();
    void HideTimerObject();
    void OnClickEventButton();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::EventToken m_timerActiveToken;
    engine::EventToken m_eventEndedToken;
};

} // namespace Tazzaroll
