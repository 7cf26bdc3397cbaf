#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class Animator;
} // namespace engine

namespace Tazzaroll
{

class TimerManager;

// The front end of a booster countdown: its length in minutes and the "Timer" animation that plays
// over it. The ticking and the digital label belong to its TimerManager.
class TimerController : public engine::Behaviour
{
    ENGINE_COMPONENT(TimerController, "Tazzaroll.TimerController")
public:
    static constexpr const char* ANIM_TIMER = "Timer";

    // Always non-negative.
    float minutes = 0.f;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<TimerManager> _timerManager;
    bool timerActive = false;

    void SetTimerMinutes(float newTimeMinutes);
    void SetTimerManagerMinutes(float newTimeMinutes);
    void SetTimerManagerAndTimerMinutes(float minutesLeft);
    void StartTimer();
    void ResetTimer();
    void ResetTimerAnimator();
    void ContinueTimer(float minutesLeft);
    void UpdateAnimationBasedOnTime();
    void TimerComplete();
    float GetCurrentMinutesLeft() const;

protected:
    void OnEnable() override;

private:
    void SetMinutes(float value);
};

} // namespace Tazzaroll
