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
class Image;
class Text;
} // namespace engine

namespace Tazzaroll
{

class Skill;
class TimerController;
class TrackSystem;
class TrackUpgradesController;

// A station bar's button that places cups on that station's belt automatically for a few
// minutes; its remaining time, scoped to the café and the station, survives a restart.
class AutoCupPurchase : public engine::Behaviour
{
    ENGINE_COMPONENT(AutoCupPurchase, "Tazzaroll.AutoCupPurchase")
public:
    static constexpr const char* ACTIVE_SUFFIX = " Auto Cup Booster Active";
    static constexpr const char* TIMER_SUFFIX = " Auto Cup Timer Left";
    static constexpr const char* ANIM_TIMER_ACTIVE = "TimerActive";
    static constexpr const char* ANIM_FREE = "Free";

    engine::Ref<TimerController> _timerController;
    engine::Ref<engine::GameObject> addTimeRVButton;
    engine::Ref<engine::Text> cupsText;
    engine::Ref<engine::Text> addTimeText;
    engine::Ref<engine::GameObject> m_rvButton;
    engine::Ref<engine::Animator> buttonAnim;
    engine::Ref<engine::GameObject> m_rvIcon;
    engine::Ref<engine::Image> dishIcon;
    engine::Ref<TrackSystem> _trackSystem;
    engine::Ref<TrackUpgradesController> _trackUpgradesController;
    bool boosterActive = false;
    bool isFree = false;
    bool wasFTUE = false;
    bool m_isPermanentlyActive = false;
    float RecordTimeLeftTimeStep = 0.1f;
    float timerForSaving = 0.f;

    AutoCupPurchase() = default;
    AutoCupPurchase(const AutoCupPurchase&) = delete;

    // "Level " + level + suffix + station.
    static std::string ActiveKey(int level, int station);
    static std::string TimerKey(int level, int station);

    void AutoCupsClicked();
    void RVSuccess();
    void StartBooster();
    void AddMoreTimeToAutoCupBooster();
    void StopBooster();
    void SetTimerAndContinueAfterReboot(float minutesLeft);
    void ResetTimerText();
    void CheckUpdatedSkill(Skill& skill);
    void SetToFreeMode();
    void SetNotFree();
    void CheckPermanentAutoCupsUnlocked();
    void DisableRVIconOnPermanentUpgrade();
    void SetAutoCupBoosterDuration();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    TrackSystem* ResolveTrack();

    Boosters::SkillListener m_skillListener;
    engine::EventToken m_timerComplete;
};

} // namespace Tazzaroll
