#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/simulation/CafeContent.h"

#include <cstdint>
#include <vector>

namespace engine
{
class GameObject;
class ScrollRect;
class Transform;
} // namespace engine

namespace Tazzaroll
{

class CupUpgradePanelController;
class MachineUpgradeButtonController;
class StationProgressBar;

// The machine-upgrade panel: one bar per machine of every station of the café, only the bars of
// the station on screen showing, with the station's progress, its cup-spawn line and, while the
// station is not bought, the prompt to buy it.
class UpgradeMachinePanelController : public engine::Behaviour
{
    ENGINE_COMPONENT(UpgradeMachinePanelController, "Tazzaroll.UpgradeMachinePanelController")
public:
    static constexpr const char* KEY_FTUE_SHOWN_MACHINE_UPGRADE = "FTUE Shown Machine Upgrade";
    static constexpr float PROGRESS_DELAY = 1.f;
    static constexpr float SCROLL_RESET_DELAY = 0.1f;

    engine::Ref<engine::GameObject> machineUpgradeBarTemplate;
    engine::Ref<engine::Transform> machineUpgradeContainer;
    engine::Ref<engine::GameObject> m_cupsSpawnDurationUpgradeButton;
    engine::Ref<engine::GameObject> m_unlockPrompt;
    engine::Ref<StationProgressBar> m_stationProgressBar;
    engine::Ref<CupUpgradePanelController> m_cupUpgradePanelController;
    engine::Ref<engine::GameObject> m_ftue;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    std::vector<engine::Ref<MachineUpgradeButtonController>> _machineUpgradeBarControllers;
    bool initialized = false;
    std::int32_t m_maxLevelCap = 0;

    // The machine-upgrade economy: the remote section when the settings carry it, else the café
    // data's values.
    static MachineUpgradeValues UpgradeSettings();
    // What the event café's bars multiply the per-order amount with.
    static float EventCafeAmountMultiplier();

    void PopulatePanel();
    void UpdatePanelButtons(int currentTrackIndex);
    void UpdatePanel();
    void DisableAllUpgradeButtons();
    void SortByLocked();
    void SetStationProgress();
    bool UpgradeAvailable() const;
    void DisableFtueOnUpgrade();
    void CheckForFtue();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The panel's handlers on the swipe events, removed when the panel goes, whether it ever woke
    // or not; a copy of the panel listens on its own.
    struct SwipeListening
    {
        bool listening = false;
        engine::EventToken left;
        engine::EventToken right;

        SwipeListening() = default;
        SwipeListening(const SwipeListening&) {}
        SwipeListening& operator=(const SwipeListening&) = delete;
        ~SwipeListening() { Stop(); }
        void Stop();
    };

    void ListenToSwipes();
    void RebuildList();

    SwipeListening m_swipes;
};

// The badge that shows whether any machine upgrade of the panel can be bought.
class CheckCanUpgradeMachine : public engine::Behaviour
{
    ENGINE_COMPONENT(CheckCanUpgradeMachine, "Tazzaroll.CheckCanUpgradeMachine")
public:
    engine::Ref<UpgradeMachinePanelController> _upgradeMachinePanelController;
    engine::Ref<engine::GameObject> upgradeAvailableIcon;

    void CheckMachineUpgradesPurchasable();
};

} // namespace Tazzaroll
