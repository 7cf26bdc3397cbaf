#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/simulation/FootageSwitches.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine
{
class GameObject;
class Image;
class Sprite;
} // namespace engine

namespace Tazzaroll
{
class UnlockableMachineController;
}

namespace Tazzaroll::DebugConsole
{

// Switches for recording marketing footage in the café: a simpler screen, close-up cameras, a
// key that unlocks station 0's machines in order, and piling, spilling cups. The game's readers
// look at a switch only when an instance exists, so without one the game plays normally.
class CreativeManager : public engine::Behaviour, public IFootageSwitches
{
    ENGINE_COMPONENT(CreativeManager, "Tazzaroll.DebugConsole.CreativeManager")
public:
    static constexpr float TAP_TO_MOVE_TUTORIAL_DELAY = 0.5f;

    // The one last created; reads null once it is gone.
    static engine::Ref<CreativeManager> instance;

    bool purchaseMachineButtonsDisabled = false;
    bool useKeysToPurchaseMachinesInOrder = false;
    bool rigidbodyPileUpMechanicsOn = false;
    bool angryCustomerOn = false;
    bool angryCustomerCameraOn = false;
    bool tapToMoveCupTutorialOn = false;
    bool disableTutorial = false;
    bool disableOfflineEarnings = false;
    bool disableSettingsUI = false;
    bool disableTipBar = false;
    bool showTapToMoveTutorial = false;
    bool closeUpCamera = false;
    bool unlockTrackMachinesWithKeyU = false;
    bool changeOfflineEarningsToPurcaseMachineButton = false;
    bool moveBubblesWithPhysicality = false;
    bool autoEnableSwiping = false;
    bool liquidSpillMechanicsOn = false;
    float forceToAddOnSpeedUp = 0.f;
    engine::Ref<engine::GameObject> cornerButtons;
    engine::Ref<engine::GameObject> tipBar;
    engine::Ref<engine::GameObject> tapToMoveTutorial;
    engine::Ref<engine::GameObject> inGameUI;
    std::vector<engine::Ref<UnlockableMachineController>> latteTrackMachines;
    std::vector<engine::Ref<engine::GameObject>> trackNormalCams;
    std::vector<engine::Ref<engine::GameObject>> trackCloseUpCams;
    engine::Ref<engine::GameObject> offlineEarningsUpgradeButton;
    engine::Ref<engine::GameObject> purchaseNewMachineUpgradeButton;
    std::shared_ptr<const engine::Sprite> newIconStationUpgradeForPurchaseNewMachineUpgradeAlt;
    engine::Ref<engine::Image> stationUpgradeUpgradeIcon;
    bool tapToMoveTutorialUp = false;
    int latteTrackMachinesUnlockableIndex = 0;

    // The switch of that field name, null for none.
    bool* Switch(std::string_view fieldName);
    // The field names of the switches, in field order.
    static const std::vector<std::string_view>& SwitchNames();

    bool CloseUpCamera() const override { return closeUpCamera; }
    bool RigidbodyPileUpMechanicsOn() const override { return rigidbodyPileUpMechanicsOn; }
    float ForceToAddOnSpeedUp() const override { return forceToAddOnSpeedUp; }
    bool PurchaseMachineButtonsDisabled() const override { return purchaseMachineButtonsDisabled; }

    // The U key: unlocks the next machine of station 0 while station 0 is selected.
    void PurchaseNextMachine();
    engine::Routine ShowTapToMoveTutorialCR();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

} // namespace Tazzaroll::DebugConsole
