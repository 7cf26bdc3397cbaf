// The café's own tutorial steps as the interface asks for and closes them: the first taps and
// holds on the belt, the boosters by cups placed, the machine buy and the station upgrade.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/capture/CreativeManager.h"
#include "game/progression/BoosterSupport.h"
#include "game/settings/GameSettingsManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Tutorial.h"
#include "game/ui/UIManager.h"

#include <memory>

namespace Tazzaroll
{
namespace
{

constexpr float HOLD_TO_CLOSE_SECONDS = 1.5f;
constexpr int CUPS_BEFORE_AUTO_CUPS_STEP = 15;
constexpr int CUPS_BEFORE_LOOP_SPEED_STEP = 5;

ITutorial* Tutorial()
{
    return ITutorial::Current();
}

bool StepUp(FTUEType type)
{
    const ITutorial* tutorial = Tutorial();
    return tutorial && tutorial->IsFTUEUp(type);
}

void Request(FTUEType type)
{
    if (ITutorial* tutorial = Tutorial()) tutorial->TryShowFTUE(type);
}

void Close(FTUEType type)
{
    if (ITutorial* tutorial = Tutorial()) tutorial->TryCloseFTUE(type);
}

// Without a CreativeManager the tutorials count as on.
bool TutorialsOff()
{
    const auto* creative = DebugConsole::CreativeManager::instance.Get();
    return creative && creative->disableTutorial;
}
} // namespace

// Called every frame from Update. It closes the two belt steps from raw input: the first on a tap,
// the second after enough holding or when its time runs out.
void UIManager::TutorialCafeFrame()
{
    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    const bool controls = manager && manager->controlsActive;
    // A press made while the reward pop-up shows or the controls are off does not count as the
    // player's first tap on the belt.
    if (StepUp(FTUEType::TapToMoveFTUE) && !RewardPopUpShowing() && engine::Input::GetMouseButtonDown(0) &&
        controls)
        Close(FTUEType::TapToMoveFTUE);
    if (!StepUp(FTUEType::TapAndHoldToSpeedUpFTUE)) return;
    // Holds add up, also when interrupted; neither timer starts over.
    if (engine::Input::GetMouseButton(0) && controls)
    {
        // Two holds of 0.9 and 0.6 seconds together reach the 1.5 needed, even with a pause
        // between them.
        tapAndHoldFTUETimer += engine::Time::deltaTime();
        if (tapAndHoldFTUETimer >= HOLD_TO_CLOSE_SECONDS) Close(FTUEType::TapAndHoldToSpeedUpFTUE);
    }
    // Runs whether or not the player holds, so the step also ends for someone who never does.
    tapAndholdFTUETimeOutTimer += engine::Time::deltaTime();
    if (tapAndholdFTUETimeOutTimer > tapAndholdFtueTimeOut) Close(FTUEType::TapAndHoldToSpeedUpFTUE);
}

void UIManager::PlacedCup()
{
    // Counted before any test, so cups placed during loading or behind a blocking window still
    // bring the steps nearer.
    ++cupsPlacedThisSession;
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if ((manager && manager->loadingGame) || AnyBlockingWindowUp()) return;
    // The auto-cups step comes first, and the speed step is not considered until it is finished.
    // From cup 15 on, each further cup asks again. Both thresholds use the same session count, so
    // the 5 for the speed step matters only when the auto-cups step was finished earlier than
    // that.
    if (!finishedAutoCupsFTUE)
    {
        if (cupsPlacedThisSession >= CUPS_BEFORE_AUTO_CUPS_STEP) ShowAutoCupsRVFTUE();
        return;
    }
    if (!readyToShowSpeedBoostFTUE || (questScreen && questScreen->activeSelf())) return;
    // Once the step is recorded as shown, clearing the flag spares later cups this lookup.
    if (engine::Engine::Instance().Prefs().GetInt(ShownFTUEKey(FTUEType::RVLoopSpeedFTUE)) == 1)
        readyToShowSpeedBoostFTUE = false;
    else if (cupsPlacedThisSession >= CUPS_BEFORE_LOOP_SPEED_STEP)
        CheckForLoopSpeedFTUEType();
}

void UIManager::ShowAutoCupsRVFTUE()
{
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    // Only present settings can refuse; when there are none, the step is requested.
    if (settings && !settings->CanShowAutoCups()) return;
    Request(Boosters::BoosterGlobal(true) ? FTUEType::AutoCupsGlobalFTUE : FTUEType::AutoCupFTUE);
}

void UIManager::CheckForLoopSpeedFTUEType()
{
    Request(Boosters::BoosterGlobal(false) ? FTUEType::RVLoopSpeedGlobalFTUE : FTUEType::RVLoopSpeedFTUE);
}

void UIManager::CloseUpgradeStationFTUE()
{
    // Keeps the follow-up about the price from being requested when the upgrade step was not up.
    if (!StepUp(FTUEType::UpgradeStationFTUE)) return;
    Request(FTUEType::UpgradeLoopMultipliesPrice);
    Close(FTUEType::UpgradeStationFTUE);
}

void UIManager::CheckSeenUnlockMachingFTUE()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // Nothing here tries again later, so a call made during loading or before the intro camera has
    // been shown is dropped, and the caller has to ask again.
    if (TutorialsOff() || shownUnlockMachineFTUE || !manager || manager->loadingGame ||
        !manager->showedIntroCamAlready)
        return;
    Request(FTUEType::UnlockMachineFTUE);
}

} // namespace Tazzaroll
