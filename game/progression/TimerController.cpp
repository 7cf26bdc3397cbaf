/*
 * Keeps a countdown's length and its animation in step with the TimerManager that does the
 * ticking. Starting or continuing sets the active flag here and hands the minutes to the manager;
 * its minutes left are then read back to place the animation.
 */
#include "game/progression/TimerController.h"

#include "engine/animation/Animator.h"
#include "game/progression/TimerManager.h"

#include <cmath>

namespace Tazzaroll
{

void TimerController::SetMinutes(float value)
{
    // The sign is dropped before the division below: 4 or -4 minutes both play at speed 0.25.
    minutes = std::fabs(value);
    // A zero length has no meaningful playback speed: the animation stands and the run ends on
    // its first tick.
    if (_animator) _animator->SetSpeed(minutes > 0.f ? 1.f / minutes : 0.f);
}

void TimerController::SetTimerMinutes(float newTimeMinutes)
{
    SetMinutes(newTimeMinutes);
}

void TimerController::SetTimerManagerMinutes(float newTimeMinutes)
{
    if (!_timerManager) return;
    _timerManager->totalMinutes = std::fabs(newTimeMinutes);
    _timerManager->minutesLeft = std::fabs(newTimeMinutes);
}

void TimerController::SetTimerManagerAndTimerMinutes(float minutesLeft)
{
    SetTimerMinutes(minutesLeft);
    SetTimerManagerMinutes(minutesLeft);
}

void TimerController::StartTimer()
{
    timerActive = true;
    if (_timerManager) _timerManager->StartTimer(minutes);
}

void TimerController::ResetTimer()
{
    ResetTimerAnimator();
    StartTimer();
}

void TimerController::ResetTimerAnimator()
{
    if (_animator) _animator->Play(ANIM_TIMER, 0, 0.f);
}

void TimerController::ContinueTimer(float minutesLeft)
{
    timerActive = true;
    SetMinutes(minutesLeft);
    ResetTimerAnimator();
    if (_timerManager) _timerManager->StartTimer(minutes);
    // StartTimer has just made the total equal to the minutes left, so the animation starts from
    // its beginning and spreads over the remainder.
    UpdateAnimationBasedOnTime();
    // Puts back the signed remainder. For -2 the total is 2 but the minutes left are -2, so the
    // manager's next tick ends the run.
    if (_timerManager) _timerManager->ContinueTimer(minutes, minutesLeft);
}

void TimerController::UpdateAnimationBasedOnTime()
{
    if (!_animator || !_timerManager) return;
    const float total = _timerManager->totalMinutes;
    // With 2 minutes in total and 0.5 left, the animation is placed at 0.75.
    const float elapsed = total > 0.f ? (total - _timerManager->minutesLeft) / total : 0.f;
    _animator->Play(ANIM_TIMER, 0, elapsed);
}

void TimerController::TimerComplete()
{
    timerActive = false;
}

float TimerController::GetCurrentMinutesLeft() const
{
    return _timerManager ? _timerManager->minutesLeft : 0.f;
}

void TimerController::OnEnable()
{
    // The manager may have ticked on while this object was hidden, so the animation has to catch
    // up.
    if (timerActive) UpdateAnimationBasedOnTime();
}

} // namespace Tazzaroll
