// The central UI's map, finished-café, van, quest and brew-ladder windows.
#include "engine/scene/GameObject.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"

namespace Tazzaroll
{

namespace
{
GameManagerInGame* Manager()
{
    return GameManagerInGame::instance.Get();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}
} // namespace

// ---- quests -----------------------------------------------------------------------------------

void UIManager::OpenQuestScreen()
{
    GameManagerInGame* manager = Manager();
    if (manager) manager->tappingUIButtons = true;
    Show(questScreen, true);
    if (manager) manager->controlsActive = false;
    if (_questsManager) _questsManager->OpenCurrentPage();
    Show(inGameUI, false);
}

void UIManager::CloseQuestScreen()
{
    GameManagerInGame* manager = Manager();
    if (manager) manager->tappingUIButtons = true;
    Show(questScreen, false);
    if (manager) manager->controlsActive = true;
    Show(inGameUI, true);
}

// ---- brew ladder ------------------------------------------------------------------------------

void UIManager::OpenBrewLadderWindow()
{
    if (GameManagerInGame* manager = Manager()) manager->controlsActive = false;
    Show(brewLadderWindow, true);
    brewLadderWindowUp = true;
}

void UIManager::CloseBrewLadderWindow()
{
    if (GameManagerInGame* manager = Manager()) manager->controlsActive = true;
    Show(brewLadderWindow, false);
    brewLadderWindowUp = false;
}

} // namespace Tazzaroll
