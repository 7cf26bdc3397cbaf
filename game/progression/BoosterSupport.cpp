/*
 * Holds the helpers the booster buttons share, so that each button need not test for absent
 * managers, settings or scene objects itself. Readers of settings and skills fall back to false, 0
 * or null, and display helpers skip an empty reference. The countdown functions drive a
 * TimerController through its start, extend and resume sequences. RewardByPassOrVideo decides how
 * a reward is paid for, and SkillListener ties a subscription to its owner's lifetime.
 */
#include "game/progression/BoosterSupport.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/formats/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/progression/RVManager.h"
#include "game/progression/SkillsController.h"
#include "game/progression/SkillsManager.h"
#include "game/progression/TimerController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/TimeManager.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

namespace Tazzaroll::Boosters
{

namespace
{
// Null while the facade reports no game settings, so callers test the result and then the optional
// sections inside it.
std::shared_ptr<const VTGameSettings::GameSettings> Settings()
{
    return VTCore::Zirodadu::GameSettings() ? VTCore::Vantoro::GetGameSettings() : nullptr;
}
} // namespace

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

bool PermanentRvBoostVisibility()
{
    const auto settings = Settings();
    return settings && settings->gameplaySettings && settings->gameplaySettings->permanentRvBoostVisibility;
}

// Missing settings mean false for both boosters, so neither counts as global until the settings
// say so.
bool BoosterGlobal(bool autoCups)
{
    const auto settings = Settings();
    if (!settings || !settings->gameplaySettings) return false;
    return autoCups ? settings->gameplaySettings->autoCupsGlobalEnabled
                    : settings->gameplaySettings->speedBoostGlobablEnabled;
}

const VTGameSettings::Economy* Economy()
{
    // The returned pointer reaches inside the settings object, and this static keeps that object
    // alive. A later call may replace it, so read the values at once and do not store the pointer.
    static std::shared_ptr<const VTGameSettings::GameSettings> held;
    held = Settings();
    return held && held->gameplaySettings && held->gameplaySettings->economy
               ? &*held->gameplaySettings->economy
               : nullptr;
}

int AutoCupsTimeCap()
{
    const auto* economy = Economy();
    // Without the economy section the cap is 0, as it is for the belt-speed booster below.
    return economy ? economy->baristaPackAutoCupsTimeCap : 0;
}

int SpeedBoostTimeCap()
{
    const auto* economy = Economy();
    return economy ? economy->baristaPackSpeedBoostTimeCap : 0;
}

float MinutesAway()
{
    const TimeManager* time = TimeManager::instance.Get();
    // Taken when the café woke: the stamp is rewritten every second from then on, so a button
    // shown later would otherwise see almost no time away.
    return time ? time->minutesElapsedSinceLastLogin : 0.f;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

void SetAnimBool(const engine::Ref<engine::Animator>& animator, const char* name, bool value)
{
    if (animator) animator->SetBool(name, value);
}

std::string MinutesLabel(float minutes)
{
    // For example, 2.5 gives "+2.5 mins".
    return "+" + engine::NumberFormat::General(minutes) + " mins";
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value)
{
    if (text) text->SetText(value);
}

int LevelNo()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    return manager ? manager->levelNo : 0;
}

Skill* AutoCupDurationSkill()
{
    const SkillsManager* skills = SkillsManager::instance.Get();
    return skills ? skills->autoCupDuration.get() : nullptr;
}

Skill* SpeedBoostDurationSkill()
{
    const SkillsManager* skills = SkillsManager::instance.Get();
    return skills ? skills->speedBoostDuration.get() : nullptr;
}

SkillsController* CurrentSkillsController()
{
    // The skills screen the interface shows: there is one, and none without the interface.
    return IGameUi::Current() ? SkillsController::instance.Get() : nullptr;
}

void SkillListener::Start(std::function<void(Skill&)> handler)
{
    // Dropping the former subscription first means a second Start cannot leave two handlers
    // registered. It also means that when no controller is found the listener ends up
    // unsubscribed.
    Stop();
    SkillsController* controller = CurrentSkillsController();
    if (!controller) return;
    m_controller = controller;
    m_token = controller->skillUpgradeEvent.Add(std::move(handler));
}

void SkillListener::Stop()
{
    // The token belongs to the controller it was taken from, so that one is remembered instead of
    // looking up the current one. If it is gone, there is nothing to remove.
    if (SkillsController* controller = m_controller.Get(); controller && m_token)
        controller->skillUpgradeEvent.Remove(m_token);
    // Clearing both fields makes a repeated Stop harmless, such as the destructor's after an
    // explicit one.
    m_controller = nullptr;
    m_token = {};
}

void StartCountdown(TimerController* timer)
{
    if (!timer) return;
    timer->gameObject()->SetActive(true);
    timer->StartTimer();
}

// `minutes` is the whole new length, not an addition: with 3 minutes left and 2 more earned, the
// caller passes 5. Both lengths are set before ResetTimer so that the restart uses them.
void ExtendCountdown(TimerController* timer, float minutes)
{
    if (!timer) return;
    timer->SetTimerMinutes(minutes);
    timer->SetTimerManagerMinutes(minutes);
    timer->ResetTimer();
    timer->SetEnabled(true);
}

void ResumeCountdown(TimerController* timer, float minutesLeft)
{
    if (!timer) return;
    timer->gameObject()->SetActive(true);
    timer->ContinueTimer(minutesLeft);
    // Comes after ContinueTimer so that the animation follows the restored time, not the earlier
    // one.
    timer->UpdateAnimationBasedOnTime();
}

void ShowRunning(const engine::Ref<engine::Animator>& animator, const char* timerActive,
                 const engine::Ref<engine::GameObject>& rvButton,
                 const engine::Ref<engine::GameObject>& rvIcon, bool permanentlyActive)
{
    SetAnimBool(animator, timerActive, true);
    Show(rvButton, true);
    // For a player without the upgrade the icon is left as it was; it is not switched on here.
    if (permanentlyActive) Show(rvIcon, false);
}

// With a pass the reward runs inside this call, before it returns; with a video it runs later, so
// it must not count on its caller still being there. The failure handler keeps the `location`
// pointer, not a copy of the text, so pass a string that outlives the ad, such as a constant.
void RewardByPassOrVideo(const char* location, std::function<void()> reward)
{
    if (RVManager::TrySpendAdPass())
    {
        reward();
        return;
    }
    VTCore::Vantoro::ShowRewardAd(location, std::move(reward),
                                  // Nothing is paid; the pop-ups have told the player why.
                                  [location]
                                  { engine::Log::Info("Rewarded video not watched at ", location); });
}

} // namespace Tazzaroll::Boosters
