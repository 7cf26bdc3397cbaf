/*
 * Turns café events into requests to show or close tutorial steps; without a tutorial object the
 * requests are dropped. The booster steps form a chain: cups counted by PlacedCup lead to the
 * auto-cups step, FinishedAutoCupFTUE restarts the count, and PlacedCup then leads to the
 * loop-speed step. ReadShownSteps has to run before cups are placed, or a chain already finished
 * would start over from the auto-cups step.
 */
#include "game/ui/CafeTutorialHooks.h"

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

bool TutorialsOff()
{
    // A missing creative manager leaves the tutorials on.
    const auto* creative = DebugConsole::CreativeManager::instance.Get();
    return creative && creative->disableTutorial;
}
} // namespace

void CafeTutorialHooks::Configure(float tapAndholdFtueTimeOut, bool shownUnlockMachineFTUE)
{
    m_tapAndholdFtueTimeOut = tapAndholdFtueTimeOut;
    m_shownUnlockMachineFTUE = shownUnlockMachineFTUE;
}

void CafeTutorialHooks::ReadShownSteps()
{
    const auto shown = [](FTUEType type)
    { return engine::Engine::Instance().Prefs().GetInt(ShownFTUEKey(type)) == 1; };
    // The two variants of a booster step count as one: either stored key marks it finished. With
    // auto-cups seen and loop speed not, the speed step is due after 5 cups of this session.
    m_finishedAutoCupsFTUE = shown(FTUEType::AutoCupFTUE) || shown(FTUEType::AutoCupsGlobalFTUE);
    m_finishedSpeedBoostFTUE = shown(FTUEType::RVLoopSpeedFTUE) || shown(FTUEType::RVLoopSpeedGlobalFTUE);
    if (m_finishedAutoCupsFTUE && !m_finishedSpeedBoostFTUE) m_readyToShowSpeedBoostFTUE = true;
}

void CafeTutorialHooks::FinishedAutoCupFTUE()
{
    m_finishedAutoCupsFTUE = true;
    // Restarting at zero makes the 5-cup threshold count from here; with 15 or more cups already
    // placed, the next cup would pass it at once.
    m_cupsPlacedThisSession = 0;
    m_readyToShowSpeedBoostFTUE = true;
}

void CafeTutorialHooks::TutorialCafeFrame(bool rewardShowing)
{
    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    const bool controls = manager && manager->controlsActive;
    if (StepUp(FTUEType::TapToMoveFTUE) && !rewardShowing && engine::Input::GetMouseButtonDown(0) && controls)
        Close(FTUEType::TapToMoveFTUE);
    if (!StepUp(FTUEType::TapAndHoldToSpeedUpFTUE)) return;
    // Holds add up, also when interrupted; neither timer starts over.
    if (engine::Input::GetMouseButton(0) && controls)
    {
        m_tapAndHoldFTUETimer += engine::Time::deltaTime();
        if (m_tapAndHoldFTUETimer >= HOLD_TO_CLOSE_SECONDS) Close(FTUEType::TapAndHoldToSpeedUpFTUE);
    }
    // Runs whether or not the player holds, but just while the step is up. With the default 5 s,
    // holds of 0.5 s and 1 s add up to the 1.5 s that close the step; otherwise it closes once
    // past 5 s.
    m_tapAndholdFTUETimeOutTimer += engine::Time::deltaTime();
    if (m_tapAndholdFTUETimeOutTimer > m_tapAndholdFtueTimeOut) Close(FTUEType::TapAndHoldToSpeedUpFTUE);
}

void CafeTutorialHooks::PlacedCup(bool windowBlocks, bool questScreenUp)
{
    // Counted before the returns, so a cup placed while loading or behind a window still counts.
    // If cup 15 lands behind a window, an unblocked cup 16 makes the request.
    ++m_cupsPlacedThisSession;
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if ((manager && manager->loadingGame) || windowBlocks) return;
    if (!m_finishedAutoCupsFTUE)
    {
        if (m_cupsPlacedThisSession >= CUPS_BEFORE_AUTO_CUPS_STEP) ShowAutoCupsRVFTUE();
        return;
    }
    if (!m_readyToShowSpeedBoostFTUE || questScreenUp) return;
    if (engine::Engine::Instance().Prefs().GetInt(ShownFTUEKey(FTUEType::RVLoopSpeedFTUE)) == 1)
        m_readyToShowSpeedBoostFTUE = false;
    else if (m_cupsPlacedThisSession >= CUPS_BEFORE_LOOP_SPEED_STEP)
        CheckForLoopSpeedFTUEType();
}

void CafeTutorialHooks::ShowAutoCupsRVFTUE()
{
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    // Without a settings object the step is allowed; only an existing one can refuse it.
    if (settings && !settings->CanShowAutoCups()) return;
    Request(Boosters::BoosterGlobal(true) ? FTUEType::AutoCupsGlobalFTUE : FTUEType::AutoCupFTUE);
}

void CafeTutorialHooks::CheckForLoopSpeedFTUEType()
{
    Request(Boosters::BoosterGlobal(false) ? FTUEType::RVLoopSpeedGlobalFTUE : FTUEType::RVLoopSpeedFTUE);
}

void CafeTutorialHooks::CloseUpgradeStationFTUE()
{
    if (!StepUp(FTUEType::UpgradeStationFTUE)) return;
    // Asked for while the station step is still up. The guard above means a call with that step
    // down requests nothing.
    Request(FTUEType::UpgradeLoopMultipliesPrice);
    Close(FTUEType::UpgradeStationFTUE);
}

void CafeTutorialHooks::CheckSeenUnlockMachingFTUE()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (TutorialsOff() || m_shownUnlockMachineFTUE || !manager || manager->loadingGame ||
        !manager->showedIntroCamAlready)
        return;
    Request(FTUEType::UnlockMachineFTUE);
}

} // namespace Tazzaroll
