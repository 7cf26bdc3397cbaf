#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Tundrabit
{

// The staged level of a capture scene is complete; raised from scene bindings.
class CPICompletedEvent : public engine::Behaviour
{
    ENGINE_COMPONENT(CPICompletedEvent, "Tundrabit.CPICompletedEvent")
public:
    using BasicDelegate = std::function<void()>;

    static engine::Event<> CPILevelComplete;

    static void SendLevelCompleteEvent();
    // For scene bindings.
    void TriggerCompleteEvent();
};

} // namespace Tundrabit
