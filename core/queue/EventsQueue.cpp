/*
 * Runs queued actions one at a time, in rising order of their priority numbers, once the splash
 * event has opened the queue. TriggerQueue, called after a new entry, a sign-off and the splash,
 * starts an action only when the queue is open, none is running and one is waiting. The running
 * action holds the turn until Unsubscribe gets an equal event, so one that does not sign off keeps
 * the others waiting.
 */
#include "core/queue/EventsQueue.h"

#include "core/events/CoreEvents.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace VTCore
{

using Events::CoreEvents;

EventsQueue::EventsQueue()
{
    m_splashSubscription = CoreEvents::OnSplashScreenCompleted.Add([this](bool fromSplash)
                                                                   { OnSplashScreenCompleted(fromSplash); });
}

EventsQueue::~EventsQueue()
{
    CoreEvents::OnSplashScreenCompleted.Remove(m_splashSubscription);
}

void EventsQueue::Subscribe(const Event& action, int priority)
{
    auto taken = m_priorityQueue.find(priority);
    if (taken != m_priorityQueue.end())
    {
        // The search covers all priorities: an action that already waits under 5 and comes again
        // under a taken 3 is dropped without a warning.
        const bool waiting = std::any_of(m_priorityQueue.begin(), m_priorityQueue.end(),
                                         [&](const auto& entry) { return entry.second == action; });
        if (!waiting)
            engine::Log::Warning("EventsQueue: priority ", priority, " is already taken by ",
                                 taken->second.operation(), "; ", action.operation(), " is not queued");
        return;
    }
    m_priorityQueue.emplace(priority, action);
    TriggerQueue();
}

void EventsQueue::Unsubscribe(const Event& action)
{
    if (m_activeEvent && *m_activeEvent == action)
    {
        m_activeEvent.reset();
        TriggerQueue();
        return;
    }
    auto waiting = std::find_if(m_priorityQueue.begin(), m_priorityQueue.end(),
                                [&](const auto& entry) { return entry.second == action; });
    if (waiting != m_priorityQueue.end()) m_priorityQueue.erase(waiting);
}

void EventsQueue::OnSplashScreenCompleted(bool /*comingFromSplash*/)
{
    CoreEvents::OnSplashScreenCompleted.Remove(m_splashSubscription);
    m_splashSubscription = {};
    m_isQueueActive = true;
    TriggerQueue();
}

void EventsQueue::TriggerQueue()
{
    if (!m_isQueueActive || m_activeEvent || m_priorityQueue.empty()) return;
    auto next = m_priorityQueue.begin();
    m_activeEvent = next->second;
    // The action may sign off (and start the next) inside the call, so run a copy.
    const Event action = next->second;
    // Erased before the call, so that the action can subscribe again under its own priority number
    // and change the map freely.
    m_priorityQueue.erase(next);
    action();
}

} // namespace VTCore
