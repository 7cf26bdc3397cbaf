/*
 * Counts a booster's minutes down by frame time, writes them to the digital label and raises
 * timerComplete at the end. Update drives Tick, and a run ends through Complete when the time is
 * up or through StopTimer when it is cut short.
 */
#include "game/progression/TimerManager.h"

#include "engine/ui/Text.h"
#include "game/progression/TimerController.h"
#include "game/simulation/TimeManager.h"

#include <algorithm>
#include <cmath>

namespace Tazzaroll
{

void TimerManager::StartTimer(float minutes)
{
    totalMinutes = minutes;
    minutesLeft = minutes;
    timerActive = true;
}

void TimerManager::ContinueTimer(float totalMinutesNew, float minutesLeftNew)
{
    totalMinutes = totalMinutesNew;
    minutesLeft = minutesLeftNew;
    timerActive = true;
}

void TimerManager::StopTimer()
{
    // Both flags are cleared before the event, so a listener that starts a new run is not switched
    // off afterwards.
    if (_timerController) _timerController->timerActive = false;
    timerActive = false;
    timerComplete.Raise();
}

int TimerManager::RoundSeconds(float seconds)
{
    // Halves go to the even neighbour (the default rounding mode).
    return static_cast<int>(std::nearbyint(seconds));
}

std::string TimerManager::DigitalText(int secondsLeft)
{
    // The last tick can end a little below zero; the label then reads 0:00 rather than -1:59.
    const int clamped = std::max(secondsLeft, 0);
    const int m = static_cast<int>(std::floor(static_cast<float>(clamped) / 60.f));
    // For 125 seconds m is 2 and s is 5, which the padding below turns into "2:05".
    const int s = clamped - 60 * m;
    return std::to_string(m) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

void TimerManager::SetDigitalTimerTime(int secondsLeft)
{
    if (digitalTimer) digitalTimer->SetText(DigitalText(secondsLeft));
}

void TimerManager::Tick(float deltaSeconds)
{
    if (!timerActive) return;
    minutesLeft -= deltaSeconds / 60.f;
    // The label is written before the end is checked, so the final tick still shows 0:00.
    SetDigitalTimerTime(RoundSeconds(minutesLeft * 60.f));
    if (minutesLeft <= 0.f) Complete();
}

void TimerManager::Complete()
{
    timerActive = false;
    if (_timerController) _timerController->timerActive = false;
    timerComplete.Raise();
}

void TimerManager::Update()
{
    Tick(TimeManager::DeltaTime());
}

} // namespace Tazzaroll
