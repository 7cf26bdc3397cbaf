#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Tazzaroll
{

// Lets an animation's event markers call any operation bound to `eventToInvoke`.
class AnimationEventRelay : public engine::Behaviour
{
    ENGINE_COMPONENT(AnimationEventRelay, "Tazzaroll.AnimationEventRelay")
public:
    engine::Event<> eventToInvoke;

    void FireEvent() { eventToInvoke.Raise(); }
};

} // namespace Tazzaroll
