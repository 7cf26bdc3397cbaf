#pragma once

#include "services/levels/LevelLists.h"

#include <string>

namespace VTGameCore
{

class GameManager;

// The packaged level lists and the scenes they name.
class LevelScenes
{
public:
    static constexpr const char* LEVEL_LISTS_PATH = "Configs/Levels/LevelLists";

    // Registers every scene the lists name that is not registered yet, each as a scene whose
    // only root carries a SceneRoot; the café fills these scenes with its content.
    static void RegisterPlaceholderScenes(const LevelListsDocument& lists);

    // The level flow objects of the main scene: a canvas, the level order with its local level
    // data from the packaged lists (whose scenes it registers), the level manager and the game
    // manager, woken in that order.
    static GameManager* BuildLevelFlow();
};

} // namespace VTGameCore
