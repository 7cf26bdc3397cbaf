/*
 * Delivers a named message with a string payload to the handlers that a target's components have
 * registered, and reports whether one of them took it.
 */
#include "engine/scene/MessageReceiver.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine
{

bool MessageReceiver::ReceiveMessage(const std::string& method, const std::string& payload)
{
    bool handled = false;
    // Copy: a handler may register more.
    const auto handlers = m_messageHandlers;
    // Handlers registered twice under a name both run, in the order of registration. One added
    // during this loop is first called for the next message.
    for (const auto& [name, handler] : handlers)
        if (name == method)
        {
            handler(payload);
            handled = true;
        }
    return handled;
}

bool SendMessage(GameObject* target, const std::string& method, const std::string& payload)
{
    if (!target || !target->IsAlive())
    {
        Log::Warning("SendMessage ", method, ": no target object");
        return false;
    }
    bool handled = false;
    // The size and the element are read afresh on each pass, because a handler may attach
    // components and move the vector's storage.
    for (size_t i = 0; i < target->components().size(); ++i)
    {
        Component* component = target->components()[i].get();
        auto* receiver = detail::ComponentAs<MessageReceiver>(component);
        if (!receiver || !component->IsAlive()) continue;
        Engine::Guard(component, method.c_str(),
                      [&] { handled |= receiver->ReceiveMessage(method, payload); });
    }
    if (!handled) Log::Warning("SendMessage ", method, " has no receiver on '", target->name(), "'");
    return handled;
}

} // namespace engine
