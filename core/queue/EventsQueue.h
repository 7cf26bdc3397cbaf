#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace VTCore
{

// Makes the start-up services (consent, ads, notification permission, subscription offer)
// take turns: closed until the splash has completed, then one action at a time, lowest
// priority number first. Each action signs off with Unsubscribe when done.
// Main thread only.
class EventsQueue
{
public:
    // One queued action. Two events are the same action when they name the same owner and
    // the same operation; the callback itself is not compared.
    class Event
    {
    public:
        Event(const void* owner, std::string operation, std::function<void()> callback)
            : m_owner(owner), m_operation(std::move(operation)), m_callback(std::move(callback))
        {
        }

        const void* owner() const { return m_owner; }
        const std::string& operation() const { return m_operation; }
        void operator()() const
        {
            if (m_callback) m_callback();
        }

        friend bool operator==(const Event& a, const Event& b)
        {
            return a.m_owner == b.m_owner && a.m_operation == b.m_operation;
        }

    private:
        const void* m_owner;
        std::string m_operation;
        std::function<void()> m_callback;
    };

    EventsQueue();
    ~EventsQueue();
    EventsQueue(const EventsQueue&) = delete;
    EventsQueue& operator=(const EventsQueue&) = delete;

    // Queues an action; once the queue is open and idle it starts inside this call. The same
    // action again under a priority that is taken is ignored; a different action under a taken
    // priority is refused (logged), since only one action may wait per priority.
    void Subscribe(const Event& action, int priority);
    // Signs off the running action (the next one starts inside this call) or withdraws a
    // waiting one; anything else does nothing.
    void Unsubscribe(const Event& action);
    void OnSplashScreenCompleted(bool comingFromSplash);
    void TriggerQueue();

    bool IsQueueActive() const { return m_isQueueActive; }

private:
    std::map<int, Event> m_priorityQueue;
    bool m_isQueueActive = false;
    std::optional<Event> m_activeEvent;
    engine::EventToken m_splashSubscription;
};

} // namespace VTCore
