#include "game/progression/AutoCupPurchase.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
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

std::string AutoCupPurchase::ActiveKey(int level, int station)
{
    return "Level " + std::to_string(level) + ACTIVE_SUFFIX + std::to_string(station);
}

std::string AutoCupPurchase::TimerKey(int level, int station)
{
    return "Level " + std::to_string(level) + TIMER_SUFFIX + std::to_string(station);
}

TrackSystem* AutoCupPurchase::ResolveTrack()
{
    if (_trackSystem) return _trackSystem.Get();
    if (!_trackUpgradesController)
        _trackUpgradesController = gameObject()->GetComponentInParent<TrackUpgradesController>(true);
    if (_trackUpgradesController) _trackSystem = _trackUpgradesController->GetTrackSystem();
    return _trackSystem.Get();
}

void AutoCupPurchase::Awake()
{
    _trackUpgradesController = gameObject()->GetComponentInParent<TrackUpgradesController>(true);
    if (_trackUpgradesController) _trackSystem = _trackUpgradesController->GetTrackSystem();
    if (!_trackSystem || !_trackUpgradesController) return;
    const auto& bar = *_trackUpgradesController;
    switch (_trackSystem->dishType)
    {
    case TrackSystem::DishType::HotCup:
        SetText(cupsText, "Auto Cups");
        if (dishIcon) dishIcon->SetSprite(bar.cupIcon);
        break;
    case TrackSystem::DishType::IceCup:
        SetText(cupsText, "Auto Cups");
        if (dishIcon) dishIcon->SetSprite(bar.icedCupIcon);
        break;
    case TrackSystem::DishType::Plate:
        SetText(cupsText, "Auto Plates");
        if (dishIcon) dishIcon->SetSprite(bar.plateIcon);
        break;
    case TrackSystem::DishType::Bowl:
        SetText(cupsText, "Auto Bowls");
        if (dishIcon) dishIcon->SetSprite(bar.bowlIcon);
        break;
    }
}

void AutoCupPurchase::OnEnable()
{
    // While only the selected station's bar is enabled, the selected station is this bar's own.
    // A bar past the café's stations has none to boost.
    if (_trackUpgradesController && !_trackUpgradesController->GetTrackSystem())
        _trackSystem = nullptr;
    else if (const GameManagerInGame* manager = GameManagerInGame::instance.Get())
        if (TrackSystem* selected = manager->GetSelectedTrack()) _trackSystem = selected;
    CheckPermanentAutoCupsUnlocked();
    if (_timerController && _timerController->timerActive)
        SetTimerAndContinueAfterReboot(_timerController->GetCurrentMinutesLeft());
    m_skillListener.Start([this](Skill& skill) { CheckUpdatedSkill(skill); });
    ResetTimerText();
    if (isFree) SetAnimBool(buttonAnim, ANIM_FREE, true);
}

void AutoCupPurchase::OnDisable()
{
    m_skillListener.Stop();
}

void AutoCupPurchase::OnDestroy()
{
    if (_timerController && _timerController->_timerManager)
        _timerController->_timerManager->timerComplete.Remove(m_timerComplete);
}

void AutoCupPurchase::Start()
{
    if (_timerController && _timerController->_timerManager)
        m_timerComplete = _timerController->_timerManager->timerComplete.Add([this] { StopBooster(); });
    if (TrackSystem* track = ResolveTrack();
        track && Prefs().GetInt(ActiveKey(LevelNo(), track->trackID)) == 1)
    {
        engine::Log::Info("Continue auto cups on station ", track->trackID);
        SetTimerAndContinueAfterReboot(Prefs().GetFloat(TimerKey(LevelNo(), track->trackID)) - MinutesAway());
    }
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    if (settings && !settings->CanShowAutoCups()) gameObject()->SetActive(false);
    ResetTimerText();
}

void AutoCupPurchase::Update()
{
    timerForSaving += TimeManager::DeltaTime();
    if (timerForSaving < RecordTimeLeftTimeStep) return;
    timerForSaving = 0.f;
    if (TrackSystem* track = ResolveTrack(); track && _timerController)
        Prefs().SetFloat(TimerKey(LevelNo(), track->trackID), _timerController->GetCurrentMinutesLeft());
}

void AutoCupPurchase::AutoCupsClicked()
{
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->tappingUIButtons = true;
    // Without a station nothing could be boosted: refuse before a free use, a video or a pass is
    // spent.
    if (!ResolveTrack()) return;
    if (Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_AUTO_CUPS) == 1)
    {
        m_isPermanentlyActive = true;
        Show(m_rvIcon, false);
    }
    if (isFree)
    {
        SetAnimBool(buttonAnim, ANIM_FREE, false);
        isFree = false;
        if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryCloseFTUE(FTUEType::AutoCupFTUE);
        RVSuccess();
        wasFTUE = true;
    }
    else if (m_isPermanentlyActive)
        RVSuccess();
    else if (RVManager* rv = RVManager::instance.Get())
        rv->RVAutoCupsClicked(this);
}

void AutoCupPurchase::RVSuccess()
{
    if (boosterActive)
        AddMoreTimeToAutoCupBooster();
    else
        StartBooster();
    if (ICafeEffects* effects = ICafeEffects::Current()) effects->SpawnSmallConfetti(transform()->position());
}

void AutoCupPurchase::StartBooster()
{
    TrackSystem* track = ResolveTrack();
    if (!track) return;
    Prefs().SetInt(ActiveKey(LevelNo(), track->trackID), 1);
    Show(addTimeRVButton, true);
    track->EnableAutoCupPlacement();
    const Skill* skill = AutoCupDurationSkill();
    const float length = skill ? std::fabs(skill->Value()) : 0.f;
    if (_timerController) _timerController->SetTimerMinutes(length);
    StartCountdown(_timerController.Get());
    ShowRunning(buttonAnim, ANIM_TIMER_ACTIVE, m_rvButton, m_rvIcon, m_isPermanentlyActive);
    boosterActive = true;
    engine::Log::Info("Auto cups booster started on station ", track->trackID, " for ", length, " min");
}

void AutoCupPurchase::AddMoreTimeToAutoCupBooster()
{
    const Skill* skill = AutoCupDurationSkill();
    const float added = skill ? skill->Value() : 0.f;
    SetText(addTimeText, MinutesLabel(added));
    if (!_timerController) return;
    const float newTime = added + _timerController->GetCurrentMinutesLeft();
    if (m_isPermanentlyActive)
    {
        engine::Log::Info("New timer value : ", newTime);
        if (newTime > static_cast<float>(AutoCupsTimeCap())) return;
    }
    ExtendCountdown(_timerController.Get(), newTime);
}

void AutoCupPurchase::StopBooster()
{
    if (wasFTUE)
        if (IGameUi* ui = IGameUi::Current()) ui->FinishedAutoCupFTUE();
    TrackSystem* track = ResolveTrack();
    if (track)
    {
        Prefs().SetInt(ActiveKey(LevelNo(), track->trackID), 0);
        track->DisableAutoCups();
    }
    if (_timerController) _timerController->gameObject()->SetActive(false);
    Show(addTimeRVButton, true);
    boosterActive = false;
    SetAnimBool(buttonAnim, ANIM_TIMER_ACTIVE, false);
    ResetTimerText();
    if (!m_isPermanentlyActive)
    {
        Show(m_rvButton, true);
        Show(m_rvIcon, true);
    }
    engine::Log::Info("Auto cups booster stopped on station ", track ? track->trackID : -1);
}

void AutoCupPurchase::SetTimerAndContinueAfterReboot(float minutesLeft)
{
    ShowRunning(buttonAnim, ANIM_TIMER_ACTIVE, m_rvButton, m_rvIcon, m_isPermanentlyActive);
    if (TrackSystem* track = ResolveTrack()) track->EnableAutoCupPlacement();
    Show(addTimeRVButton, true);
    ResumeCountdown(_timerController.Get(), minutesLeft);
    boosterActive = true;
}

void AutoCupPurchase::ResetTimerText()
{
    if (const Skill* skill = AutoCupDurationSkill()) SetText(addTimeText, MinutesLabel(skill->Value()));
}

void AutoCupPurchase::CheckUpdatedSkill(Skill& skill)
{
    if (&skill == AutoCupDurationSkill()) ResetTimerText();
}

void AutoCupPurchase::SetToFreeMode()
{
    SetAnimBool(buttonAnim, ANIM_FREE, true);
    isFree = true;
}

void AutoCupPurchase::SetNotFree()
{
    SetAnimBool(buttonAnim, ANIM_FREE, false);
    isFree = false;
}

void AutoCupPurchase::CheckPermanentAutoCupsUnlocked()
{
    if (Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_AUTO_CUPS) != 1) return;
    m_isPermanentlyActive = true;
    Show(m_rvIcon, false);
}

void AutoCupPurchase::DisableRVIconOnPermanentUpgrade()
{
    Show(m_rvIcon, false);
}

void AutoCupPurchase::SetAutoCupBoosterDuration()
{
    if (const Skill* skill = AutoCupDurationSkill(); skill && _timerController)
        _timerController->SetTimerMinutes(skill->Value());
}

} // namespace Tazzaroll
