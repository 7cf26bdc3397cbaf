/*
 * Switches the meta windows on and off together with the HUD, the cameras and the game manager's
 * control flags. A finished café is remembered as preference keys that start with the level
 * number: opening the map or declining the next café writes one, and TakeFinishedCafe looks for
 * either. The quest and van screens hand over to each other, so the order of their calls decides
 * who ends up holding the HUD and the controls. Closing the van screen relies on the game camera
 * stored when it opened.
 */
#include "game/ui/MetaWindows.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/ads/AdsLocation.h"
#include "game/ads/InterstitialManager.h"
#include "game/events/GameEventManager.h"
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
GameManagerInGame* Manager()
{
    return GameManagerInGame::instance.Get();
}

// An empty reference is skipped, so the rest of a window change still runs when one object has not
// been handed over.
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

// Level 3 with FINISHED_CAFE_SUFFIX gives "3 Finished Cafe". Event levels all use the one event
// number, and without a manager the number is 0.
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
    return van && vanDecorationMeta && vanDecorationMeta->activeInHierarchy() ? van : nullptr;
}
} // namespace

// Only the pages now installed can clear themselves; if others have replaced them, a late call
// from the old ones changes nothing.
void MetaWindows::ClearQuestPages(const IQuestPages* pages)
{
    if (m_questPages == pages) m_questPages = nullptr;
}

void MetaWindows::ShowUnlockedButtons()
{
    m_vanUnlocked = Prefs().GetInt(KEY_VAN_UNLOCKED) == 1;
    Show(m_views.vanButton, m_vanUnlocked);
}

bool MetaWindows::TakeFinishedCafe(int levelNo)
{
    const std::string level = std::to_string(levelNo);
    // Either key is enough, and only its presence counts, not its text. When neither exists, the
    // flag and the map button keep their state.
    if (!Prefs().HasKey(level + FINISHED_CAFE_SUFFIX) &&
        !Prefs().HasKey(level + FINISHED_CAFE_OPENED_MAP_SUFFIX))
        return false;
    engine::Log::Info("Already purchased cafe");
    m_purchasedNextCafeAlready = true;
    Show(m_views.mapUIButton, true);
    return true;
}

// ---- map and finished café --------------------------------------------------------------------

void MetaWindows::OpenMap()
{
    Show(m_views.mapScreen, true);
    Show(m_hud, false);
    // The key doubles as the mark that the coins were paid, so opening the map again at the same
    // level returns before the reward.
    const std::string key = LevelKey(FINISHED_CAFE_SUFFIX);
    if (Prefs().HasKey(key)) return;
    if (UIManager::IRewardEffects* effects = UIManager::RewardEffects())
        effects->SpawnCoffeeCoinUIFX(FIRST_MAP_COINS);
    Prefs().SetString(key, TRUE_TEXT);
}

void MetaWindows::CloseMap()
{
    Show(m_views.mapScreen, false);
    Show(m_hud, true);
    if (InterstitialManager* gate = InterstitialManager::instance.Get())
        gate->CheckShowAdWithDelay(AdsLocation::InterstitialLocation::NEW_CAFE);
}

void MetaWindows::ShowFinishedCafeScreen()
{
    // Keeps the level-end event to one per MetaWindows object, however often the café is reported
    // finished. OpenFinishedCafePopup shows the same pop-up without touching this flag or sending
    // the event.
    if (m_showedFinishedCafeScreenBefore) return;
    m_showedFinishedCafeScreenBefore = true;
    engine::Log::Info("Café ", Manager() ? Manager()->levelNo : 0, " finished");
    Show(m_views.finishedCafePopUp, true);
    if (Events::GameEventManager* events = Events::GameEventManager::instance.Get())
        events->SendLevelEndEvent();
}

void MetaWindows::OpenFinishedCafePopup()
{
    Show(m_views.finishedCafePopUp, true);
    Show(m_hud, false);
}

void MetaWindows::CloseNewCafePopup()
{
    // Going through OpenMap means this path also pays the first-map coins and writes the finished
    // key.
    OpenMap();
    Show(m_views.mapUIButton, true);
}

void MetaWindows::DeclinedGoToNextCafe()
{
    Show(m_views.mapUIButton, true);
    Show(m_hud, true);
    Show(m_views.finishedCafePopUp, false);
    // This is not the key OpenMap tests, so a player who declines can still get the coins when the
    // map first opens.
    Prefs().SetString(LevelKey(FINISHED_CAFE_OPENED_MAP_SUFFIX), TRUE_TEXT);
}

// ---- van --------------------------------------------------------------------------------------

void MetaWindows::OpenVanDecorationMeta()
{
    GameManagerInGame* manager = Manager();
    if (manager)
    {
        manager->tappingUIButtons = true;
        manager->controlsActive = false;
    }
    // The window's state is read before the tutorial step closes, so the flag records that the
    // step was showing when the van opened.
    if (m_views.vanFTUEWindow && m_views.vanFTUEWindow->activeSelf())
    {
        CloseVanStep();
        m_justShowedVanFTUE = true;
    }
    CloseVanStep();
    Show(m_views.vanDecorationMeta, true);
    Show(m_hud, false);
    // The camera that shows the café now; the van camera replaces it while the screen is up.
    if (const engine::Camera* main = engine::Camera::main();
        main && main->gameObject() != m_views.vanCam.Get())
        m_gameCam = main->gameObject();
    // If the van camera is already the main one, as on a second open in a row, m_gameCam keeps the
    // earlier camera and closing can still bring it back.
    Show(m_gameCam, false);
    Show(m_views.vanCam, true);
    // Set before the event goes out, so a listener that reads it during the call sees the new
    // state. Closing keeps the same order.
    if (manager) manager->vanMetaOpen = true;
    GameplayEvents::SendVanUIActive(true);
}

void MetaWindows::CloseVanDecorationMeta()
{
    GameManagerInGame* manager = Manager();
    if (manager) manager->tappingUIButtons = true;
    Show(m_views.vanDecorationMeta, false);
    Show(m_hud, true);
    Show(m_gameCam, true);
    Show(m_views.vanCam, false);
    // The controls come back only if no other window is reported up; otherwise they stay off for
    // that window.
    if (manager) manager->controlsActive = !UIManager::AnotherWindowUp(m_views.vanDecorationMeta.Get());
    m_justShowedVanFTUE = false;
    if (manager) manager->vanMetaOpen = false;
    GameplayEvents::SendVanUIActive(false);
}

void MetaWindows::TestQuestToVanFTUE()
{
    Prefs().SetInt(KEY_SHOWN_VAN_FTUE, 0);
    Prefs().SetInt(KEY_SHOWN_MACHINE_QUEST_FTUE, 0);
}

// ---- quests -----------------------------------------------------------------------------------

void MetaWindows::OpenQuestScreen()
{
    // The van closes first: its close gives back the HUD and the controls, which the quest
    // screen then takes again.
    if (IVanScreen* van = OpenVan(m_views.vanDecorationMeta)) van->CloseMetaUI();
    GameManagerInGame* manager = Manager();
    if (manager) manager->tappingUIButtons = true;
    Show(m_views.questScreen, true);
    if (manager) manager->controlsActive = false;
    // The page opens after its screen has been switched on. With no pages installed the screen
    // still shows.
    if (m_questPages) m_questPages->OpenCurrentPage();
    Show(m_hud, false);
}

void MetaWindows::CloseQuestScreen()
{
    GameManagerInGame* manager = Manager();
    if (manager) manager->tappingUIButtons = true;
    Show(m_views.questScreen, false);
    if (manager) manager->controlsActive = !UIManager::AnotherWindowUp(m_views.questScreen.Get());
    // Comes after the controls are set, so a van screen that opens again has the last word on
    // them. The HUD returns here only when no van screen is up, since the van screen covers it.
    if (IVanScreen* van = OpenVan(m_views.vanDecorationMeta))
        van->OpenMetaUI();
    else
        Show(m_hud, true);
}

// ---- brew ladder ------------------------------------------------------------------------------

void MetaWindows::OpenBrewLadderWindow()
{
    if (GameManagerInGame* manager = Manager()) manager->controlsActive = false;
    Show(m_views.brewLadderWindow, true);
    m_brewLadderWindowUp = true;
}

// The check runs while this window is still active, so it is told which window is closing. Unlike
// the van and quest screens, the brew ladder leaves the HUD as it is.
void MetaWindows::CloseBrewLadderWindow()
{
    if (GameManagerInGame* manager = Manager())
        manager->controlsActive = !UIManager::AnotherWindowUp(m_views.brewLadderWindow.Get());
    Show(m_views.brewLadderWindow, false);
    m_brewLadderWindowUp = false;
}

} // namespace Tazzaroll
