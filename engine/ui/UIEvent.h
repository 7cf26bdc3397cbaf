#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine
{

class Component;

// The listener list of a UI control (a button's click, a slider's value change ...).
// Listeners run in the order added, over a snapshot, so adding or removing during an
// invoke does not disturb it; one that throws is logged and the rest still run.
template <typename... Args> class UIEvent
{
public:
    using Listener = std::function<void(Args...)>;

    explicit UIEvent(const char* what = "UIEvent") : m_what(what) {}

    // `owner` lets a subscriber remove all its listeners at once (RemoveListeners).
    EventToken AddListener(Listener listener, const void* owner = nullptr)
    {
        if (!listener) return {};
        auto entry = std::make_shared<Entry>(Entry{++s_nextId, owner, std::move(listener)});
        m_listeners.push_back(entry);
        return EventToken{entry->id};
    }
    bool RemoveListener(EventToken token)
    {
        auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                               [&](const auto& e) { return e->id == token.id; });
        if (it == m_listeners.end()) return false;
        m_listeners.erase(it);
        return true;
    }
    void RemoveListeners(const void* owner)
    {
        std::erase_if(m_listeners, [&](const auto& e) { return e->owner == owner; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    size_t GetListenerCount() const { return m_listeners.size(); }

    void Invoke(Args... args) const { InvokeFrom(nullptr, args...); }
    // As Invoke; failures name `source` in the log.
    void InvokeFrom(const Component* source, Args... args) const
    {
        if (m_listeners.empty()) return;
        const auto snapshot = m_listeners;
        for (const auto& entry : snapshot)
            Engine::Guard(source, m_what, [&] { entry->listener(args...); });
    }

private:
    struct Entry
    {
        uint64_t id;
        const void* owner;
        Listener listener;
    };
    static inline uint64_t s_nextId = 0;

    const char* m_what;
    std::vector<std::shared_ptr<Entry>> m_listeners;
};

} // namespace engine
