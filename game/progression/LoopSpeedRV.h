#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/progression/BoosterSupport.h"

#include <string>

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
class TrackUpgradesController;

// A station bar's button that runs that station's belt faster for a few minutes; the twin of the
// station auto-cups button.
class LoopSpeedRV : public engine::Behaviour
{
    ENGINE_COMPONENT(LoopSpeedRV, "Tazzaroll.LoopSpeedRV")
public:
    static constexpr const char* ACTIVE_SUFFIX = " Speed Booster Active";
    static constexpr const char* TIMER_SUFFIX = " Speed Boost Timer Left";
    static constexpr const char* KEY_SHOWN_LOOP_SPEED_FTUE = "Shown FTUERVLoopSpeedFTUE";
    static constexpr const char* ANIM_TIMER_ACTIVE = "TimerActive";
    static constexpr const char* ANIM_FREE = "Free";

    engine::Ref<TrackUpgradesController> _trackUpgradesController;
    engine::Ref<TimerController> timer;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> addTimeRVButton;
    engine::Ref<engine::Text> addMoreMinutesText;
    bool speedBoostActive = false;
    engine::Ref<engine::Transform> confettiSpawnPos;
    engine::Ref<engine::GameObject> m_rvButton;
    bool isFree = false;
    engine::Ref<engine::Animator> buttonAnim;
    engine::Ref<engine::GameObject> m_rvIcon;
    float timerForSaving = 0.f;
    float RecordTimeLeftTimeStep = 0.1f;
    bool m_isPermanentlyActive = false;

    LoopSpeedRV() = default;
    LoopSpeedRV(const LoopSpeedRV&) = delete;

    static std::string ActiveKey(int level, int station);
    static std::string TimerKey(int level, int station);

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
    void CheckFastBeltPermanentUpgradeEnabled();
    void DisableRVIconOnPermanentUpgrade();
    void SetLoopSpeedTimerValue();
    void RVFail();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The bar's station index while it names one of the café's stations.
    bool HasStation() const;
    int StationIndex() const;

    Boosters::SkillListener m_skillListener;
    engine::EventToken m_timerComplete;
};

} // namespace Tazzaroll
