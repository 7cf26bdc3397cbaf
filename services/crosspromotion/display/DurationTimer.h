#pragma once

#include "engine/scene/Component.h"
#include "services/crosspromotion/display/Countdown.h"

namespace VTCrossPromotion
{

// The ad's running time in unscaled time, not shown; reports its end to the display driver.
class DurationTimer : public engine::Behaviour
{
    ENGINE_COMPONENT(DurationTimer, "VTCrossPromotion.DurationTimer")
public:
    void StartTimer() { m_countdown.Start(m_fullTime); }
    void SetTotalTime(float seconds) { m_fullTime = seconds; }
    // Stops or resumes the countdown (from the full time when nothing is left).
    void EnableTimer(bool on) { m_countdown.Enable(on, m_fullTime); }

    float remainingTime() const { return m_countdown.remaining(); }
    bool isRunning() const { return m_countdown.running(); }

    // Scene value.
    float m_fullTime = 10.0f;

protected:
    void Update() override;

private:
    Countdown m_countdown;
};

} // namespace VTCrossPromotion
