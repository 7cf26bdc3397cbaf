/*
 * Loads the active scene again by its name, so the staged level starts over.
 */
#include "devtools/creative/CPILevelCompleteScreen.h"

#include "engine/scene/SceneManager.h"

namespace Tundrabit
{

void CPILevelCompleteScreen::PressedContinue()
{
    engine::SceneManager& scenes = engine::SceneManager::Get();
    scenes.LoadScene(scenes.GetActiveScene().name());
}

} // namespace Tundrabit
