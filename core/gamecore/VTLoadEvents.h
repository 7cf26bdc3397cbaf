#pragma once

#include "engine/core/Event.h"

namespace VTGameCore::Events
{

// The load barrier's bus: LoadScreenClosedEvent is raised each time the barrier finds every
// registered object signed off. Every new engine starts without subscribers.
class VTLoadEvents
{
public:
    static engine::Event<> LoadScreenClosedEvent;

    // Raises LoadScreenClosedEvent; nothing happens without handlers.
    static void SendLoadScreenClosedEvent();
    static void Reset();
};

} // namespace VTGameCore::Events
