/*
 * Opens and closes the settings window and flips its sound and haptics indicators. Opening hides
 * the in-game UI and turns off both the controls and panning; closing swaps the two screens back,
 * but returns input only under conditions. Screen objects that are not set are skipped.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/simulation/GameManagerInGame.h"

#include <string>

namespace Tazzaroll
{

namespace
{
void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

// The second object gets the negated value, so of the pair exactly one is active after the call
// when both are set.
void ShowSwitch(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off,
                bool value)
{
    Show(on, value);
    Show(off, !value);
}
} // namespace

void UIManager::OpenSettingsWindow()
{
    Show(inGameUI, false);
    Show(settingsWindow, true);
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get())
    {
        manager->controlsActive = false;
        manager->panEnabled = false;
    }
}

void UIManager::CloseSettingsWindow()
{
    Show(inGameUI, true);
    Show(settingsWindow, false);
    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager) return;
    // With another window still up, both input flags stay off, so closing the settings does not
    // hand control back underneath it.
    if (AnotherWindowUp(settingsWindow.Get())) return;
    manager->controlsActive = true;
    // Swiping comes back only once its tutorial has allowed it.
    if (engine::Engine::Instance().Prefs().GetInt(std::string(GameManagerInGame::KEY_SHOWN_FTUE) +
                                                  "SwipeEnableFTUE") == 1)
        manager->panEnabled = true;
}

void UIManager::SetSoundUI(bool on)
{
    ShowSwitch(soundOn, soundOff, on);
}

void UIManager::SetHapticsUI(bool on)
{
    ShowSwitch(hapticsOn, hapticsOff, on);
}

} // namespace Tazzaroll
