#include "game/progression/LoopSpeedRVGlobal.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/RVManager.h"
#include "game/progression/TimerController.h"
#include "game/progression/TimerManager.h"
#include "game/settings/GameSettingsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/TimeManager.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/Tutorial.h"

#include <cmath>

namespace Tazzaroll
{

using namespace Boosters;

void LoopSpeedRVGlobal::OnEnable()
{
    ResetTimerText();
    SetLoopSpeedTimerValue();
    m_skillListener.Start([this](Skill& skill) { CheckUpdatedSkill(skill); });
    if (isFree) SetAnimBool(buttonAnim, ANIM_FREE, true);
}

void LoopSpeedRVGlobal::OnDisable()
{
    m_skillListener.Stop();
}

void LoopSpeedRVGlobal::OnDestroy()
{
    if (timer && timer->_timerManager) timer->_timerManager->timerComplete.Remove(m_timerComplete);
}

void LoopSpeedRVGlobal::Start()
{
    if (timer && timer->_timerManager)
        m_timerComplete = timer->_timerManager->timerComplete.Add([this] { DisableSpeedBoost(); });
    m_permanentBoostVisibility = PermanentRvBoostVisibility();
    if (Prefs().GetInt(KEY_ACTIVE) == 1)
        SetTimerAndContinueAfterReboot(Prefs().GetFloat(KEY_TIMER_LEFT) - MinutesAway());
    SetLoopSpeedTimerValue();
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    if (settings && !settings->CanShowLoopSpeedRV()) gameObject()->SetActive(false);
    ResetTimerText();
    m_skillListener.Start([this](Skill& skill) { CheckUpdatedSkill(skill); });
    if (Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_FAST_BELT) == 1)
    {
        EnablePermanentSpeedBoostNoVisibility();
        Show(m_rvIcon, false);
    }
}

void LoopSpeedRVGlobal::Update()
{
    timerForSaving += TimeManager::DeltaTime();
    if (timerForSaving < RecordTimeLeftTimeStep) return;
    timerForSaving = 0.f;
    if (timer) Prefs().SetFloat(KEY_TIMER_LEFT, timer->GetCurrentMinutesLeft());
}

void LoopSpeedRVGlobal::TryRV()
{
    if (Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_FAST_BELT) == 1)
    {
        m_isPermanentlyActive = true;
        Show(m_rvIcon, false);
    }
    if (isFree)
    {
        SetNotFree();
        RVSuccess();
        if (ITutorial* tutorial = ITutorial::Current())
            tutorial->TryCloseFTUE(FTUEType::RVLoopSpeedGlobalFTUE);
    }
    else if (m_isPermanentlyActive)
        RVSuccess();
    else if (RVManager* rv = RVManager::instance.Get())
        rv->RVLoopSpeedGlobalClicked(this);
}

void LoopSpeedRVGlobal::RVSuccess()
{
    if (speedBoostActive)
        AddMoreTimeToSpeedBooster();
    else
        StartSpeedBooster();
    if (ICafeEffects* effects = ICafeEffects::Current())
        effects->SpawnLoopSpeedRVActivatedFX(confettiSpawnPos ? confettiSpawnPos->position()
                                                              : transform()->position());
}

void LoopSpeedRVGlobal::EachStation(bool on)
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager) return;
    for (const auto& track : manager->tracks)
    {
        if (!track) continue;
        if (on)
            track->EnableSpeedBoost();
        else
            track->DisableSpeedBoost();
    }
}

void LoopSpeedRVGlobal::SetLoopSpeedTimerValue()
{
    const Skill* skill = SpeedBoostDurationSkill();
    if (!skill) return;
    ResetTimerText();
    if (timer) timer->SetTimerMinutes(std::ceil(skill->Value()));
    if (speedBoostActive) SetAnimBool(buttonAnim, ANIM_TIMER_ACTIVE, true);
    Show(m_rvButton, true);
    if (m_isPermanentlyActive) Show(m_rvIcon, false);
}

void LoopSpeedRVGlobal::StartSpeedBooster()
{
    Prefs().SetInt(KEY_ACTIVE, 1);
    speedBoostActive = true;
    SetLoopSpeedTimerValue();
    EachStation(true);
    StartCountdown(timer.Get());
    if (button) button->SetEnabled(true);
    ShowRunning(buttonAnim, ANIM_TIMER_ACTIVE, m_rvButton, m_rvIcon, m_isPermanentlyActive);
    engine::Log::Info("Global speed booster started for ", timer ? timer->minutes : 0.f, " min");
}

void LoopSpeedRVGlobal::AddMoreTimeToSpeedBooster()
{
    const Skill* skill = SpeedBoostDurationSkill();
    if (!timer) return;
    const float newTime = (skill ? skill->Value() : 0.f) + timer->GetCurrentMinutesLeft();
    if (m_isPermanentlyActive && newTime > static_cast<float>(SpeedBoostTimeCap())) return;
    ExtendCountdown(timer.Get(), newTime);
    ResetTimerText();
    if (button) button->SetEnabled(true);
    engine::Log::Info("Global speed booster extended to ", newTime, " min");
}

void LoopSpeedRVGlobal::DisableSpeedBoost()
{
    EachStation(false);
    if (timer) timer->gameObject()->SetActive(false);
    if (button) button->SetEnabled(true);
    speedBoostActive = false;
    Prefs().SetInt(KEY_ACTIVE, 0);
    ResetTimerText();
    SetAnimBool(buttonAnim, ANIM_TIMER_ACTIVE, false);
    if (!m_isPermanentlyActive)
    {
        Show(m_rvButton, true);
        Show(m_rvIcon, true);
    }
    engine::Log::Info("Global speed booster stopped");
}

void LoopSpeedRVGlobal::SetTimerAndContinueAfterReboot(float minutesLeft)
{
    ShowRunning(buttonAnim, ANIM_TIMER_ACTIVE, m_rvButton, m_rvIcon, m_isPermanentlyActive);
    EachStation(true);
    if (addMoreMinutesText) addMoreMinutesText->gameObject()->SetActive(true);
    ResumeCountdown(timer.Get(), minutesLeft);
    speedBoostActive = true;
    engine::Log::Info("Global speed booster resumed with ", minutesLeft, " min");
}

void LoopSpeedRVGlobal::ResetTimerText()
{
    if (const Skill* skill = SpeedBoostDurationSkill())
        SetText(addMoreMinutesText, MinutesLabel(skill->Value()));
}

void LoopSpeedRVGlobal::CheckUpdatedSkill(Skill& skill)
{
    if (&skill == SpeedBoostDurationSkill()) ResetTimerText();
}

void LoopSpeedRVGlobal::SetToFree()
{
    SetAnimBool(buttonAnim, ANIM_FREE, true);
    isFree = true;
    Show(m_rvButton, false);
    Show(freeButton, true);
}

void LoopSpeedRVGlobal::SetNotFree()
{
    SetAnimBool(buttonAnim, ANIM_FREE, false);
    isFree = false;
    Show(m_rvButton, true);
    Show(freeButton, false);
}

void LoopSpeedRVGlobal::EnablePermanentSpeedBoostNoVisibility()
{
    Show(m_rvIcon, false);
    m_permanentBoostVisibility = PermanentRvBoostVisibility();
    if (m_permanentBoostVisibility) return;
    EachStation(true);
    gameObject()->SetActive(false);
}

void LoopSpeedRVGlobal::CheckFastBeltPermanentUpgradeEnabled()
{
    if (Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_FAST_BELT) != 1) return;
    m_isPermanentlyActive = true;
    Show(m_rvIcon, false);
}

void LoopSpeedRVGlobal::CheckPermanentSpeedBoostOnStart()
{
    if (Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_FAST_BELT) != 1) return;
    Show(m_rvIcon, false);
    EnablePermanentSpeedBoostNoVisibility();
}

void LoopSpeedRVGlobal::DisableRVIconOnPermanentUpgrade()
{
    Show(m_rvIcon, false);
}

void LoopSpeedRVGlobal::RVFail()
{
    if (button) button->SetEnabled(true);
}

} // namespace Tazzaroll
