/*
 * Sets up and cleans up the café's own tutorial steps, with one switch for each direction and
 * false for a type left to the other group. Several set-ups turn the controls off and start a
 * lift, which at the end of the frame moves a button into the step's window and leaves a
 * placeholder where it was. The matching clean-up puts the button back by that placeholder, which
 * is kept in the step. Other steps only run a timed routine that brings back the controls or the
 * HUD, or closes the step.
 */
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/progression/AutoCupPurchase.h"
#include "game/progression/AutoCupPurchaseGlobal.h"
#include "game/progression/LoopSpeedRV.h"
#include "game/progression/LoopSpeedRVGlobal.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/tutorial/CafeFTUEStepParts.h"
#include "game/tutorial/CafeFTUESteps.h"
#include "game/ui/SpriteButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtilityComponents.h"

#include <string>

namespace Tazzaroll
{
namespace
{
using FTUEStepParts::SetControls;
using FTUEStepParts::Show;
using FTUEType = FTUEController::FTUEType;
using FTUEToShow = FTUEController::FTUEToShow;

constexpr float CONTROLS_ON_DELAY = 0.25f;
constexpr float HUD_BACK_DELAY = 0.5f;
constexpr float SELF_CLOSE_SECONDS = 3.f;
constexpr float LOOP_MULTIPLIES_PRICE_SECONDS = 3.f;

void ShowHud(bool on)
{
    if (UIManager* ui = UIManager::instance.Get())
        if (engine::GameObject* hud = ui->inGameUI.Get()) hud->SetActive(on);
}

// Null when the step has no window; the lift then does nothing, since it needs both a control and
// a window.
engine::Transform* OwnWindow(const FTUEToShow& step)
{
    engine::GameObject* window = step.ftueWindow.Get();
    return window ? window->transform() : nullptr;
}

engine::Routine ControlsOnAfter(float seconds)
{
    co_yield engine::WaitForSeconds{seconds};
    SetControls(true);
}

engine::Routine HudOnAfter(float seconds)
{
    co_yield engine::WaitForSeconds{seconds};
    ShowHud(true);
}

// Shows the HUD after the first wait and closes the step after the second. The waits add up: with
// 0.5 and 3 seconds the step closes 3.5 seconds after the start. A hudAfter of zero skips the HUD
// as well as the wait.
engine::Routine HudOnThenClose(FTUEController* controller, FTUEType type, float hudAfter, float closeAfter)
{
    // The controller may be destroyed during the waits, so it is held by reference and looked up
    // again before the close.
    const engine::Ref<FTUEController> tutorial(controller);
    if (hudAfter > 0.f)
    {
        co_yield engine::WaitForSeconds{hudAfter};
        ShowHud(true);
    }
    co_yield engine::WaitForSeconds{closeAfter};
    // Closing by type does nothing if the step has already come down in the meantime.
    if (FTUEController* current = tutorial.Get()) current->TryCloseFTUE(type);
}

// The control a step lifted: the one inside its window that follows the step's placeholder.
engine::GameObject* LiftedControl(const FTUEToShow& step)
{
    const engine::GameObject* placeholder = step.placeholder.Get();
    engine::GameObject* window = step.ftueWindow.Get();
    if (!placeholder || !window) return nullptr;
    // Lift gives the control it moves a FollowUITarget aimed at the placeholder, so that link
    // identifies the control without knowing which station it came from.
    for (FollowUITarget* follow : window->GetComponentsInChildren<FollowUITarget>(true))
        if (follow->uiTarget.Get() == placeholder->transform()) return follow->gameObject();
    return nullptr;
}

// The first machine buy button of the café's first station.
UnlockableMachineController* FirstMachineButton()
{
    // Null when there is no manager, no station, an empty first entry or no machine unlocks; the
    // caller then leaves the step without its button.
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager || manager->tracks.empty() || !manager->tracks.front()) return nullptr;
    const auto& unlocks = manager->tracks.front()->stationMachineUnlocks;
    return unlocks.empty() ? nullptr : unlocks.front().Get();
}

// Booster steps: the selected station's booster button, free for one use, above the step's window.
void SetUpStationBooster(FTUEController& controller, FTUEToShow& step, bool autoCups)
{
    SetControls(false);
    UIManager* ui = UIManager::instance.Get();
    TrackUpgradesController* selected = ui ? ui->GetSelectedTrackController() : nullptr;
    // The controls are already off here; the clean-up turns them on again whether or not anything
    // was lifted.
    if (!selected) return;
    selected->gameObject()->SetActive(true);
    Show(selected->rvButtonContainer.Get(), true);
    engine::GameObject* button =
        autoCups ? selected->autoCupsButton.Get() : selected->loopSpeedRVButton.Get();
    if (button)
    {
        if (autoCups)
        {
            // Only the selected station's booster becomes free. The search covers the button's
            // children because the booster component may sit below the button object.
            if (auto* booster = button->GetComponentInChildren<AutoCupPurchase>(true))
                booster->SetToFreeMode();
        }
        else if (auto* booster = button->GetComponentInChildren<LoopSpeedRV>(true))
            booster->SetToFree();
    }
    // Every station's bar shows the same kind of button, but the ones on the other bars keep their
    // normal mode.
    for (const auto& bar : ui->trackUpgradeControllers)
    {
        if (!bar) continue;
        Show(bar->rvButtonContainer.Get(), true);
        Show(autoCups ? bar->autoCupsButton.Get() : bar->loopSpeedRVButton.Get(), true);
    }
    // The lift runs at the end of the frame, after the activations above. It belongs to the step
    // that is current now, which ShowFTUE sets before it calls the set-up.
    if (button) controller.StartCoroutine(controller.WaitAndCreatePlaceholder(button, OwnWindow(step)));
}

// Global booster steps: the HUD's global button, free for one use, above the step's window.
void SetUpGlobalBooster(FTUEController& controller, FTUEToShow& step, bool autoCups)
{
    SetControls(false);
    UIManager* ui = UIManager::instance.Get();
    if (!ui) return;
    if (TrackUpgradesController* selected = ui->GetSelectedTrackController())
    {
        selected->gameObject()->SetActive(true);
        // The selected station's own booster buttons are hidden while the global one is presented;
        // the station steps above show the same container instead.
        Show(selected->rvButtonContainer.Get(), false);
    }
    engine::GameObject* button =
        autoCups ? ui->m_globalAutoCupsButton.Get() : ui->m_globalSpeedBoostButton.Get();
    if (!button) return;
    button->SetActive(true);
    if (autoCups)
    {
        if (auto* booster = button->GetComponentInChildren<AutoCupPurchaseGlobal>(true))
            booster->SetToFreeMode();
    }
    else if (auto* booster = button->GetComponentInChildren<LoopSpeedRVGlobal>(true))
        booster->SetToFree();
    // The clean-up finds this button again through the UI manager, so unlike a station's button it
    // needs no search by placeholder.
    controller.StartCoroutine(controller.WaitAndCreatePlaceholder(button, OwnWindow(step)));
}

// The tutorial's own unlock button sits over the first machine's in-world one, whose price hides,
// and a tap on it is a tap on that button.
void SetUpUnlockMachine(FTUEController& controller)
{
    UnlockableMachineController* target = FirstMachineButton();
    engine::GameObject* tutorialButton = controller.unlockMachineFTUEButton.Get();
    if (!target || !tutorialButton) return;
    // The follower is aimed at the in-world button, or at nothing when the machine has none.
    if (auto* follow = tutorialButton->GetComponent<FollowSceneObjectUI>())
        follow->target = target->GetButtonGO() ? target->GetButtonGO()->transform() : nullptr;
    engine::GameObject* popUp = target->pricePopUp.Get();
    // Hidden by alpha and not deactivated, because the listener below still presses the
    // SpriteButton inside this pop-up.
    if (popUp) popUp->AddComponent<engine::CanvasGroup>()->SetAlpha(0.f);
    if (auto* button = tutorialButton->GetComponent<engine::Button>())
    {
        // The listener outlives this call, so it keeps references and tests them at each press
        // instead of relying on raw pointers.
        const engine::Ref<engine::GameObject> pressed(popUp);
        const engine::Ref<UnlockableMachineController> machine(target);
        button->onClick.AddListener(
            [pressed, machine]
            {
                // A press that reached the in-world button as well has bought the machine already:
                // it is not bought twice.
                if (!pressed || (machine && machine->isUnlocked)) return;
                // The purchase goes through the in-world button's own press, so the tutorial
                // button carries no buying logic of its own.
                if (auto* world = pressed->GetComponentInChildren<SpriteButton>(true)) world->ButtonPressed();
            });
    }
    // The price is read once, when the step goes up; nothing here refreshes it while the step is
    // showing.
    if (auto* text = tutorialButton->GetComponentInChildren<engine::Text>(true))
        text->SetText(std::to_string(target->GetCost()));
}

// The cup counter found last in the scene among those shown, lifted above the step's window; the
// next counter tap opens the free restock.
void SetUpCupCounter(FTUEController& controller)
{
    controller.restockTapFTUEUp = true;
    // Recorded when the step goes up, not when the player taps.
    engine::Engine::Instance().Prefs().SetInt(CupResourceController::KEY_SHOWN_RESTOCK_TAP, 1);
    // All counters found get working buttons, but the last active one wins as the lift target.
    // With three counters of which the first and third are active, the third is kept; with none
    // active, cupCounterButton keeps its earlier value.
    for (CupResourceController* counter : engine::FindObjectsOfType<CupResourceController>(true))
    {
        for (engine::Button* button : counter->gameObject()->GetComponentsInChildren<engine::Button>(true))
            button->SetInteractable(true);
        if (counter->gameObject()->activeInHierarchy()) controller.cupCounterButton = counter->gameObject();
    }
    engine::GameObject* counter = controller.cupCounterButton.Get();
    if (FollowUITarget* indicator = controller.tapTargetCupCounter.Get())
        indicator->uiTarget = counter ? counter->transform() : nullptr;
    SetControls(false);
    engine::GameObject* window = controller.cupCounterFTUE.Get();
    // Lifted into the controller's cup counter window, not the window recorded in the step.
    if (counter && window)
        controller.StartCoroutine(controller.WaitAndCreatePlaceholder(counter, window->transform()));
}

} // namespace

bool CafeFTUESteps::SetUpCafeStep(FTUEToShow& step)
{
    FTUEController& controller = Controller();
    switch (step.FtueType)
    {
    case FTUEType::TapToMoveFTUE:
        // The quarter-second delay runs on this component, so set-up returns at once with the
        // controls still as they were.
        StartCoroutine(ControlsOnAfter(CONTROLS_ON_DELAY));
        return true;
    case FTUEType::UnlockMachineFTUE:
        SetControls(false);
        ShowHud(true);
        // The HUD is shown first, then the tutorial button is tied to the first machine.
        SetUpUnlockMachine(controller);
        return true;
    case FTUEType::RVLoopSpeedFTUE:
        SetUpStationBooster(controller, step, false);
        return true;
    case FTUEType::AutoCupFTUE:
        SetUpStationBooster(controller, step, true);
        return true;
    case FTUEType::UpgradeLoopMultipliesPrice:
        controller.StartCoroutine(controller.WaitAndCloseFTUE(LOOP_MULTIPLIES_PRICE_SECONDS));
        return true;
    case FTUEType::UpgradeMachine:
        if (UIManager* ui = UIManager::instance.Get()) ui->EnableUpgradeMachineButtons();
        return true;
    case FTUEType::SwipeEnableFTUE:
        ShowHud(false);
        SetControls(true);
        if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->EnablePan();
        return true;
    case FTUEType::SaveUpToUnlockNewRecipes:
        // The HUD returns after half a second, and the step closes three seconds after that.
        StartCoroutine(HudOnThenClose(&controller, step.FtueType, HUD_BACK_DELAY, SELF_CLOSE_SECONDS));
        return true;
    case FTUEType::CompleteOrdersFTUE:
        // With a zero first delay the HUD is left as it is and the step closes after three
        // seconds.
        StartCoroutine(HudOnThenClose(&controller, step.FtueType, 0.f, SELF_CLOSE_SECONDS));
        return true;
    case FTUEType::CupCounterFTUE:
        SetUpCupCounter(controller);
        return true;
    case FTUEType::AutoCupsGlobalFTUE:
        SetUpGlobalBooster(controller, step, true);
        return true;
    case FTUEType::RVLoopSpeedGlobalFTUE:
        SetUpGlobalBooster(controller, step, false);
        return true;
    // These need nothing beyond the window the controller has already opened. They still answer
    // true, so that the other group is not asked about them.
    case FTUEType::TapAndHoldToSpeedUpFTUE:
    case FTUEType::UpgradeStationFTUE:
    case FTUEType::UpgradeMachine2:
        return true;
    default:
        return false;
    }
}

// By the time this runs the controller has taken the step off its queue and marked it down, so a
// step requested from here does not find this one in its way.
bool CafeFTUESteps::CleanUpCafeStep(FTUEToShow& step)
{
    FTUEController& controller = Controller();
    UIManager* ui = UIManager::instance.Get();
    switch (step.FtueType)
    {
    case FTUEType::TapToMoveFTUE:
        // The hold-to-speed-up step follows after the controller's pause between steps. The
        // request passes the usual checks, so a player who has seen that step does not get it
        // again.
        controller.StartCoroutine(controller.WaitAndShowFTUE(FTUEType::TapAndHoldToSpeedUpFTUE));
        return true;
    case FTUEType::TapAndHoldToSpeedUpFTUE:
        // The HUD comes back half a second after the step closes, on this component's routine.
        StartCoroutine(HudOnAfter(HUD_BACK_DELAY));
        return true;
    case FTUEType::UpgradeStationFTUE:
        SetControls(true);
        // The set-up above lifts nothing for this type, so this has an effect only if the step
        // holds a placeholder; without one the call leaves the button alone.
        controller.PutBackLiftedControl(step, controller.upgradeStationButtonForFTUE.Get());
        return true;
    case FTUEType::UnlockMachineFTUE:
        SetControls(true);
        for (UnlockableMachineController* button :
             engine::FindObjectsOfType<UnlockableMachineController>(true))
            button->ActivateUnlockButton();
        return true;
    case FTUEType::RVLoopSpeedFTUE:
    case FTUEType::AutoCupFTUE:
        // Free mode stays as the booster left it.
        SetControls(true);
        // The control is found through its placeholder and not through the selected station,
        // because the selection may have changed since set-up. If the step closed before its lift
        // came due there is no placeholder, the search gives null and nothing is moved.
        controller.PutBackLiftedControl(step, LiftedControl(step));
        return true;
    case FTUEType::CupCounterFTUE:
        controller.PutBackLiftedControl(step, controller.cupCounterButton.Get());
        // Only the tap that closed the step opens the free restock; later taps open the paid menu.
        controller.restockTapFTUEUp = false;
        return true;
    case FTUEType::AutoCupsGlobalFTUE:
        SetControls(true);
        // Without a UI manager the control is null and the put-back returns at once.
        controller.PutBackLiftedControl(step, ui ? ui->m_globalAutoCupsButton.Get() : nullptr);
        return true;
    case FTUEType::RVLoopSpeedGlobalFTUE:
        SetControls(true);
        controller.PutBackLiftedControl(step, ui ? ui->m_globalSpeedBoostButton.Get() : nullptr);
        return true;
    // Nothing was lifted for these, so nothing goes back; true keeps the other group from being
    // asked.
    case FTUEType::UpgradeLoopMultipliesPrice:
    case FTUEType::UpgradeMachine:
    case FTUEType::UpgradeMachine2:
    case FTUEType::SwipeEnableFTUE:
    case FTUEType::SaveUpToUnlockNewRecipes:
    case FTUEType::CompleteOrdersFTUE:
        return true;
    default:
        return false;
    }
}

} // namespace Tazzaroll
