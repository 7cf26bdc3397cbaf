#pragma once

#include "engine/core/Event.h"

namespace VTCrossPromotion
{

// What the cross-promotion ad's own screen reports: its buttons, its timers and its web page.
// Main thread; every new engine starts without subscribers.
class XPromoDisplayDriverEvents
{
public:
    static engine::Event<> OnSkipButtonPressedEvent;
    static engine::Event<> OnDurationTimerEndedEvent;
    static engine::Event<> OnExitButtonPressedEvent;
    // The audio state after the click.
    static engine::Event<bool> OnAudioButtonClickedEvent;
    static engine::Event<> OnDebugShowIDsClickedEvent;
    // The ad's web page was closed.
    static engine::Event<> OnWebPageClosedEvent;

    static void SendSkipButtonPressedEvent();
    static void SendDurationTimerEndedEvent();
    static void SendExitButtonPressedEvent();
    static void SendOnAudioButtonClickedEvent(bool status);
    static void SendOnDebugShowIDsClickedEvent();
    static void SendWebPageClosedEvent();

    static void Reset();
};

} // namespace VTCrossPromotion
