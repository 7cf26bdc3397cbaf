#pragma once

#include "engine/core/Object.h"
#include "services/screens/Screen.h"

#include <functional>
#include <string>

namespace engine
{
class Button;
} // namespace engine

namespace Tazzaroll
{

class LeaderboardWidget;

// The leaderboard as a full page of the screen stack, with a button that skips the scroll and a
// help button.
class LeaderboardScreen : public VTUserInterface::Screen
{
    ENGINE_COMPONENT(LeaderboardScreen, "Tazzaroll.LeaderboardScreen")
public:
    engine::Ref<LeaderboardWidget> m_leaderboard;
    engine::Ref<engine::Button> m_leaderboardSkipButton;
    engine::Ref<engine::Button> m_leaderboardHelpButton;
    bool m_isAnimationCallbackCalled = false;
    std::function<void()> m_onScrollingAnimationFinished;

    LeaderboardScreen() = default;
    LeaderboardScreen(const LeaderboardScreen& other);

    void Config(bool animate, std::function<void()> scrollingFinished, std::function<void()> introFinished);
    void OnScrollingFinished();
    void OnLeaderboardHelpPressed() {}
    void OnNameChanged(const std::string& name);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Tazzaroll
