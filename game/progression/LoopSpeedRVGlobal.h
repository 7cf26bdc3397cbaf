#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/progression/BoosterSupport.h"

namespace engine
{
class Animator;
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace Tazzaroll
{

class Skill;
class TimerController;

// The HUD button that runs every belt of the café faster for a few minutes; the twin of the global
// auto-cups button.
class LoopSpeedRVGlobal : public engine::Behaviour
{
    ENGINE_COMPONENT(LoopSpeedRVGlobal, "Tazzaroll.LoopSpeedRVGlobal")
public:
    static constexpr const char* KEY_ACTIVE = "Global Speed Booster Active";
    static constexpr const char* KEY_TIMER_LEFT = "Global Speed Boost Timer Left";
    static constexpr const char* ANIM_TIMER_ACTIVE = "TimerActive";
    static constexpr const char* ANIM_FREE = "Free";

    engine::Ref<TimerController> timer;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> addMoreMinutesText;
    bool speedBoostActive = false;
    engine::Ref<engine::Transform> confettiSpawnPos;
    engine::Ref<engine::GameObject> freeButton;
    engine::Ref<engine::GameObject> m_rvButton;
    bool isFree = false;
    engine::Ref<engine::Animator> buttonAnim;
    engine::Ref<engine::GameObject> m_rvIcon;
    float timerForSaving = 0.f;
    float RecordTimeLeftTimeStep = 0.1f;
    bool m_isPermanentlyActive = false;
    bool m_permanentBoostVisibility = false;

    LoopSpeedRVGlobal() = default;
    LoopSpeedRVGlobal(const LoopSpeedRVGlobal&) = delete;

    void TryRV();
    void RVSuccess();
    void StartSpeedBooster();
    void AddMoreTimeToSpeedBooster();
    void DisableSpeedBoost();
    void SetTimerAndContinueAfterReboot(float minutesLeft);
    void ResetTimerText();
    void CheckUpdatedSkill(Skill& skill);
    void SetToFree();
    void SetNotFree();
    void EnablePermanentSpeedBoostNoVisibility();
    void CheckFastBeltPermanentUpgradeEnabled();
    void CheckPermanentSpeedBoostOnStart();
    void DisableRVIconOnPermanentUpgrade();
    void SetLoopSpeedTimerValue();
    void RVFail();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EachStation(bool on);

    Boosters::SkillListener m_skillListener;
    engine::EventToken m_timerComplete;
};

} // namespace Tazzaroll
