/*
 * Defines the event for the closed loading screen, raises it on request and registers a hook that
 * drops its handlers on engine reset.
 */
#include "core/gamecore/VTLoadEvents.h"

#include "engine/core/Engine.h"

namespace VTGameCore::Events
{

engine::Event<> VTLoadEvents::LoadScreenClosedEvent;

namespace
{
const bool s_resetRegistered = (engine::Engine::AddResetHook(&VTLoadEvents::Reset), true);
} // namespace

void VTLoadEvents::SendLoadScreenClosedEvent()
{
    (void)s_resetRegistered;
    LoadScreenClosedEvent.Raise();
}

void VTLoadEvents::Reset()
{
    LoadScreenClosedEvent.Clear();
}

} // namespace VTGameCore::Events
