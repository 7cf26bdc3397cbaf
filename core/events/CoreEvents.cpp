#include "core/events/CoreEvents.h"

#include "engine/core/Engine.h"

namespace VTCore::Events
{

engine::Event<> CoreEvents::SystemBackPressed;
engine::Event<PopUpBase*> CoreEvents::PopupShown;
engine::Event<PopUpBase*> CoreEvents::PopupClosed;
engine::Event<bool> CoreEvents::highPriorityOnApplicationPause;
engine::Event<bool> CoreEvents::lowPriorityOnApplicationPause;
engine::Event<> CoreEvents::highPriorityOnApplicationQuit;
engine::Event<> CoreEvents::lowPriorityOnApplicationQuit;
engine::Event<> CoreEvents::newPlayRecorded;
engine::Event<> CoreEvents::OnIDFACompleted;
engine::Event<bool> CoreEvents::OnSplashScreenCompleted;
engine::Event<> CoreEvents::OnCanvasChanged;

namespace
{
const bool s_resetRegistered = (engine::Engine::AddResetHook(&CoreEvents::Reset), true);
} // namespace

void CoreEvents::SendSystemBackPressedEvent()
{
    SystemBackPressed.Raise();
}
void CoreEvents::SendPopupShownEvent(PopUpBase* popUpBase)
{
    PopupShown.Raise(popUpBase);
}
void CoreEvents::SendPopupClosedEvent(PopUpBase* popUpBase)
{
    PopupClosed.Raise(popUpBase);
}
void CoreEvents::SendHighPriorityOnApplicationPauseEvent(bool pause)
{
    highPriorityOnApplicationPause.Raise(pause);
}
void CoreEvents::SendLowPriorityOnApplicationPauseEvent(bool pause)
{
    lowPriorityOnApplicationPause.Raise(pause);
}
void CoreEvents::SendHighPriorityOnApplicationQuitEvent()
{
    highPriorityOnApplicationQuit.Raise();
}
void CoreEvents::SendLowPriorityOnApplicationQuitEvent()
{
    lowPriorityOnApplicationQuit.Raise();
}
void CoreEvents::SendNewPlayRecordedEvent()
{
    newPlayRecorded.Raise();
}
void CoreEvents::SendOnIDFACompleted()
{
    OnIDFACompleted.Raise();
}

void CoreEvents::SendOnSplashScreenCompleted(bool comingFromSplash)
{
    OnSplashScreenCompleted.Raise(comingFromSplash);
    // Every subscription serves one raise only, including any added while it ran.
    OnSplashScreenCompleted.Clear();
}

void CoreEvents::SendOnCanvasChangedEvent()
{
    OnCanvasChanged.Raise();
}

void CoreEvents::Reset()
{
    (void)s_resetRegistered;
    SystemBackPressed.Clear();
    PopupShown.Clear();
    PopupClosed.Clear();
    highPriorityOnApplicationPause.Clear();
    lowPriorityOnApplicationPause.Clear();
    highPriorityOnApplicationQuit.Clear();
    lowPriorityOnApplicationQuit.Clear();
    newPlayRecorded.Clear();
    OnIDFACompleted.Clear();
    OnSplashScreenCompleted.Clear();
    OnCanvasChanged.Clear();
}

} // namespace VTCore::Events
