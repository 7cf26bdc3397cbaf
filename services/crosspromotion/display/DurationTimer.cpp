/*
 * Steps a countdown each frame without drawing anything, and raises the duration event once per
 * run, since Advance returns true only on the step that reaches zero.
 */
#include "services/crosspromotion/display/DurationTimer.h"

#include "engine/core/Time.h"
#include "services/crosspromotion/display/XPromoDisplayDriverEvents.h"

namespace VTCrossPromotion
{

void DurationTimer::Update()
{
    if (m_countdown.Advance(engine::Time::unscaledDeltaTime()))
        XPromoDisplayDriverEvents::SendDurationTimerEndedEvent();
}

} // namespace VTCrossPromotion
