/*
 * Pairs each screen identifier with a prefab path by position, so the enum and the table must
 * change together.
 */
#pragma once

#include <array>
#include <string>

namespace VTUserInterface
{
class Screen;
}

namespace VTGameCore
{

// The game's screens by identifier, pushed and replaced on the screen manager's single instance.
class GameScreenManager
{
public:
    enum class ScreenID
    {
        NONE = 0,
        START_SCREEN = 1,
        GAME_SCREEN = 2,
        LEVEL_COMPLETE = 3,
        GAME_OVER = 4,
        LEVEL_SELECT = 5,
    };

    // GAME_OVER is 4 and so picks the fifth entry. The size is fixed at 6: with fewer strings the
    // rest would be null pointers, from which no std::string can be built.
    static constexpr std::array<const char*, 6> ScreenDir = {
        "NONE",
        "Prefabs/Screens/Screen-StartScreen",
        "Prefabs/Screens/Screen-GameScreen",
        "Prefabs/Screens/Screen-LevelComplete",
        "Prefabs/Screens/Screen-GameOver",
        "Prefabs/Screens/Screen-LevelSelect",
    };

    static VTUserInterface::Screen* PushScreen(ScreenID screen, bool pushBehind);
    static VTUserInterface::Screen* ReplaceScreen(ScreenID screen, bool pushBehind);
    static void PopScreen();
    static std::string GetScreenDir(ScreenID screen);
};

} // namespace VTGameCore
