/*
 * Applies the speed booster to every station at once, under one pair of storage keys. Launch
 * resumes a stored run, refreshes the timer and look, then takes the permanent upgrade if it is
 * owned. Free mode swaps the two buttons, and TakeFreeUse swaps them back before it calls
 * RVSuccess.
 */
#include "game/progression/LoopSpeedRVGlobal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progression/RVManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/Tutorial.h"

namespace Tazzaroll
{

using namespace Boosters;

void LoopSpeedRVGlobal::Enabled()
{
    SetLoopSpeedTimerValue();
}

void LoopSpeedRVGlobal::Launch()
{
    // Read first, because CheckPermanentSpeedBoostOnStart at the end passes it on.
    m_permanentBoostVisibility = PermanentRvBoostVisibility();
    ResumeStored({});
    SetLoopSpeedTimerValue();
    HideUnlessAllowed();
    ResetTimerText();
    ListenToSkills();
    CheckPermanentSpeedBoostOnStart();
}

void LoopSpeedRVGlobal::TakeFreeUse()
{
    SetNotFree();
    RVSuccess();
    if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryCloseFTUE(FTUEType::RVLoopSpeedGlobalFTUE);
}

void LoopSpeedRVGlobal::RequestVideo()
{
    if (RVManager* rv = RVManager::instance.Get()) rv->RVLoopSpeedGlobalClicked(this);
}

bool LoopSpeedRVGlobal::StoreKeys(std::string& running, std::string& minutesLeft)
{
    // No café level or station goes into these keys, so all cafés share one stored run.
    running = "Global Speed Booster Active";
    minutesLeft = "Global Speed Boost Timer Left";
    return true;
}

void LoopSpeedRVGlobal::Boost(bool on)
{
    EveryStation(on ? &TrackSystem::EnableSpeedBoost : &TrackSystem::DisableSpeedBoost);
}

void LoopSpeedRVGlobal::ShowAddTime(Phase phase)
{
    if (phase == Phase::Resume) ShowMinutesText();
}

void LoopSpeedRVGlobal::SetLoopSpeedTimerValue()
{
    // Without the duration skill the text and buttons keep their present state.
    if (!DurationSkill()) return;
    ResetTimerText();
    SpeedBooster::SetLoopSpeedTimerValue();
    if (speedBoostActive) SetAnimBool(buttonAnim, ANIM_TIMER_ACTIVE, true);
    Show(m_rvButton, true);
    // Done after the button is shown, so that a permanent boost leaves it without its video icon.
    if (m_isPermanentlyActive) Show(m_rvIcon, false);
}

void LoopSpeedRVGlobal::SetToFree()
{
    SetFreeLook(true);
    Show(m_rvButton, false);
    Show(freeButton, true);
}

void LoopSpeedRVGlobal::SetNotFree()
{
    SetFreeLook(false);
    Show(m_rvButton, true);
    Show(freeButton, false);
}

void LoopSpeedRVGlobal::EnablePermanentSpeedBoostNoVisibility()
{
    TakePermanentUpgrade(m_permanentBoostVisibility);
}

void LoopSpeedRVGlobal::CheckPermanentSpeedBoostOnStart()
{
    if (!PermanentOwned()) return;
    Show(m_rvIcon, false);
    EnablePermanentSpeedBoostNoVisibility();
}

} // namespace Tazzaroll
