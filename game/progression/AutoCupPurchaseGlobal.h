#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/progression/BoosterSupport.h"

#include <memory>

namespace engine
{
class Animator;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Tazzaroll
{

class Skill;
class TimerController;
class TrackSystem;

// The HUD button that places cups automatically on every station of the café for a few minutes,
// for a rewarded video or an ad pass; free once in the tutorial, without a video for an owner of
// the permanent upgrade. The remaining time survives a restart of the game.
class AutoCupPurchaseGlobal : public engine::Behaviour
{
    ENGINE_COMPONENT(AutoCupPurchaseGlobal, "Tazzaroll.AutoCupPurchaseGlobal")
public:
    static constexpr const char* KEY_ACTIVE = "Global Auto Cup Booster Active";
    static constexpr const char* KEY_TIMER_LEFT = "Global Auto Cup Timer Left";
    static constexpr const char* ANIM_TIMER_ACTIVE = "TimerActive";
    static constexpr const char* ANIM_FREE = "Free";

    engine::Ref<TimerController> _timerController;
    engine::Ref<engine::GameObject> autoCupsRVButton;
    engine::Ref<engine::Text> cupsText;
    bool boosterActive = false;
    engine::Ref<engine::Text> addTimeText;
    engine::Ref<engine::GameObject> m_rvButton;
    bool isFree = false;
    bool wasFTUE = false;
    engine::Ref<engine::Animator> buttonAnim;
    engine::Ref<engine::GameObject> m_rvIcon;
    engine::Ref<engine::Image> m_dishIcon;
    std::shared_ptr<const engine::Sprite> m_plateIcon;
    std::shared_ptr<const engine::Sprite> m_cupIcon;
    std::shared_ptr<const engine::Sprite> m_icedCupIcon;
    std::shared_ptr<const engine::Sprite> m_bowlIcon;
    engine::Ref<TrackSystem> m_trackSystem;
    bool m_isPermanentlyActive = false;
    bool m_permanentBoostVisibility = false;
    float RecordTimeLeftTimeStep = 0.1f;
    float timerForSaving = 0.f;

    AutoCupPurchaseGlobal() = default;
    AutoCupPurchaseGlobal(const AutoCupPurchaseGlobal&) = delete;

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
    void EnablePermanentAutoCupsNoVisibility();
    void CheckPermanentAutoCupsUnlocked();
    void CheckPermanentAutoCupsOnStart();
    void DisableRVIconOnPermanentUpgrade();
    void OnScreenSwipe(int trackIndex);
    void SetAutoCupBoosterDuration();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetDishLabel();
    void EachStation(bool on);

    Boosters::SkillListener m_skillListener;
    engine::EventToken m_rightSwipe;
    engine::EventToken m_leftSwipe;
    engine::EventToken m_timerComplete;
};

} // namespace Tazzaroll
