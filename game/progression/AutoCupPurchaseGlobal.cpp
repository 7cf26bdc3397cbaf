/*
 * Gives the shared booster flow what is particular to a café-wide boost: two fixed store keys, a
 * station call handed to EveryStation, and its own video request and tutorial step. Waking
 * subscribes to both swipe events and reads the selected station, which here decides only the
 * button's label and icon. Launch applies the permanent upgrade first and then resumes a stored
 * countdown; destruction drops the subscriptions.
 */
#include "game/progression/AutoCupPurchaseGlobal.h"

#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/glue/GameplayEvents.h"
#include "game/progression/RVManager.h"
#include "game/progression/TimerController.h"
#include "game/settings/GameSettingsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/Tutorial.h"

namespace Tazzaroll
{

using namespace Boosters;

void AutoCupPurchaseGlobal::Awake()
{
    // Both handlers capture `this`, so their tokens are kept for OnDestroy to remove them.
    m_rightSwipe = GameplayEvents::RightSwipe.Add([this](int index) { OnScreenSwipe(index); });
    m_leftSwipe = GameplayEvents::LeftSwipe.Add([this](int index) { OnScreenSwipe(index); });
    if (const GameManagerInGame* manager = GameManagerInGame::instance.Get())
        m_trackSystem = manager->GetSelectedTrack();
    // The label and icon are chosen once, here: a later swipe changes m_trackSystem but does not
    // redraw them.
    if (m_trackSystem)
        ShowAutoDish(*m_trackSystem, cupsText, m_dishIcon,
                     {m_cupIcon, m_icedCupIcon, m_plateIcon, m_bowlIcon});
    m_permanentBoostVisibility = PermanentRvBoostVisibility();
}

void AutoCupPurchaseGlobal::Enabled()
{
    // The index is ignored, so 0 selects nothing; the call just reads the selected station again.
    OnScreenSwipe(0);
    CheckPermanentAutoCupsUnlocked();
}

void AutoCupPurchaseGlobal::OnDestroy()
{
    GameplayEvents::RightSwipe.Remove(m_rightSwipe);
    GameplayEvents::LeftSwipe.Remove(m_leftSwipe);
    TimedBooster::OnDestroy();
}

void AutoCupPurchaseGlobal::Launch()
{
    CheckPermanentAutoCupsOnStart();
    ResumeStored("Continue Global Auto Cups");
    HideUnlessAllowed();
    ResetTimerText();
}

void AutoCupPurchaseGlobal::RequestVideo()
{
    if (RVManager* rv = RVManager::instance.Get()) rv->RVAutoCupsGlobalClicked(this);
}

bool AutoCupPurchaseGlobal::StoreKeys(std::string& running, std::string& minutesLeft)
{
    // The booster acts on every station, so it needs no selected one.
    running = KEY_ACTIVE;
    minutesLeft = KEY_TIMER_LEFT;
    return true;
}

void AutoCupPurchaseGlobal::Boost(bool on)
{
    EveryStation(on ? &TrackSystem::EnableAutoCupPlacement : &TrackSystem::DisableAutoCups);
}

void AutoCupPurchaseGlobal::PrepareCountdown()
{
    const Skill* skill = AutoCupDurationSkill();
    // Without the skill the length becomes 0, whereas SetAutoCupBoosterDuration would leave the
    // timer's former length.
    if (_timerController) _timerController->SetTimerMinutes(skill ? skill->Value() : 0.f);
}

void AutoCupPurchaseGlobal::ShowAddTime(Phase phase)
{
    if (phase == Phase::Resume) ShowMinutesText();
    if (phase == Phase::Stop) Show(autoCupsRVButton, true);
}

void AutoCupPurchaseGlobal::AfterFreshStart()
{
    Show(m_rvButton, false);
}

void AutoCupPurchaseGlobal::EnablePermanentAutoCupsNoVisibility()
{
    TakePermanentUpgrade(m_permanentBoostVisibility);
}

void AutoCupPurchaseGlobal::CheckPermanentAutoCupsOnStart()
{
    if (!PermanentOwned()) return;
    Show(m_rvIcon, false);
    EnablePermanentAutoCupsNoVisibility();
}

void AutoCupPurchaseGlobal::OnScreenSwipe(int)
{
    // Without the manager the station read earlier is kept.
    if (const GameManagerInGame* manager = GameManagerInGame::instance.Get())
        m_trackSystem = manager->GetSelectedTrack();
}

void AutoCupPurchaseGlobal::CloseTutorialStep()
{
    if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryCloseFTUE(FTUEType::AutoCupsGlobalFTUE);
}

} // namespace Tazzaroll
