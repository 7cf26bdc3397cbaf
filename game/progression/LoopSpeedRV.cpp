#include "game/progression/LoopSpeedRV.h"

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
#include "game/simulation/TrackUpgradesController.h"
#include "game/simulation/Tutorial.h"

#include <cmath>

namespace Tazzaroll
{

using namespace Boosters;

std::string LoopSpeedRV::ActiveKey(int level, int station)
{
    return "Level " + std::to_string(level) + ACTIVE_SUFFIX + std::to_string(station);
}

std::string LoopSpeedRV::TimerKey(int level, int station)
{
    return "Level " + std::to_string(level) + TIMER_SUFFIX + std::to_string(station);
}

bool LoopSpeedRV::HasStation() const
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    return _trackUpgradesController && manager && _trackUpgradesController->trackIndex >= 0 &&
           _trackUpgradesController->trackIndex < static_cast<int>(manager->tracks.size()) &&
           manager->tracks[_trackUpgradesController->trackIndex];
}

int LoopSpeedRV::StationIndex() const
{
    return _trackUpgradesController ? _trackUpgradesController->trackIndex : 0;
}

void LoopSpeedRV::Awake()
{
    _trackUpgradesController = gameObject()->GetComponentInParent<TrackUpgradesController>(true);
    if (Prefs().GetInt(KEY_SHOWN_LOOP_SPEED_FTUE) != 1) gameObject()->SetActive(false);
}

void LoopSpeedRV::OnEnable()
{
    if (!_trackUpgradesController)
        _trackUpgradesController = gameObject()->GetComponentInParent<TrackUpgradesController>(true);
    CheckFastBeltPermanentUpgradeEnabled();
    ResetTimerText();
    SetLoopSpeedTimerValue();
    if (timer && timer->timerActive) SetTimerAndContinueAfterReboot(timer->GetCurrentMinutesLeft());
    m_skillListener.Start([this](Skill& skill) { CheckUpdatedSkill(skill); });
    if (isFree) SetAnimBool(buttonAnim, ANIM_FREE, true);
}

void LoopSpeedRV::OnDisable()
{
    m_skillListener.Stop();
}

void LoopSpeedRV::OnDestroy()
{
    if (timer && timer->_timerManager) timer->_timerManager->timerComplete.Remove(m_timerComplete);
}

void LoopSpeedRV::Start()
{
    if (timer && timer->_timerManager)
        m_timerComplete = timer->_timerManager->timerComplete.Add([this] { DisableSpeedBoost(); });
    CheckFastBeltPermanentUpgradeEnabled();
    if (HasStation() && Prefs().GetInt(ActiveKey(LevelNo(), StationIndex())) == 1)
    {
        engine::Log::Info("Continue speed boost on station ", StationIndex());
        SetTimerAndContinueAfterReboot(Prefs().GetFloat(TimerKey(LevelNo(), StationIndex())) - MinutesAway());
    }
    SetLoopSpeedTimerValue();
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    if (settings && !settings->CanShowLoopSpeedRV()) gameObject()->SetActive(false);
    m_skillListener.Start([this](Skill& skill) { CheckUpdatedSkill(skill); });
}

void LoopSpeedRV::Update()
{
    timerForSaving += TimeManager::DeltaTime();
    if (timerForSaving < RecordTimeLeftTimeStep) return;
    timerForSaving = 0.f;
    if (HasStation() && timer)
        Prefs().SetFloat(TimerKey(LevelNo(), StationIndex()), timer->GetCurrentMinutesLeft());
}

void LoopSpeedRV::TryRV()
{
    // Without a station nothing could be boosted: refuse before anything is spent.
    if (!HasStation()) return;
    if (Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_FAST_BELT) == 1)
    {
        m_isPermanentlyActive = true;
        Show(m_rvIcon, false);
    }
    if (isFree)
    {
        RVSuccess();
        if (IGameUi* ui = IGameUi::Current()) ui->SetLoopSpeedRVNotFree();
        SetNotFree();
        if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryCloseFTUE(FTUEType::RVLoopSpeedFTUE);
    }
    else if (m_isPermanentlyActive)
        RVSuccess();
    else if (RVManager* rv = RVManager::instance.Get())
    {
        // Held until the video settles: a failure enables it again.
        if (button) button->SetEnabled(false);
        rv->RVLoopSpeedBoostclicked(this);
    }
}

void LoopSpeedRV::RVSuccess()
{
    if (speedBoostActive)
        AddMoreTimeToSpeedBooster();
    else
        StartSpeedBooster();
    if (ICafeEffects* effects = ICafeEffects::Current())
        effects->SpawnLoopSpeedRVActivatedFX(confettiSpawnPos ? confettiSpawnPos->position()
                                                              : transform()->position());
}

void LoopSpeedRV::SetLoopSpeedTimerValue()
{
    const Skill* skill = SpeedBoostDurationSkill();
    if (!skill) return;
    if (timer) timer->SetTimerMinutes(std::ceil(skill->Value()));
}

void LoopSpeedRV::StartSpeedBooster()
{
    if (!HasStation()) return;
    speedBoostActive = true;
    SetLoopSpeedTimerValue();
    Prefs().SetInt(ActiveKey(LevelNo(), StationIndex()), 1);
    Show(addTimeRVButton, true);
    if (TrackSystem* track = _trackUpgradesController->GetTrackSystem()) track->EnableSpeedBoost();
    StartCountdown(timer.Get());
    if (button) button->SetEnabled(true);
    ShowRunning(buttonAnim, ANIM_TIMER_ACTIVE, m_rvButton, m_rvIcon, m_isPermanentlyActive);
    engine::Log::Info("Speed booster started on station ", StationIndex(), " for ",
                      timer ? timer->minutes : 0.f, " min");
}

void LoopSpeedRV::AddMoreTimeToSpeedBooster()
{
    if (!timer) return;
    const Skill* skill = SpeedBoostDurationSkill();
    const float newTime = (skill ? skill->Value() : 0.f) + timer->GetCurrentMinutesLeft();
    if (m_isPermanentlyActive && newTime > static_cast<float>(SpeedBoostTimeCap())) return;
    ExtendCountdown(timer.Get(), newTime);
    ResetTimerText();
    if (button) button->SetEnabled(true);
}

void LoopSpeedRV::DisableSpeedBoost()
{
    if (HasStation())
    {
        Prefs().SetInt(ActiveKey(LevelNo(), StationIndex()), 0);
        if (TrackSystem* track = _trackUpgradesController->GetTrackSystem()) track->DisableSpeedBoost();
    }
    if (timer) timer->gameObject()->SetActive(false);
    Show(addTimeRVButton, true);
    if (button) button->SetEnabled(true);
    speedBoostActive = false;
    SetAnimBool(buttonAnim, ANIM_TIMER_ACTIVE, false);
    ResetTimerText();
    if (!m_isPermanentlyActive)
    {
        Show(m_rvButton, true);
        engine::Log::Info("Enable rv icon");
        Show(m_rvIcon, true);
    }
    engine::Log::Info("Speed booster stopped on station ", StationIndex());
}

void LoopSpeedRV::SetTimerAndContinueAfterReboot(float minutesLeft)
{
    ShowRunning(buttonAnim, ANIM_TIMER_ACTIVE, m_rvButton, m_rvIcon, m_isPermanentlyActive);
    if (HasStation())
        if (TrackSystem* track = _trackUpgradesController->GetTrackSystem()) track->EnableSpeedBoost();
    Show(addTimeRVButton, true);
    ResumeCountdown(timer.Get(), minutesLeft);
    speedBoostActive = true;
}

void LoopSpeedRV::ResetTimerText()
{
    if (const Skill* skill = SpeedBoostDurationSkill())
        SetText(addMoreMinutesText, MinutesLabel(skill->Value()));
}

void LoopSpeedRV::CheckUpdatedSkill(Skill& skill)
{
    if (&skill == SpeedBoostDurationSkill()) ResetTimerText();
}

void LoopSpeedRV::SetToFree()
{
    SetAnimBool(buttonAnim, ANIM_FREE, true);
    isFree = true;
}

void LoopSpeedRV::SetNotFree()
{
    SetAnimBool(buttonAnim, ANIM_FREE, false);
    isFree = false;
}

void LoopSpeedRV::CheckFastBeltPermanentUpgradeEnabled()
{
    if (Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_FAST_BELT) != 1) return;
    m_isPermanentlyActive = true;
    Show(m_rvIcon, false);
}

void LoopSpeedRV::DisableRVIconOnPermanentUpgrade()
{
    Show(m_rvIcon, false);
}

void LoopSpeedRV::RVFail()
{
    if (button) button->SetEnabled(true);
}

} // namespace Tazzaroll
