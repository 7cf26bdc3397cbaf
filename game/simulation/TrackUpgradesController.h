#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class Sprite;
} // namespace engine

namespace Tazzaroll
{

class CupResourceController;
class TrackSystem;

// A station's bar in the HUD: which of its booster buttons show depends on the tutorial keys, on
// the remote switches that move the boosters to global buttons and on permanent purchases.
class TrackUpgradesController : public engine::Behaviour
{
    ENGINE_COMPONENT(TrackUpgradesController, "Tazzaroll.TrackUpgradesController")
public:
    static constexpr const char* KEY_SHOWN_AUTO_CUP = "Shown FTUEAutoCupFTUE";
    static constexpr const char* KEY_SHOWN_LOOP_SPEED = "Shown FTUERVLoopSpeedFTUE";

    int trackIndex = 0;
    engine::Ref<engine::GameObject> autoCupsButton;
    engine::Ref<engine::GameObject> loopSpeedRVButton;
    engine::Ref<engine::GameObject> rvButtonContainer;
    engine::Ref<engine::GameObject> m_questButton;
    // The station's cup stock on this bar.
    engine::Ref<CupResourceController> cupCounter;
    bool m_globalAutoCups = false;
    bool m_globalSpeedBoost = false;
    // The dish icons of the bar's auto-cups button.
    std::shared_ptr<const engine::Sprite> cupIcon;
    std::shared_ptr<const engine::Sprite> icedCupIcon;
    std::shared_ptr<const engine::Sprite> plateIcon;
    std::shared_ptr<const engine::Sprite> bowlIcon;

    // The station of this bar, or none past the café's stations.
    TrackSystem* GetTrackSystem() const;
    void RefreshRVButtons();
    void SetRvButtonStatus(bool autoCups, bool speedBoost);
    void StartRv(bool rv);
    // The bar's buttons of the machine-upgrade window.
    void OpenedMachineUpgradesWindow();
    void ClosedMachineUpgradesWindow();

protected:
    void Start() override;
    void OnEnable() override;
};

// Shows the spawner look of a station's stored cup-spawn level.
class UpgradesController : public engine::Behaviour
{
    ENGINE_COMPONENT(UpgradesController, "Tazzaroll.UpgradesController")
public:
    std::string cupSpawnSpeedPlayerPrefName;
    std::string machinesPlayerPrefName;
    std::vector<engine::Ref<engine::GameObject>> cupSpawnLevels;
    engine::Ref<TrackSystem> _trackSystem;

    void UpgradeCupSpawns();

protected:
    void Awake() override;
};

} // namespace Tazzaroll
