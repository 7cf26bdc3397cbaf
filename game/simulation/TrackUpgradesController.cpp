/*
 * Decides which booster buttons a station's bar shows and which cup spawner look a station wears,
 * both from values in the preference store. OnEnable copies the remote switches into the two
 * global flags and then refreshes; RefreshRVButtons combines those flags with the tutorial and
 * purchase keys. The other bar methods pass a request on to the station or to the interface, and
 * do nothing when there is none. UpgradesController completes its key names in Awake before it
 * reads the stored level with them.
 */
#include "game/simulation/TrackUpgradesController.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/TrackSystem.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>

namespace Tazzaroll
{

using VTCore::Zirodadu;

namespace
{
engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

const VTGameSettings::GameSettings::GameplaySettings* Gameplay()
{
    // Holding the settings here keeps the returned raw pointer valid after the function ends. The
    // next call replaces the held object, so use the pointer at once and don't store it.
    static std::shared_ptr<const VTGameSettings::GameSettings> held;
    held = Zirodadu::GameSettings() ? VTCore::Vantoro::GetGameSettings() : nullptr;
    return held && held->gameplaySettings ? &*held->gameplaySettings : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}
} // namespace

TrackSystem* TrackUpgradesController::GetTrackSystem() const
{
    // No manager, a negative index or an index past the last track gives null; with three tracks,
    // indexes 0 to 2 can return a station.
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager || trackIndex < 0 || trackIndex >= static_cast<int>(manager->tracks.size())) return nullptr;
    return manager->tracks[trackIndex].Get();
}

void TrackUpgradesController::Start()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (manager && manager->IsEventLevelLoaded) Show(m_questButton, false);
}

void TrackUpgradesController::OnEnable()
{
    // Without gameplay settings both flags become false, so the boosters stay on the bar. Values
    // set through SetRvButtonStatus are overwritten here.
    const auto* gameplay = Gameplay();
    m_globalAutoCups = gameplay && gameplay->autoCupsGlobalEnabled;
    m_globalSpeedBoost = gameplay && gameplay->speedBoostGlobablEnabled;
    RefreshRVButtons();
}

void TrackUpgradesController::RefreshRVButtons()
{
    const auto* gameplay = Gameplay();
    const bool vis = gameplay && gameplay->permanentRvBoostVisibility;
    // With both boosters global, the hidden container is enough and the two buttons keep their own
    // active state.
    if (m_globalAutoCups && m_globalSpeedBoost)
    {
        Show(rvButtonContainer, false);
        return;
    }
    const bool autoShown = Prefs().GetInt(KEY_SHOWN_AUTO_CUP) == 1;
    const bool speedShown = Prefs().GetInt(KEY_SHOWN_LOOP_SPEED) == 1;
    Show(rvButtonContainer, autoShown || speedShown);
    // A bought booster runs without its button unless the buttons are to stay.
    const auto button = [vis](bool shown, bool global, const char* permanentKey)
    { return shown && !global && (vis || Prefs().GetInt(permanentKey) != 1); };
    // With the tutorial key at 1, the booster not global and the permanent key at 1, the button
    // shows only if permanentRvBoostVisibility is on. The container can then be active with both
    // buttons hidden.
    Show(autoCupsButton, button(autoShown, m_globalAutoCups, GameManagerInGame::KEY_PERMANENT_AUTO_CUPS));
    Show(loopSpeedRVButton,
         button(speedShown, m_globalSpeedBoost, GameManagerInGame::KEY_PERMANENT_FAST_BELT));
}

void TrackUpgradesController::SetRvButtonStatus(bool autoCups, bool speedBoost)
{
    // Sets the flags alone; the buttons follow at the next RefreshRVButtons.
    m_globalAutoCups = autoCups;
    m_globalSpeedBoost = speedBoost;
}

void TrackUpgradesController::StartRv(bool rv)
{
    if (TrackSystem* track = GetTrackSystem()) track->RvGoldenCup = rv;
}

void TrackUpgradesController::OpenedMachineUpgradesWindow()
{
    if (IGameUi* ui = IGameUi::Current()) ui->OpenedMachineUpgradeWindow();
}

void TrackUpgradesController::ClosedMachineUpgradesWindow()
{
    if (IGameUi* ui = IGameUi::Current()) ui->ClosedMachineUpgradeWindow();
}

void UpgradesController::Awake()
{
    _trackSystem = GetComponent<TrackSystem>();
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // The suffix is appended to the members themselves, so this must happen once and before
    // UpgradeCupSpawns. On level 2, station 1 then reads its name followed by " Level 21".
    const std::string suffix = " Level " + std::to_string(manager ? manager->levelNo : 0);
    cupSpawnSpeedPlayerPrefName += suffix;
    machinesPlayerPrefName += suffix;
    UpgradeCupSpawns();
}

void UpgradesController::UpgradeCupSpawns()
{
    // The dishes waiting on the selected station stay: they belong to their pool, and their
    // spawners make the next dish only once they are taken.
    const std::string key =
        cupSpawnSpeedPlayerPrefName + std::to_string(_trackSystem ? _trackSystem->trackID : 0);
    const int k = Prefs().GetInt(key);
    engine::Log::Debug("Cup spawner look of station ", _trackSystem ? _trackSystem->trackID : 0, ": level ",
                       k);
    for (auto& look : cupSpawnLevels)
        Show(look, false);
    // Since the looks were all hidden just before, a level outside the list leaves none showing.
    if (k >= 0 && k < static_cast<int>(cupSpawnLevels.size())) Show(cupSpawnLevels[k], true);
}

} // namespace Tazzaroll
