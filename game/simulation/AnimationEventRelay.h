#pragma once

#include "engine/animation/AnimationEvents.h"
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

    static constexpr const char* FIRE_EVENT = "FireEvent";

    void FireEvent() { eventToInvoke.Raise(); }

protected:
    // The animator's markers reach the relay by the operation's name.
    void Awake() override
    {
        engine::AnimationEvents::Register(this, FIRE_EVENT, [this] { FireEvent(); });
    }
};

} // namespace Tazzaroll
