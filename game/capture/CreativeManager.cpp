/*
 * Applies a set of footage switches to the scene and offers them by field name. Awake publishes
 * the instance and applies the screen, button and camera switches once, Start turns on panning,
 * and Update handles the tap and the U key. Several switches have no effect in this class itself
 * and are just offered through the name table or the IFootageSwitches getters.
 */
#include "game/capture/CreativeManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Machine.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/UnlockableMachineController.h"

#include <utility>

namespace Tazzaroll::DebugConsole
{

engine::Ref<CreativeManager> CreativeManager::instance;

namespace
{
// Runs during static initialisation: the comma expression yields true, which gives the hook a
// variable to be registered from. On an engine reset the hook drops the instance, so the next run
// does not start with the old one.
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { CreativeManager::instance = nullptr; }), true);

using SwitchField = bool CreativeManager::*;
// Pairs each field name with a pointer to member, so one table serves both the lookup and the list
// of names. A new bool switch has to be added here to be found by name.
const std::vector<std::pair<std::string_view, SwitchField>>& Switches()
{
    static const std::vector<std::pair<std::string_view, SwitchField>> switches = {
        {"purchaseMachineButtonsDisabled", &CreativeManager::purchaseMachineButtonsDisabled},
        {"useKeysToPurchaseMachinesInOrder", &CreativeManager::useKeysToPurchaseMachinesInOrder},
        {"rigidbodyPileUpMechanicsOn", &CreativeManager::rigidbodyPileUpMechanicsOn},
        {"angryCustomerOn", &CreativeManager::angryCustomerOn},
        {"angryCustomerCameraOn", &CreativeManager::angryCustomerCameraOn},
        {"tapToMoveCupTutorialOn", &CreativeManager::tapToMoveCupTutorialOn},
        {"disableTutorial", &CreativeManager::disableTutorial},
        {"disableOfflineEarnings", &CreativeManager::disableOfflineEarnings},
        {"disableSettingsUI", &CreativeManager::disableSettingsUI},
        {"disableTipBar", &CreativeManager::disableTipBar},
        {"showTapToMoveTutorial", &CreativeManager::showTapToMoveTutorial},
        {"closeUpCamera", &CreativeManager::closeUpCamera},
        {"unlockTrackMachinesWithKeyU", &CreativeManager::unlockTrackMachinesWithKeyU},
        {"changeOfflineEarningsToPurcaseMachineButton",
         &CreativeManager::changeOfflineEarningsToPurcaseMachineButton},
        {"moveBubblesWithPhysicality", &CreativeManager::moveBubblesWithPhysicality},
        {"autoEnableSwiping", &CreativeManager::autoEnableSwiping},
        {"liquidSpillMechanicsOn", &CreativeManager::liquidSpillMechanicsOn},
    };
    return switches;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (object) object->SetActive(active);
}
} // namespace

// The match is exact and case-sensitive. The result points into this object, so it must not be
// used after the object is gone. Writing through it after Awake does not replay what Awake
// applies: setting closeUpCamera late leaves the track cameras as they are.
bool* CreativeManager::Switch(std::string_view fieldName)
{
    for (const auto& [name, field] : Switches())
        if (name == fieldName) return &(this->*field);
    return nullptr;
}

const std::vector<std::string_view>& CreativeManager::SwitchNames()
{
    // Built once, on the first call; the views point at string literals, so they stay valid for
    // the whole run.
    static const std::vector<std::string_view> names = []
    {
        std::vector<std::string_view> out;
        for (const auto& entry : Switches())
            out.push_back(entry.first);
        return out;
    }();
    return names;
}

void CreativeManager::Awake()
{
    instance = this;
    IFootageSwitches::Install(this, this);
    if (disableSettingsUI) SetActive(cornerButtons, false);
    if (disableTipBar) SetActive(tipBar, false);
    if (showTapToMoveTutorial) StartCoroutine(ShowTapToMoveTutorialCR());
    if (changeOfflineEarningsToPurcaseMachineButton)
    {
        SetActive(offlineEarningsUpgradeButton, false);
        SetActive(purchaseNewMachineUpgradeButton, true);
        if (stationUpgradeUpgradeIcon)
            stationUpgradeUpgradeIcon->SetSprite(newIconStationUpgradeForPurchaseNewMachineUpgradeAlt);
    }
    if (closeUpCamera)
    {
        for (const auto& camera : trackNormalCams)
            SetActive(camera, false);
        for (const auto& camera : trackCloseUpCams)
            SetActive(camera, true);
    }
}

void CreativeManager::Start()
{
    if (!autoEnableSwiping) return;
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->EnablePan();
}

void CreativeManager::Update()
{
    if (tapToMoveTutorialUp && engine::Input::GetMouseButtonDown(0))
    {
        // The flag is cleared so that later taps do not switch inGameUI on again.
        tapToMoveTutorialUp = false;
        SetActive(tapToMoveTutorial, false);
        SetActive(inGameUI, true);
    }
    if (unlockTrackMachinesWithKeyU && engine::Input::GetKeyDown(engine::KeyCode::U)) PurchaseNextMachine();
}

engine::Routine CreativeManager::ShowTapToMoveTutorialCR()
{
    tapToMoveTutorialUp = true;
    co_yield engine::WaitForSeconds{TAP_TO_MOVE_TUTORIAL_DELAY};
    SetActive(tapToMoveTutorial, true);
}

// One press unlocks at most one machine, and the index persists between presses. Given an unlocked
// machine, an empty entry and a locked machine, the first press steps over two, unlocks the third
// and leaves the index at 3; the next press finds nothing to do.
void CreativeManager::PurchaseNextMachine()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    const TrackSystem* selected = manager ? manager->GetSelectedTrack() : nullptr;
    // A press while another station is selected leaves the index untouched.
    if (!selected || selected->trackID != 0) return;
    // Machines already unlocked (bought, or kept from an earlier run) are passed over: unlocking
    // one again would repeat its effects, its analytics event and its quest credit.
    while (latteTrackMachinesUnlockableIndex < static_cast<int>(latteTrackMachines.size()))
    {
        // The index moves on before the entry is checked, so an empty or unlocked entry cannot
        // hold the loop in place.
        UnlockableMachineController* machine =
            latteTrackMachines[static_cast<std::size_t>(latteTrackMachinesUnlockableIndex++)].Get();
        if (!machine || machine->isUnlocked) continue;
        machine->UnlockMachine();
        const engine::GameObject* unlocked = machine->machineToUnlock.Get();
        engine::Log::Info("Capture: unlocked machine \"", unlocked ? unlocked->name() : machine->name(),
                          "\" of station 0 by the U key");
        return;
    }
}

} // namespace Tazzaroll::DebugConsole
