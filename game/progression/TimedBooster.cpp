/*
 * Runs the life of a booster button, from the click through the countdown to the stop, and leaves
 * what differs between buttons to virtual hooks. Use picks how the click is paid, and RVSuccess
 * then calls Begin or Extend depending on the running flag. The countdown's completion event calls
 * End. Begin and End store the running flag and Update stores the minutes left, which is what
 * ResumeStored reads to carry on after a restart.
 */
#include "game/progression/TimedBooster.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/progression/TimerController.h"
#include "game/progression/TimerManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TimeManager.h"
#include "game/simulation/TrackSystem.h"

namespace Tazzaroll
{

using namespace Boosters;

void TimedBooster::OnEnable()
{
    Enabled();
    ResetTimerText();
    // Showing the button again re-applies a running booster over its remaining time.
    if (TimerController* countdown = Countdown(); ResumesWhenShown() && countdown && countdown->timerActive)
        SetTimerAndContinueAfterReboot(countdown->GetCurrentMinutesLeft());
    // Skill changes are heard only while the button is enabled; the label reset above catches up
    // on upgrades made in the meantime.
    ListenToSkills();
    if (isFree) SetAnimBool(buttonAnim, ANIM_FREE, true);
}

void TimedBooster::OnDisable()
{
    m_skillListener.Stop();
}

void TimedBooster::OnDestroy()
{
    // The listener added in Start captures this object, and the TimerManager can outlive the
    // button, so it must be removed here.
    if (TimerController* countdown = Countdown(); countdown && countdown->_timerManager)
        countdown->_timerManager->timerComplete.Remove(m_timerComplete);
}

void TimedBooster::Start()
{
    // Bound before Launch, so that a countdown resumed there already has End waiting for its
    // completion.
    if (TimerController* countdown = Countdown(); countdown && countdown->_timerManager)
        m_timerComplete = countdown->_timerManager->timerComplete.Add([this] { End(); });
    Launch();
}

void TimedBooster::Update()
{
    // Frame time is summed so that the minutes are stored once per step rather than every frame.
    timerForSaving += TimeManager::DeltaTime();
    if (timerForSaving < RecordTimeLeftTimeStep) return;
    timerForSaving = 0.f;
    std::string running, minutesLeft;
    if (TimerController* countdown = Countdown(); StoreKeys(running, minutesLeft) && countdown)
        Prefs().SetFloat(minutesLeft, countdown->GetCurrentMinutesLeft());
}

bool TimedBooster::CanBoost()
{
    std::string running, minutesLeft;
    return StoreKeys(running, minutesLeft);
}

void TimedBooster::Use()
{
    // Without a station nothing could be boosted: refuse before a free use, a video or a pass is
    // spent.
    if (!CanBoost()) return;
    // The stored key is read again on each use, so an upgrade gained since the last click counts
    // at once.
    TakeStoredPermanent();
    if (isFree)
        TakeFreeUse();
    else if (m_isPermanentlyActive)
        RVSuccess();
    else
        RequestVideo();
}

void TimedBooster::RVSuccess()
{
    if (Running())
        Extend();
    else
        Begin();
    Celebrate();
}

void TimedBooster::Begin()
{
    std::string running, minutesLeft;
    if (!StoreKeys(running, minutesLeft)) return;
    Running() = true;
    // The length must be set before StartCountdown and the log line below, which rely on it.
    PrepareCountdown();
    Prefs().SetInt(running, 1);
    ShowAddTime(Phase::Start);
    Boost(true);
    TimerController* countdown = Countdown();
    StartCountdown(countdown);
    Settle();
    ShowRunning(buttonAnim, ANIM_TIMER_ACTIVE, m_rvButton, m_rvIcon, m_isPermanentlyActive);
    AfterFreshStart();
    engine::Log::Info(Name(), " started", Where(), " for ", countdown ? countdown->minutes : 0.f, " min");
}

void TimedBooster::Extend()
{
    // The label is refreshed even when there is no countdown to extend or the cap refuses the
    // time.
    ResetTimerText();
    TimerController* countdown = Countdown();
    if (!countdown) return;
    const Skill* skill = DurationSkill();
    // A skill worth 2 minutes with 3.5 left gives 5.5. If the cap is 5, a permanent owner's
    // extension is refused whole, not cut to 5; other players are not held to the cap.
    const float newTime = (skill ? skill->Value() : 0.f) + countdown->GetCurrentMinutesLeft();
    if (m_isPermanentlyActive)
    {
        engine::Log::Info("New timer value : ", newTime);
        if (newTime > static_cast<float>(TimeCap())) return;
    }
    ExtendCountdown(countdown, newTime);
    Settle();
    engine::Log::Info(Name(), " extended", Where(), " to ", newTime, " min");
}

void TimedBooster::End()
{
    BeforeStop();
    std::string running, minutesLeft;
    // With the flag at 0, ResumeStored does not bring the booster back at the next start, whatever
    // minutes are still stored.
    if (StoreKeys(running, minutesLeft)) Prefs().SetInt(running, 0);
    Boost(false);
    if (TimerController* countdown = Countdown()) countdown->gameObject()->SetActive(false);
    ShowAddTime(Phase::Stop);
    Settle();
    Running() = false;
    SetAnimBool(buttonAnim, ANIM_TIMER_ACTIVE, false);
    ResetTimerText();
    // A permanent owner needs no video, so the video button and icon come back only for the
    // others.
    if (!m_isPermanentlyActive)
    {
        Show(m_rvButton, true);
        engine::Log::Info("Enable rv icon");
        Show(m_rvIcon, true);
    }
    engine::Log::Info(Name(), " stopped", Where());
}

void TimedBooster::SetTimerAndContinueAfterReboot(float minutesLeft)
{
    ShowRunning(buttonAnim, ANIM_TIMER_ACTIVE, m_rvButton, m_rvIcon, m_isPermanentlyActive);
    Boost(true);
    ShowAddTime(Phase::Resume);
    ResumeCountdown(Countdown(), minutesLeft);
    Running() = true;
    engine::Log::Info(Name(), " resumed", Where(), " with ", minutesLeft, " min");
}

void TimedBooster::ResumeStored(const std::string& logLine)
{
    std::string running, minutesLeft;
    if (!StoreKeys(running, minutesLeft) || Prefs().GetInt(running) != 1) return;
    if (!logLine.empty()) engine::Log::Info(logLine);
    // The result can be negative: 3 stored minutes and 5 away give -2. It is passed on as it is.
    SetTimerAndContinueAfterReboot(Prefs().GetFloat(minutesLeft) - MinutesAway());
}

void TimedBooster::ResetTimerText()
{
    if (const Skill* skill = DurationSkill()) SetText(MinutesText(), MinutesLabel(skill->Value()));
}

void TimedBooster::CheckUpdatedSkill(Skill& skill)
{
    // Skills are compared by address, which works because all holders of a skill share one asset.
    if (&skill == DurationSkill()) ResetTimerText();
}

void TimedBooster::ListenToSkills()
{
    m_skillListener.Start([this](Skill& skill) { CheckUpdatedSkill(skill); });
}

void TimedBooster::HideUnlessAllowed()
{
    if (!ShowAllowed()) gameObject()->SetActive(false);
}

void TimedBooster::SetFreeLook(bool free)
{
    // The animation and the flag change together; OnEnable sets the animation again from the flag.
    SetAnimBool(buttonAnim, ANIM_FREE, free);
    isFree = free;
}

bool TimedBooster::PermanentOwned() const
{
    return Prefs().GetInt(PermanentKey()) == 1;
}

bool TimedBooster::TakeStoredPermanent()
{
    // The flag is only ever raised here; a missing upgrade leaves it as it was.
    if (!PermanentOwned()) return false;
    m_isPermanentlyActive = true;
    Show(m_rvIcon, false);
    return true;
}

void TimedBooster::TakePermanentUpgrade(bool& permanentBoostVisibility)
{
    Show(m_rvIcon, false);
    permanentBoostVisibility = PermanentRvBoostVisibility();
    // Where the button stays visible, nothing is boosted here and the caller learns it through the
    // reference.
    if (permanentBoostVisibility) return;
    Boost(true);
    gameObject()->SetActive(false);
}

void TimedBooster::ShowMinutesText()
{
    if (const engine::Ref<engine::Text>& text = MinutesText()) text->gameObject()->SetActive(true);
}

std::string TimedBooster::StationKey(int level, const char* suffix, int station)
{
    // Level 3, suffix "_Left" and station 2 give "Level 3_Left2"; any space around the suffix must
    // be part of it. Changing the format would orphan the values already stored.
    return "Level " + std::to_string(level) + suffix + std::to_string(station);
}

void TimedBooster::EveryStation(void (TrackSystem::*step)())
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager) return;
    for (const auto& track : manager->tracks)
        if (TrackSystem* station = track.Get()) (station->*step)();
}

void TimedBooster::DisableRVIconOnPermanentUpgrade()
{
    Show(m_rvIcon, false);
}

} // namespace Tazzaroll
