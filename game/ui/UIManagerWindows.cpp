// The central UI's map, finished-café, van, quest and brew-ladder windows.
#include "engine/core/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/ads/AdsLocation.h"
#include "game/ads/InterstitialManager.h"
#include "game/glue/GameplayEvents.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Tutorial.h"
#include "game/ui/UIManager.h"
#include "game/ui/VanScreen.h"

#include <string>

namespace Tazzaroll
{

namespace
{
// May return null: each caller tests the pointer before it reads the level or sets the control
// flags.
GameManagerInGame* Manager()
{
    return GameManagerInGame::instance.Get();
}

// An empty reference is skipped, so the windows below can pass views that were never assigned.
void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

// Coffee coins paid the first time the map opens in a café.
constexpr int FIRST_MAP_COINS = 2;
constexpr const char* TRUE_TEXT = "true";

// Builds a preference key per café: level 3 gives "3" followed by the suffix. Event levels share
// the single number EVENT_LEVEL_NUMBER, and without a manager the number is 0.
std::string LevelKey(const char* suffix)
{
    const GameManagerInGame* manager = Manager();
    const int levelNo = !manager                      ? 0
                        : manager->IsEventLevelLoaded ? GameManagerInGame::EVENT_LEVEL_NUMBER
                                                      : manager->levelNo;
    return std::to_string(levelNo) + suffix;
}

void CloseVanStep()
{
    if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryCloseFTUE(FTUEType::UnlockVanButtonFTUE);
}

// The van screen is up: its controller lives and its object is active in the scene.
IVanScreen* OpenVan(const engine::Ref<engine::GameObject>& vanDecorationMeta)
{
    IVanScreen* van = IVanScreen::Current();
    // An object under a hidden parent is not active in the hierarchy, so a van screen that cannot
    // be seen counts as closed.
    return van && vanDecorationMeta && vanDecorationMeta->activeInHierarchy() ? van : nullptr;
}
} // namespace

// ---- map and finished café --------------------------------------------------------------------

void UIManager::OpenMap()
{
    Show(mapScreen, true);
    Show(inGameUI, false);
    const std::string key = LevelKey(FINISHED_CAFE_SUFFIX);
    // The key marks this café's coins as paid, so a later opening stops here with the map already
    // shown.
    if (Prefs().HasKey(key)) return;
    if (IRewardEffects* effects = RewardEffects()) effects->SpawnCoffeeCoinUIFX(FIRST_MAP_COINS);
    Prefs().SetString(key, TRUE_TEXT);
}

void UIManager::CloseMap()
{
    Show(mapScreen, false);
    Show(inGameUI, true);
    if (InterstitialManager* gate = InterstitialManager::instance.Get())
        gate->CheckShowAdWithDelay(AdsLocation::InterstitialLocation::NEW_CAFE);
}

void UIManager::OpenFinishedCafePopup()
{
    Show(finishedCafePopUp, true);
    Show(inGameUI, false);
}

void UIManager::CloseNewCafePopup()
{
    // Going through OpenMap means the first-opening coins can be paid on this path too.
    OpenMap();
    Show(mapUIButton, true);
}

void UIManager::DeclinedGoToNextCafe()
{
    Show(mapUIButton, true);
    Show(inGameUI, true);
    Show(finishedCafePopUp, false);
    Prefs().SetString(LevelKey(FINISHED_CAFE_OPENED_MAP_SUFFIX), TRUE_TEXT);
}

// ---- van --------------------------------------------------------------------------------------

void UIManager::OpenVanDecorationMeta()
{
    GameManagerInGame* manager = Manager();
    if (manager)
    {
        manager->tappingUIButtons = true;
        manager->controlsActive = false;
    }
    if (vanFTUEWindow && vanFTUEWindow->activeSelf())
    {
        CloseVanStep();
        // Set only when the prompt window was showing as the van opened; closing the van clears
        // it.
        justShowedVanFTUE = true;
    }
    CloseVanStep();
    Show(vanDecorationMeta, true);
    Show(inGameUI, false);
    // The camera that shows the café now; the van camera replaces it while the screen is up.
    if (const engine::Camera* main = engine::Camera::main(); main && main->gameObject() != vanCam.Get())
        gameCam = main->gameObject();
    // When the van camera is already the main one, gameCam keeps its earlier value, so a second
    // open does not lose the café camera that the close must switch back to.
    Show(gameCam, false);
    Show(vanCam, true);
    if (manager) manager->vanMetaOpen = true;
    // Sent last, with the cameras and vanMetaOpen already switched, so listeners see the finished
    // state. VanUICanvasHelper changes its canvas mode on this event.
    GameplayEvents::SendVanUIActive(true);
}

void UIManager::CloseVanDecorationMeta()
{
    GameManagerInGame* manager = Manager();
    if (manager) manager->tappingUIButtons = true;
    Show(vanDecorationMeta, false);
    Show(inGameUI, true);
    Show(gameCam, true);
    Show(vanCam, false);
    // Hiding the van does not by itself free the café: the controls return only if AnotherWindowUp
    // reports no other window.
    if (manager) manager->controlsActive = !AnotherWindowUp(vanDecorationMeta.Get());
    justShowedVanFTUE = false;
    if (manager) manager->vanMetaOpen = false;
    GameplayEvents::SendVanUIActive(false);
}

void UIManager::TestQuestToVanFTUE()
{
    Prefs().SetInt(KEY_SHOWN_VAN_FTUE, 0);
    Prefs().SetInt(KEY_SHOWN_MACHINE_QUEST_FTUE, 0);
}

// ---- quests -----------------------------------------------------------------------------------

void UIManager::OpenQuestScreen()
{
    // The van closes first: its close gives back the HUD and the controls, which the quest
    // screen then takes again.
    if (IVanScreen* van = OpenVan(vanDecorationMeta)) van->CloseMetaUI();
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
    if (manager) manager->controlsActive = !AnotherWindowUp(questScreen.Get());
    // With the van still up underneath, its interface returns and the HUD stays hidden; otherwise
    // the HUD itself comes back.
    if (IVanScreen* van = OpenVan(vanDecorationMeta))
        van->OpenMetaUI();
    else
        Show(inGameUI, true);
}

// ---- brew ladder ------------------------------------------------------------------------------

void UIManager::OpenBrewLadderWindow()
{
    if (GameManagerInGame* manager = Manager()) manager->controlsActive = false;
    // inGameUI is left alone here, so the close has no HUD to restore.
    Show(brewLadderWindow, true);
    brewLadderWindowUp = true;
}

void UIManager::CloseBrewLadderWindow()
{
    // The window is still active and brewLadderWindowUp still true when AnotherWindowUp runs,
    // whereas the van and quest closes hide their window first.
    if (GameManagerInGame* manager = Manager())
        manager->controlsActive = !AnotherWindowUp(brewLadderWindow.Get());
    Show(brewLadderWindow, false);
    brewLadderWindowUp = false;
}

} // namespace Tazzaroll
