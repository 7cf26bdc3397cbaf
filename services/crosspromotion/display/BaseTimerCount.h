#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "services/crosspromotion/display/Countdown.h"

#include <string>

namespace engine
{
class Button;
class Image;
class Text;
} // namespace engine

namespace VTCrossPromotion
{

// A visible countdown of the ad screen in unscaled time: the whole seconds left (counted up by
// one, within the minute) in the timer text and the part left as the timer image's fill. At
// zero it stops and hides the text.
class BaseTimerCount : public engine::Behaviour
{
    ENGINE_COMPONENT(BaseTimerCount, "VTCrossPromotion.BaseTimerCount")
public:
    void StartTimer();
    // Shows that many seconds as the countdown does.
    void DisplayTime(float seconds);
    void SetTotalTime(float seconds) { m_fullTime = seconds; }
    // Stops or resumes the countdown (from the full time when nothing is left).
    void EnableTimer(bool on);

    float remainingTime() const { return m_countdown.remaining(); }
    bool isRunning() const { return m_countdown.running(); }
    // The text a countdown value shows.
    static std::string FormatSeconds(float seconds);

    // Scene values.
    float m_fullTime = 10.0f;
    engine::Ref<engine::Text> m_timerText;
    engine::Ref<engine::Image> m_timerImage;

protected:
    void Update() override;
    void OnDestroy() override;
    // Makes button clicks run send until this component is destroyed.
    void WireButton(engine::Button* button, void (*send)());

private:
    Countdown m_countdown;
    engine::Ref<engine::Button> m_wiredButton;
};

} // namespace VTCrossPromotion
