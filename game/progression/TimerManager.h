#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class Text;
} // namespace engine

namespace Tazzaroll
{

class TimerController;

// The ticking half of a booster countdown. It lives on its own object, apart from its front end,
// so that hiding the booster's button (and the front end with it) does not stop the countdown.
class TimerManager : public engine::Behaviour
{
    ENGINE_COMPONENT(TimerManager, "Tazzaroll.TimerManager")
public:
    bool timerActive = false;
    float totalMinutes = 0.f;
    float minutesLeft = 0.f;
    engine::Ref<TimerController> _timerController;
    // Raised once when a run ends; the booster buttons bind their stops to it.
    engine::Event<> timerComplete;
    engine::Ref<engine::Text> digitalTimer;

    void StartTimer(float minutes);
    void ContinueTimer(float totalMinutesNew, float minutesLeftNew);
    void StopTimer();
    void SetDigitalTimerTime(int secondsLeft);
    // Whole seconds of a remainder, halves to the even neighbour.
    static int RoundSeconds(float seconds);
    // "m:ss" with no leading zeros on the minutes.
    static std::string DigitalText(int secondsLeft);
    // One frame of the countdown; Update runs it with the café's frame time.
    void Tick(float deltaSeconds);

protected:
    void Update() override;

private:
    void Complete();
};

} // namespace Tazzaroll
