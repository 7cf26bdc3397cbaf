#pragma once

#include "engine/animation/AnimatorController.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine
{

class Component;
class GameObject;

// The methods that animation events may call, registered by name. A component registers
// its handlers (usually in Awake); an event of an animator calls every handler of the
// event's function name registered by a component of the animator's object. Handlers of
// destroyed components are dropped.
class AnimationEvents
{
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    static void Register(Component* owner, std::string functionName, Handler handler);
    static void Register(Component* owner, std::string functionName, std::function<void()> handler);
    // Removes one handler name of `owner`, or all of them with an empty name.
    static void Unregister(Component* owner, std::string_view functionName = {});

    // Calls the handlers of `event.functionName` on `target`'s components in registration
    // order; false, with a warning, when there is none.
    static bool Send(GameObject* target, const AnimationEvent& event);
};

} // namespace engine
