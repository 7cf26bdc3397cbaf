#pragma once

#include "engine/core/Object.h"
#include "services/screens/Screen.h"

#include <cstdint>

namespace DEZarudiza
{
class VideoEarningsButtons;
}

namespace Tazzaroll
{

// The first page: its button starts a play.
class StartScreen : public VTUserInterface::Screen
{
    ENGINE_COMPONENT(StartScreen, "StartScreen")
public:
    // Shows the game page, raises GameStarted and records a new play.
    void StartGame();
};

class GameScreen : public VTUserInterface::Screen
{
    ENGINE_COMPONENT(GameScreen, "GameScreen")
};

// Pays the level's reward through its earnings buttons, then restarts the stage.
class LevelCompleteScreen : public VTUserInterface::Screen
{
    ENGINE_COMPONENT(LevelCompleteScreen, "LevelCompleteScreen")
public:
    std::int64_t m_baseEarnings = 100;
    engine::Ref<DEZarudiza::VideoEarningsButtons> m_videoEarningsButtons;

    // The base earnings times the 1-based current level.
    std::int64_t GetRewardAmount() const;
    // Restarts the stage without a reward.
    void ResetGame();
    // Whichever button was pressed: pays the reward and restarts the stage.
    void OnButtonPressed();

    std::int64_t rewardAmount() const { return m_rewardAmount; }

protected:
    void Start() override;

private:
    std::int64_t m_rewardAmount = 0;
};

class GameOverScreen : public VTUserInterface::Screen
{
    ENGINE_COMPONENT(GameOverScreen, "GameOverScreen")
public:
    // Back to the start page.
    void ResetGame();
};

class LevelSelectScreen : public VTUserInterface::Screen
{
    ENGINE_COMPONENT(LevelSelectScreen, "LevelSelectScreen")
};

// Registers the screen templates under their resource paths ("Prefabs/Screens/Screen-…").
void RegisterGameScreens();

} // namespace Tazzaroll
