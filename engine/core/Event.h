#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine
{

// Identifies one subscription; removing by token is the C++ form of "-=".
struct EventToken
{
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventToken, EventToken) = default;
};

// A synchronous multicast event. Handlers run in subscription order over a snapshot,
// so adding or removing during a raise does not disturb that raise. Add and remove are
// thread-safe; raising belongs to the thread that owns the event's state.
template <typename... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) : m_handlers(other.Snapshot()) {}
    Event& operator=(const Event& other)
    {
        if (this != &other)
        {
            auto copy = other.Snapshot();
            std::lock_guard lock(m_mutex);
            m_handlers = std::move(copy);
        }
        return *this;
    }

    // `owner` lets a subscriber remove all its handlers at once (RemoveOwner).
    EventToken Add(Handler handler, const void* owner = nullptr)
    {
        std::lock_guard lock(m_mutex);
        auto entry = std::make_shared<Entry>(Entry{NextId(), owner, std::move(handler)});
        m_handlers.push_back(entry);
        return EventToken{entry->id};
    }

    EventToken operator+=(Handler handler) { return Add(std::move(handler)); }
    void operator-=(EventToken token) { Remove(token); }

    bool Remove(EventToken token)
    {
        std::lock_guard lock(m_mutex);
        auto it = std::find_if(m_handlers.begin(), m_handlers.end(),
                               [&](const auto& e) { return e->id == token.id; });
        if (it == m_handlers.end()) return false;
        m_handlers.erase(it);
        return true;
    }

    void RemoveOwner(const void* owner)
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_handlers, [&](const auto& e) { return e->owner == owner; });
    }

    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_handlers.clear();
    }

    size_t Count() const
    {
        std::lock_guard lock(m_mutex);
        return m_handlers.size();
    }
    bool Empty() const { return Count() == 0; }

    void Raise(Args... args) const
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_handlers.empty()) return;
        }
        for (const auto& entry : Snapshot())
            entry->handler(args...);
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    struct Entry
    {
        uint64_t id;
        const void* owner;
        Handler handler;
    };

    static uint64_t NextId()
    {
        static std::atomic<uint64_t> next{1};
        return next++;
    }

    std::vector<std::shared_ptr<Entry>> Snapshot() const
    {
        std::lock_guard lock(m_mutex);
        return m_handlers;
    }

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Entry>> m_handlers;
};

} // namespace engine
