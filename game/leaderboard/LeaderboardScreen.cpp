/*
 * Runs the leaderboard page's buttons and reports once that the scrolling is over. Config stores
 * the callback to call, and OnScrollingFinished, also reached through the skip button, hides that
 * button and calls it. A flag keeps the callback from running twice. Name changes are passed on to
 * the player's cell.
 */
#include "game/leaderboard/LeaderboardScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/leaderboard/LeaderboardCell.h"
#include "game/leaderboard/LeaderboardWidget.h"

namespace Tazzaroll
{

// The callback and the flag are left out, so a copy starts unfinished and needs its own Config.
LeaderboardScreen::LeaderboardScreen(const LeaderboardScreen& other)
    : VTUserInterface::Screen(other), m_leaderboard(other.m_leaderboard),
      m_leaderboardSkipButton(other.m_leaderboardSkipButton),
      m_leaderboardHelpButton(other.m_leaderboardHelpButton)
{
}

void LeaderboardScreen::Awake()
{
    if (m_leaderboardSkipButton)
        m_leaderboardSkipButton->onClick.AddListener([this] { OnScrollingFinished(); }, this);
    if (m_leaderboardHelpButton)
        m_leaderboardHelpButton->onClick.AddListener([this] { OnLeaderboardHelpPressed(); }, this);
}

void LeaderboardScreen::OnDestroy()
{
    if (m_leaderboardSkipButton) m_leaderboardSkipButton->onClick.RemoveListeners(this);
    if (m_leaderboardHelpButton) m_leaderboardHelpButton->onClick.RemoveListeners(this);
}

void LeaderboardScreen::Config(bool /*animate*/, std::function<void()> scrollingFinished,
                               std::function<void()> /*introFinished*/)
{
    m_onScrollingAnimationFinished = std::move(scrollingFinished);
}

void LeaderboardScreen::OnScrollingFinished()
{
    if (m_isAnimationCallbackCalled) return;
    // Set before the callback runs, so a callback that leads back here returns at the check above.
    m_isAnimationCallbackCalled = true;
    if (m_leaderboardSkipButton) m_leaderboardSkipButton->gameObject()->SetActive(false);
    if (m_onScrollingAnimationFinished) m_onScrollingAnimationFinished();
}

void LeaderboardScreen::OnNameChanged(const std::string& name)
{
    if (!m_leaderboard) return;
    // Changes the shown name only; the cell's stored data keeps the name it was configured with.
    if (LeaderboardCell* cell = m_leaderboard->GetPlayerCell()) cell->SetName(name);
}

} // namespace Tazzaroll
