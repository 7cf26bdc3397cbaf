#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/progression/BoosterSupport.h"

#include <string>

namespace engine
{
class Animator;
class GameObject;
class Text;
} // namespace engine

namespace Tazzaroll
{

class Skill;
class TimerController;
class TrackSystem;

// The flow every booster button runs: a use is free once in the tutorial, needs no video for an
// owner of the permanent upgrade, and is otherwise paid by an ad pass or a rewarded video; a paid
// use starts the booster on its countdown, or adds time to a running one (capped for permanent
// owners). The running flag and the minutes left are stored, so a restart resumes the booster
// less the time the game was away. A button names what it boosts, its keys, its skill and the
// few steps where it differs through the hooks below.
class TimedBooster : public engine::Behaviour
{
public:
    static constexpr const char* ANIM_TIMER_ACTIVE = "TimerActive";
    static constexpr const char* ANIM_FREE = "Free";

    engine::Ref<engine::GameObject> m_rvButton;
    engine::Ref<engine::Animator> buttonAnim;
    engine::Ref<engine::GameObject> m_rvIcon;
    bool isFree = false;
    bool m_isPermanentlyActive = false;
    float RecordTimeLeftTimeStep = 0.1f;
    float timerForSaving = 0.f;

    // One paid use: more time for a running booster, else a fresh start; then the success effect.
    void RVSuccess();
    // The booster runs again over `minutesLeft` (a restart, or the button shown again); no key is
    // written.
    void SetTimerAndContinueAfterReboot(float minutesLeft);
    // "+" + the duration skill's minutes + " mins"; the label stays without the skills.
    void ResetTimerText();
    void CheckUpdatedSkill(Skill& skill);
    void DisableRVIconOnPermanentUpgrade();

protected:
    // What a phase of the booster shows for adding time, where a button shows anything.
    enum class Phase
    {
        Start,
        Resume,
        Stop,
    };

    // The button's own fields, under the names its scene binds.
    virtual TimerController* Countdown() const = 0;
    virtual bool& Running() = 0;
    virtual const engine::Ref<engine::Text>& MinutesText() const = 0;

    // The button's rules.
    virtual const char* PermanentKey() const = 0;
    virtual Skill* DurationSkill() const = 0;
    // Minutes a permanent owner's extension may reach.
    virtual int TimeCap() const = 0;
    // The remote switch that shows the button.
    virtual bool ShowAllowed() const = 0;
    // The running flag's and the minutes' keys; false without a station to boost, which also
    // refuses every use.
    virtual bool StoreKeys(std::string& running, std::string& minutesLeft) = 0;
    virtual void Boost(bool on) = 0;
    // A free tutorial use; each button leaves free mode, closes its step and pays in its order.
    virtual void TakeFreeUse() = 0;
    virtual void RequestVideo() = 0;
    virtual void Celebrate() = 0;
    // The length of a fresh countdown.
    virtual void PrepareCountdown() = 0;
    // At start-up, after the completion of the countdown is listened to.
    virtual void Launch() = 0;
    // When enabled, before the shared steps.
    virtual void Enabled() = 0;
    // "Global speed booster", " on station 2": how the log names the button.
    virtual std::string Name() const = 0;
    virtual std::string Where() const { return {}; }

    // Steps only some buttons take.
    virtual void ShowAddTime(Phase) {}
    // The button is released again: after a start, an extension, a stop or a failed video.
    virtual void Settle() {}
    virtual void AfterFreshStart() {}
    virtual void BeforeStop() {}
    // Whether showing the button again resumes a running countdown.
    virtual bool ResumesWhenShown() const { return true; }

    // The shared operations; the buttons expose them under their own names.
    // Click: free use, permanent owner's use, or the ad pass or video.
    void Use();
    void Begin();
    void Extend();
    void End();
    // The permanent key is 1: the button boosts without a video and shows no video icon.
    bool TakeStoredPermanent();
    bool PermanentOwned() const;
    // The permanent upgrade of a button for all stations: no video icon, and where the remote
    // settings hide the permanent boosters' buttons, the booster stays on and the button goes.
    void TakePermanentUpgrade(bool& permanentBoostVisibility);
    // The added-minutes label shows again.
    void ShowMinutesText();
    // "Level " + level + suffix + station: a key of one station's booster in one café.
    static std::string StationKey(int level, const char* suffix, int station);
    // Runs `step` on every station of the café.
    static void EveryStation(void (TrackSystem::*step)());
    void SetFreeLook(bool free);
    bool CanBoost();
    // Resumes with the stored minutes less the time away when the stored flag is 1.
    void ResumeStored(const std::string& logLine);
    void ListenToSkills();
    void HideUnlessAllowed();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Boosters::SkillListener m_skillListener;
    engine::EventToken m_timerComplete;
};

} // namespace Tazzaroll
