#include "game/progression/AutoCupPurchaseGlobal.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/glue/GameplayEvents.h"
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

void AutoCupPurchaseGlobal::Awake()
{
    m_rightSwipe = GameplayEvents::RightSwipe.Add([this](int index) { OnScreenSwipe(index); });
    m_leftSwipe = GameplayEvents::LeftSwipe.Add([this](int index) { OnScreenSwipe(index); });
    if (const GameManagerInGame* manager = GameManagerInGame::instance.Get())
        m_trackSystem = manager->GetSelectedTrack();
    SetDishLabel();
    m_permanentBoostVisibility = PermanentRvBoostVisibility();
}

void AutoCupPurchaseGlobal::SetDishLabel()
{
    if (!m_trackSystem) return;
    std::shared_ptr<const engine::Sprite> icon;
    const char* label = nullptr;
    switch (m_trackSystem->dishType)
    {
    case TrackSystem::DishType::HotCup:
        label = "Auto Cups", icon = m_cupIcon;
        break;
    case TrackSystem::DishType::IceCup:
        label = "Auto Cups", icon = m_icedCupIcon;
        break;
    case TrackSystem::DishType::Plate:
        label = "Auto Plates", icon = m_plateIcon;
        break;
    case TrackSystem::DishType::Bowl:
        label = "Auto Bowls", icon = m_bowlIcon;
        break;
    }
    if (!label) return;
    SetText(cupsText, label);
    if (m_dishIcon) m_dishIcon->SetSprite(icon);
}

void AutoCupPurchaseGlobal::OnEnable()
{
    if (const GameManagerInGame* manager = GameManagerInGame::instance.Get())
        m_trackSystem = manager->GetSelectedTrack();
    CheckPermanentAutoCupsUnlocked();
    // Showing the button again re-applies a running booster over its remaining time.
    if (_timerController && _timerController->timerActive)
        SetTimerAndContinueAfterReboot(_timerController->GetCurrentMinutesLeft());
    m_skillListener.Start([this](Skill& skill) { CheckUpdatedSkill(skill); });
    ResetTimerText();
    if (isFree) SetAnimBool(buttonAnim, ANIM_FREE, true);
}

void AutoCupPurchaseGlobal::OnDisable()
{
    m_skillListener.Stop();
}

void AutoCupPurchaseGlobal::OnDestroy()
{
    GameplayEvents::RightSwipe.Remove(m_rightSwipe);
    GameplayEvents::LeftSwipe.Remove(m_leftSwipe);
    if (_timerController && _timerController->_timerManager)
        _timerController->_timerManager->timerComplete.Remove(m_timerComplete);
}

void AutoCupPurchaseGlobal::Start()
{
    if (_timerController && _timerController->_timerManager)
        m_timerComplete = _timerController->_timerManager->timerComplete.Add([this] { StopBooster(); });
    if (Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_AUTO_CUPS) == 1)
    {
        Show(m_rvIcon, false);
        EnablePermanentAutoCupsNoVisibility();
    }
    if (Prefs().GetInt(KEY_ACTIVE) == 1)
    {
        engine::Log::Info("Continue Global Auto Cups");
        SetTimerAndContinueAfterReboot(Prefs().GetFloat(KEY_TIMER_LEFT) - MinutesAway());
    }
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    if (settings && !settings->CanShowAutoCups()) gameObject()->SetActive(false);
    ResetTimerText();
}

void AutoCupPurchaseGlobal::Update()
{
    timerForSaving += TimeManager::DeltaTime();
    if (timerForSaving < RecordTimeLeftTimeStep) return;
    timerForSaving = 0.f;
    if (_timerController) Prefs().SetFloat(KEY_TIMER_LEFT, _timerController->GetCurrentMinutesLeft());
}

void AutoCupPurchaseGlobal::AutoCupsClicked()
{
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->tappingUIButtons = true;
    if (Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_AUTO_CUPS) == 1)
    {
        m_isPermanentlyActive = true;
        Show(m_rvIcon, false);
    }
    if (isFree)
    {
        SetAnimBool(buttonAnim, ANIM_FREE, false);
        isFree = false;
        if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryCloseFTUE(FTUEType::AutoCupsGlobalFTUE);
        RVSuccess();
        wasFTUE = true;
    }
    else if (m_isPermanentlyActive)
        RVSuccess();
    else if (RVManager* rv = RVManager::instance.Get())
        rv->RVAutoCupsGlobalClicked(this);
}

void AutoCupPurchaseGlobal::RVSuccess()
{
    if (boosterActive)
        AddMoreTimeToAutoCupBooster();
    else
        StartBooster();
    if (ICafeEffects* effects = ICafeEffects::Current()) effects->SpawnSmallConfetti(transform()->position());
}

void AutoCupPurchaseGlobal::EachStation(bool on)
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager) return;
    for (const auto& track : manager->tracks)
    {
        if (!track) continue;
        if (on)
            track->EnableAutoCupPlacement();
        else
            track->DisableAutoCups();
    }
}

void AutoCupPurchaseGlobal::StartBooster()
{
    // The booster acts on every station, so it needs no selected one.
    Prefs().SetInt(KEY_ACTIVE, 1);
    EachStation(true);
    const Skill* skill = AutoCupDurationSkill();
    const float length = skill ? skill->Value() : 0.f;
    if (_timerController) _timerController->SetTimerMinutes(length);
    StartCountdown(_timerController.Get());
    ShowRunning(buttonAnim, ANIM_TIMER_ACTIVE, m_rvButton, m_rvIcon, m_isPermanentlyActive);
    boosterActive = true;
    Show(m_rvButton, false);
    engine::Log::Info("Global auto cups booster started for ", length, " min");
}

void AutoCupPurchaseGlobal::AddMoreTimeToAutoCupBooster()
{
    const Skill* skill = AutoCupDurationSkill();
    const float added = skill ? skill->Value() : 0.f;
    SetText(addTimeText, MinutesLabel(added));
    if (!_timerController) return;
    const float newTime = added + _timerController->GetCurrentMinutesLeft();
    if (m_isPermanentlyActive && newTime > static_cast<float>(AutoCupsTimeCap())) return;
    ExtendCountdown(_timerController.Get(), newTime);
    engine::Log::Info("Global auto cups booster extended to ", newTime, " min");
}

void AutoCupPurchaseGlobal::StopBooster()
{
    if (wasFTUE)
        if (IGameUi* ui = IGameUi::Current()) ui->FinishedAutoCupFTUE();
    Prefs().SetInt(KEY_ACTIVE, 0);
    EachStation(false);
    Show(autoCupsRVButton, true);
    if (_timerController) _timerController->gameObject()->SetActive(false);
    boosterActive = false;
    SetAnimBool(buttonAnim, ANIM_TIMER_ACTIVE, false);
    ResetTimerText();
    if (!m_isPermanentlyActive)
    {
        Show(m_rvButton, true);
        Show(m_rvIcon, true);
    }
    engine::Log::Info("Global auto cups booster stopped");
}

void AutoCupPurchaseGlobal::SetTimerAndContinueAfterReboot(float minutesLeft)
{
    ShowRunning(buttonAnim, ANIM_TIMER_ACTIVE, m_rvButton, m_rvIcon, m_isPermanentlyActive);
    EachStation(true);
    if (addTimeText) addTimeText->gameObject()->SetActive(true);
    ResumeCountdown(_timerController.Get(), minutesLeft);
    boosterActive = true;
    engine::Log::Info("Global auto cups booster resumed with ", minutesLeft, " min");
}

void AutoCupPurchaseGlobal::ResetTimerText()
{
    if (const Skill* skill = AutoCupDurationSkill()) SetText(addTimeText, MinutesLabel(skill->Value()));
}

void AutoCupPurchaseGlobal::CheckUpdatedSkill(Skill& skill)
{
    if (&skill == AutoCupDurationSkill()) ResetTimerText();
}

void AutoCupPurchaseGlobal::SetToFreeMode()
{
    SetAnimBool(buttonAnim, ANIM_FREE, true);
    isFree = true;
}

void AutoCupPurchaseGlobal::SetNotFree()
{
    SetAnimBool(buttonAnim, ANIM_FREE, false);
    isFree = false;
}

void AutoCupPurchaseGlobal::EnablePermanentAutoCupsNoVisibility()
{
    Show(m_rvIcon, false);
    m_permanentBoostVisibility = PermanentRvBoostVisibility();
    if (m_permanentBoostVisibility) return;
    EachStation(true);
    gameObject()->SetActive(false);
}

void AutoCupPurchaseGlobal::CheckPermanentAutoCupsUnlocked()
{
    if (Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_AUTO_CUPS) != 1) return;
    m_isPermanentlyActive = true;
    Show(m_rvIcon, false);
}

void AutoCupPurchaseGlobal::CheckPermanentAutoCupsOnStart()
{
    if (Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_AUTO_CUPS) != 1) return;
    Show(m_rvIcon, false);
    EnablePermanentAutoCupsNoVisibility();
}

void AutoCupPurchaseGlobal::DisableRVIconOnPermanentUpgrade()
{
    Show(m_rvIcon, false);
}

void AutoCupPurchaseGlobal::OnScreenSwipe(int)
{
    if (const GameManagerInGame* manager = GameManagerInGame::instance.Get())
        m_trackSystem = manager->GetSelectedTrack();
}

void AutoCupPurchaseGlobal::SetAutoCupBoosterDuration()
{
    if (const Skill* skill = AutoCupDurationSkill(); skill && _timerController)
        _timerController->SetTimerMinutes(skill->Value());
}

} // namespace Tazzaroll
