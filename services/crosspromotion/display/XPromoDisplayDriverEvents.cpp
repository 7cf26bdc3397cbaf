/*
 * Holds static events that connect the ad screen's components to whoever subscribes, so neither
 * side needs a reference to the other. Components call the Send methods, which raise the matching
 * event directly. The events outlive any single engine, so Reset is registered as an engine hook
 * to drop their subscribers.
 */
#include "services/crosspromotion/display/XPromoDisplayDriverEvents.h"

#include "engine/core/Engine.h"

namespace VTCrossPromotion
{

engine::Event<> XPromoDisplayDriverEvents::OnSkipButtonPressedEvent;
engine::Event<> XPromoDisplayDriverEvents::OnDurationTimerEndedEvent;
engine::Event<> XPromoDisplayDriverEvents::OnExitButtonPressedEvent;
engine::Event<bool> XPromoDisplayDriverEvents::OnAudioButtonClickedEvent;
engine::Event<> XPromoDisplayDriverEvents::OnDebugShowIDsClickedEvent;
engine::Event<> XPromoDisplayDriverEvents::OnWebPageClosedEvent;

namespace
{
// The comma expression registers the hook during static initialisation and yields true. It stands
// below the events because definitions in one source file initialise in order, so they exist
// before the hook is known.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&XPromoDisplayDriverEvents::Reset), true);
} // namespace

void XPromoDisplayDriverEvents::SendSkipButtonPressedEvent()
{
    (void)s_resetRegistered;
    OnSkipButtonPressedEvent.Raise();
}

void XPromoDisplayDriverEvents::SendDurationTimerEndedEvent()
{
    OnDurationTimerEndedEvent.Raise();
}

void XPromoDisplayDriverEvents::SendExitButtonPressedEvent()
{
    OnExitButtonPressedEvent.Raise();
}

void XPromoDisplayDriverEvents::SendOnAudioButtonClickedEvent(bool status)
{
    OnAudioButtonClickedEvent.Raise(status);
}

void XPromoDisplayDriverEvents::SendOnDebugShowIDsClickedEvent()
{
    OnDebugShowIDsClickedEvent.Raise();
}

void XPromoDisplayDriverEvents::SendWebPageClosedEvent()
{
    OnWebPageClosedEvent.Raise();
}

// A new event must be cleared here too, or its subscribers would survive the reset.
void XPromoDisplayDriverEvents::Reset()
{
    OnSkipButtonPressedEvent.Clear();
    OnDurationTimerEndedEvent.Clear();
    OnExitButtonPressedEvent.Clear();
    OnAudioButtonClickedEvent.Clear();
    OnDebugShowIDsClickedEvent.Clear();
    OnWebPageClosedEvent.Clear();
}

} // namespace VTCrossPromotion
