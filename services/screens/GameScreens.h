#pragma once

#include "services/screens/Screen.h"

namespace Tazzaroll
{

// The game's screen pages; their content comes with the game UI.
class StartScreen : public VTUserInterface::Screen
{
    ENGINE_COMPONENT(StartScreen, "StartScreen")
};

class GameScreen : public VTUserInterface::Screen
{
    ENGINE_COMPONENT(GameScreen, "GameScreen")
};

class LevelCompleteScreen : public VTUserInterface::Screen
{
    ENGINE_COMPONENT(LevelCompleteScreen, "LevelCompleteScreen")
};

class GameOverScreen : public VTUserInterface::Screen
{
    ENGINE_COMPONENT(GameOverScreen, "GameOverScreen")
};

class LevelSelectScreen : public VTUserInterface::Screen
{
    ENGINE_COMPONENT(LevelSelectScreen, "LevelSelectScreen")
};

// Registers the screen templates under their resource paths ("Prefabs/Screens/Screen-…").
void RegisterGameScreens();

} // namespace Tazzaroll
