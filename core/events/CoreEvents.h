#pragma once

#include "engine/core/Event.h"

namespace VTCore
{
class PopUpBase;
} // namespace VTCore

namespace VTCore::Events
{

// The core's life-cycle bus: splash completed, pause and quit in two priorities, canvas
// changed, tracking-consent step done, a new play recorded, and the popup traffic.
// Subscribe with Add (keep the token), unsubscribe with Remove(token); raise with Send*.
class CoreEvents
{
public:
    static engine::Event<> SystemBackPressed;
    static engine::Event<PopUpBase*> PopupShown;
    static engine::Event<PopUpBase*> PopupClosed;
    static engine::Event<bool> highPriorityOnApplicationPause;
    static engine::Event<bool> lowPriorityOnApplicationPause;
    static engine::Event<> highPriorityOnApplicationQuit;
    static engine::Event<> lowPriorityOnApplicationQuit;
    static engine::Event<> newPlayRecorded;
    static engine::Event<> OnIDFACompleted;
    // One-shot: SendOnSplashScreenCompleted drops every subscription after calling them.
    static engine::Event<bool> OnSplashScreenCompleted;
    static engine::Event<> OnCanvasChanged;

    static void SendSystemBackPressedEvent();
    static void SendPopupShownEvent(PopUpBase* popUpBase);
    static void SendPopupClosedEvent(PopUpBase* popUpBase);
    static void SendHighPriorityOnApplicationPauseEvent(bool pause);
    static void SendLowPriorityOnApplicationPauseEvent(bool pause);
    static void SendHighPriorityOnApplicationQuitEvent();
    static void SendLowPriorityOnApplicationQuitEvent();
    static void SendNewPlayRecordedEvent();
    static void SendOnIDFACompleted();
    static void SendOnSplashScreenCompleted(bool comingFromSplash);
    static void SendOnCanvasChangedEvent();

    // Drops every subscription; run for each new engine so that no run inherits handlers.
    static void Reset();
};

} // namespace VTCore::Events
