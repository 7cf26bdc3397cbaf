#pragma once

#include "engine/ui/UIEvent.h"

#include <memory>
#include <string>

namespace engine
{

// An event object: an asset that raisers and listeners share without knowing each other.
// Listeners run in the order they were added, over the list as it stood when the raise began,
// so adding or removing a listener during a raise does not disturb that raise; a listener that
// throws is logged and the rest still run. SharedEvent<> carries no argument, SharedEvent<T> one.
template <typename... Args> class SharedEvent
{
public:
    using Listener = std::function<void(Args...)>;

    explicit SharedEvent(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }

    void Raise(Args... args) const { m_listeners.Invoke(args...); }

    EventToken AddListener(Listener listener, const void* owner = nullptr)
    {
        return m_listeners.AddListener(std::move(listener), owner);
    }
    bool RemoveListener(EventToken token) { return m_listeners.RemoveListener(token); }
    void RemoveListeners(const void* owner) { m_listeners.RemoveListeners(owner); }
    void RemoveAllListeners() { m_listeners.RemoveAllListeners(); }
    size_t ListenerCount() const { return m_listeners.GetListenerCount(); }

private:
    std::string m_name;
    UIEvent<Args...> m_listeners{"SharedEvent"};
};

} // namespace engine
