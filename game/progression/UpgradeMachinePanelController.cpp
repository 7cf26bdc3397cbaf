/*
 * Builds and refreshes the machine-upgrade panel. PopulatePanel creates a bar for each machine of
 * each station once, and from then on UpdatePanelButtons merely switches bars on and off as swipes
 * bring another station into view. UpdatePanel refreshes the contents of the existing bars, moves
 * locked ones to the end and updates the station progress after a delay. The bars, the selected
 * page and the level cap are the shared state: the cap comes from UpgradeSettings and is loaded by
 * Start or by PopulatePanel, whichever runs first. A small badge component asks the panel whether
 * any bar can be upgraded.
 */
#include "game/progression/UpgradeMachinePanelController.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/glue/GameplayEvents.h"
#include "game/progression/CupUpgradePanelController.h"
#include "game/progression/MachineUpgradeButtonController.h"
#include "game/progression/StationProgressBar.h"
#include "game/progression/UpgradeButton.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/Machine.h"
#include "game/simulation/TrackSystem.h"
#include "services/routines/CoroutineUtils.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <string>

namespace Tazzaroll
{

namespace
{
engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

GameManagerInGame* Manager()
{
    return GameManagerInGame::instance.Get();
}

int SelectedPage()
{
    const GameManagerInGame* manager = Manager();
    return manager && manager->pageNo ? manager->pageNo->Value() : 0;
}

std::shared_ptr<const VTGameSettings::GameSettings> RemoteSettings()
{
    // The facade is asked for settings only once the settings service exists; callers treat null
    // as "no remote values".
    if (!VTCore::Zirodadu::GameSettings()) return nullptr;
    return VTCore::Vantoro::GetGameSettings();
}

TrackSystem* TrackAt(int index)
{
    const GameManagerInGame* manager = Manager();
    // Indexes come from swipes and from the selected page, which may lie past the last station, so
    // an index outside the list yields null.
    if (!manager || index < 0 || index >= static_cast<int>(manager->tracks.size())) return nullptr;
    return manager->tracks[static_cast<std::size_t>(index)].Get();
}
} // namespace

MachineUpgradeValues UpgradeMachinePanelController::UpgradeSettings()
{
    // The values are looked for in three places: the remote section, the content the manager
    // already holds, and a fresh load of the café data. Each level of the remote settings can be
    // absent, hence the chain of tests.
    if (const auto settings = RemoteSettings(); settings && settings->gameplaySettings &&
                                                settings->gameplaySettings->economy &&
                                                settings->gameplaySettings->economy->machineUpgrades)
    {
        const auto& section = *settings->gameplaySettings->economy->machineUpgrades;
        return {section.baseUpCost, section.multiplierMachineLevel, section.multiplierStationID,
                section.maxLevel};
    }
    // Without the section every machine would be free and maxed at once: the café data's values hold.
    if (const GameManagerInGame* manager = Manager(); manager && manager->content)
        return manager->content->machineUpgradesWithoutSettings;
    std::string error;
    const auto content = CafeContent::Load(error);
    // The load error is not reported; a failed load ends in default-constructed values.
    return content ? content->machineUpgradesWithoutSettings : MachineUpgradeValues{};
}

float UpgradeMachinePanelController::EventCafeAmountMultiplier()
{
    const auto settings = RemoteSettings();
    // Without the event café section the multiplier is 0, so a caller that multiplies with it gets
    // 0.
    if (!settings || !settings->gameplaySettings || !settings->gameplaySettings->infinityCafeSettings)
        return 0.f;
    return settings->gameplaySettings->infinityCafeSettings->machineUpgradeCostMultiplier;
}

void UpgradeMachinePanelController::Awake()
{
    ListenToSwipes();
}

void UpgradeMachinePanelController::ListenToSwipes()
{
    // Awake and PopulatePanel both come here, in either order. A second registration would
    // overwrite the tokens, and the first pair of handlers could then no longer be removed.
    if (m_swipes.listening) return;
    m_swipes.listening = true;
    m_swipes.left = GameplayEvents::LeftSwipe.Add([this](int index) { UpdatePanelButtons(index); });
    m_swipes.right = GameplayEvents::RightSwipe.Add([this](int index) { UpdatePanelButtons(index); });
}

void UpgradeMachinePanelController::SwipeListening::Stop()
{
    // Both OnDestroy and the destructor call this, so a repeated call must do nothing. The
    // handlers capture the panel's pointer and must not outlive it.
    if (!listening) return;
    GameplayEvents::LeftSwipe.Remove(left);
    GameplayEvents::RightSwipe.Remove(right);
    listening = false;
}

void UpgradeMachinePanelController::Start()
{
    m_maxLevelCap = UpgradeSettings().maxLevel;
}

void UpgradeMachinePanelController::OnDestroy()
{
    m_swipes.Stop();
}

void UpgradeMachinePanelController::OnEnable()
{
    const GameManagerInGame* manager = Manager();
    // A selected page at or past the station count has no station to upgrade, so the scrollable UI
    // is switched off.
    if (manager && manager->LevelStationCount > 0 && SelectedPage() >= manager->LevelStationCount)
        if (IGameUi* ui = IGameUi::Current()) ui->ToggleScrollableUI(false);
    // Until PopulatePanel has run there are no bars to refresh.
    if (initialized) UpdatePanel();
    if (m_ftue && Prefs().GetInt(KEY_FTUE_SHOWN_MACHINE_UPGRADE, 0) != 1) m_ftue->SetActive(true);
    Invoke(
        "ResetScroll",
        [this]
        {
            if (m_scrollRect) m_scrollRect->SetHorizontalNormalizedPosition(0.f);
        },
        SCROLL_RESET_DELAY);
}

void UpgradeMachinePanelController::PopulatePanel()
{
    const GameManagerInGame* manager = Manager();
    if (!manager || SelectedPage() >= manager->LevelStationCount) return;
    // A panel built while hidden has not woken yet, and its bars must follow the pages anyway.
    ListenToSwipes();
    // PopulatePanel can run before Start, and a cap of 0 would make the progress maximum 0 as
    // well.
    if (m_maxLevelCap == 0) m_maxLevelCap = UpgradeSettings().maxLevel;
    if (m_stationProgressBar) m_stationProgressBar->ShowFillBar(true);
    if (m_unlockPrompt) m_unlockPrompt->SetActive(false);
    if (m_cupsSpawnDurationUpgradeButton) m_cupsSpawnDurationUpgradeButton->SetActive(true);
    for (int station = 0; station < static_cast<int>(manager->tracks.size()); ++station)
    {
        // Bars are made for locked stations too, so buying a station later needs no new ones; each
        // bar remembers its station index for UpdatePanelButtons to match.
        TrackSystem* track = manager->tracks[static_cast<std::size_t>(station)].Get();
        if (!track) continue;
        for (const auto& machine : track->stationMachines)
        {
            if (!machine || !machineUpgradeBarTemplate) continue;
            engine::GameObject* object =
                engine::Instantiate(machineUpgradeBarTemplate.Get(), machineUpgradeContainer.Get());
            auto* bar = object ? object->GetComponent<MachineUpgradeButtonController>() : nullptr;
            if (!bar) continue;
            object->SetActive(true);
            _machineUpgradeBarControllers.push_back(bar);
            if (!bar->IsInitialised()) bar->InitializeBar(machine.Get(), station, this);
        }
    }
    initialized = true;
    // Opens on the unlocked station with the highest index. With four stations of which only the
    // last is locked, the search tries 3, then 2, and shows 2. Station 0 is not tested: it is what
    // remains when no later one is unlocked.
    int shown = 0;
    for (int station = manager->LevelStationCount - 1; station >= 1; --station)
        if (const TrackSystem* track = TrackAt(station); track && !track->isLocked)
        {
            shown = station;
            break;
        }
    UpdatePanelButtons(shown);
    SortByLocked();
}

void UpgradeMachinePanelController::UpdatePanelButtons(int currentTrackIndex)
{
    // The line builds its key from the selected page, not from currentTrackIndex, and
    // SetStationProgress reads the same page. Both match the bars shown only when pageNo already
    // names this station.
    if (m_cupsSpawnDurationUpgradeButton)
        if (auto* line =
                m_cupsSpawnDurationUpgradeButton->GetComponentInChildren<UI::Upgrades::UpgradeButton>(true))
            line->SetUpgradeButtonData();
    const GameManagerInGame* manager = Manager();
    if (!manager || currentTrackIndex < 0 || currentTrackIndex >= manager->LevelStationCount)
    {
        DisableAllUpgradeButtons();
        return;
    }
    const TrackSystem* track = TrackAt(currentTrackIndex);
    // A station that cannot be found counts as unlocked here.
    const bool stationLocked = track && track->isLocked;
    if (m_unlockPrompt) m_unlockPrompt->SetActive(stationLocked);
    if (m_cupsSpawnDurationUpgradeButton) m_cupsSpawnDurationUpgradeButton->SetActive(!stationLocked);
    if (m_stationProgressBar) m_stationProgressBar->ShowFillBar(!stationLocked);
    if (!stationLocked) SetStationProgress();
    for (const auto& bar : _machineUpgradeBarControllers)
        if (bar) bar->gameObject()->SetActive(false);
    for (const auto& bar : _machineUpgradeBarControllers)
        if (bar && bar->LinkedTrackIndex() == currentTrackIndex) bar->gameObject()->SetActive(true);
    // Runs after the bars have been switched, since the layout has to see the final set of active
    // ones.
    RebuildList();
}

void UpgradeMachinePanelController::RebuildList()
{
    // The list places only its active bars, so it is laid out again whenever they change.
    if (machineUpgradeContainer)
        if (auto* list = machineUpgradeContainer->gameObject()->GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
}

void UpgradeMachinePanelController::UpdatePanel()
{
    if (m_unlockPrompt) m_unlockPrompt->SetActive(false);
    for (const auto& bar : _machineUpgradeBarControllers)
        if (bar) bar->UpdateBar();
    if (m_cupUpgradePanelController) m_cupUpgradePanelController->OnTrackPurchased();
    SortByLocked();
    // A hidden panel shows its progress when it is shown again: being enabled refreshes it.
    if (!gameObject()->activeInHierarchy()) return;
    // StartCoroutine is reached only with the panel active. The page is read when the delay ends,
    // so the progress belongs to the station selected at that moment.
    StartCoroutine(VTGameCore::CoroutineUtils::Delay(PROGRESS_DELAY, [this] { SetStationProgress(); }));
}

void UpgradeMachinePanelController::DisableAllUpgradeButtons()
{
    for (const auto& bar : _machineUpgradeBarControllers)
        if (bar) bar->gameObject()->SetActive(false);
}

void UpgradeMachinePanelController::SortByLocked()
{
    // Each locked bar goes to the end in list order, so the order within both groups survives: A
    // locked, B open, C locked becomes B, A, C.
    for (const auto& bar : _machineUpgradeBarControllers)
        if (bar && bar->locked) bar->transform()->SetAsLastSibling();
    RebuildList();
}

void UpgradeMachinePanelController::SetStationProgress()
{
    const GameManagerInGame* manager = Manager();
    const int page = SelectedPage();
    if (!manager || page >= manager->LevelStationCount) return;
    const TrackSystem* track = TrackAt(page);
    if (!track) return;
    int machines = 0;
    int levels = 0;
    for (const auto& machine : track->stationMachines)
        if (machine)
        {
            ++machines;
            levels += machine->currentMachineLevel;
        }
    if (!m_stationProgressBar) return;
    m_stationProgressBar->ShowFillBar(true);
    // The maximum is the machine count times the level cap, and the value is the sum of the
    // levels. Three machines at levels 10, 5 and 0 with a cap of 50 show 15 of 150. Null machines
    // count in neither.
    m_stationProgressBar->SetStationProgress(static_cast<float>(machines * m_maxLevelCap),
                                             static_cast<float>(levels));
}

bool UpgradeMachinePanelController::UpgradeAvailable() const
{
    // Looks at the bars of all stations, including those hidden because another station is in
    // view.
    for (const auto& bar : _machineUpgradeBarControllers)
        if (bar && bar->CanUpgrade()) return true;
    return false;
}

void UpgradeMachinePanelController::DisableFtueOnUpgrade()
{
    // The hint is recorded as shown only if it is on display at the time; an upgrade made without
    // it leaves the key unset, and the hint can still appear.
    if (!m_ftue || !m_ftue->activeSelf()) return;
    m_ftue->SetActive(false);
    Prefs().SetInt(KEY_FTUE_SHOWN_MACHINE_UPGRADE, 1);
    Prefs().Save();
}

void UpgradeMachinePanelController::CheckForFtue()
{
    // Applies the same test as OnEnable, so the hint can appear on a panel that is already open.
    if (m_ftue && Prefs().GetInt(KEY_FTUE_SHOWN_MACHINE_UPGRADE, 0) != 1) m_ftue->SetActive(true);
}

void CheckCanUpgradeMachine::CheckMachineUpgradesPurchasable()
{
    // Without a panel the badge is hidden.
    const bool available =
        _upgradeMachinePanelController && _upgradeMachinePanelController->UpgradeAvailable();
    if (upgradeAvailableIcon) upgradeAvailableIcon->SetActive(available);
}

} // namespace Tazzaroll
