#pragma once

#include "engine/packages/shareddata/SharedEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

#include <memory>

namespace engine
{

// Binds an event object to callbacks of the scene: while this component is enabled, every raise
// of `event` invokes `response` with the event's arguments. A copy made by Instantiate listens
// on its own once enabled.
template <typename... Args> class SharedEventListenerOf : public Behaviour
{
    ENGINE_COMPONENT(SharedEventListenerOf, "SharedData.SharedEventListener")

public:
    UIEvent<Args...> response{"SharedEventListener.response"};

    SharedEventListenerOf() = default;
    SharedEventListenerOf(const SharedEventListenerOf& other)
        : Behaviour(other), response(other.response), m_event(other.m_event)
    {
    }
    ~SharedEventListenerOf() override { Unbind(); }

    const std::shared_ptr<SharedEvent<Args...>>& event() const { return m_event; }
    // Moves the binding to another event (or none); an enabled listener listens there at once.
    void SetEvent(std::shared_ptr<SharedEvent<Args...>> event)
    {
        Unbind();
        m_event = std::move(event);
        if (isActiveAndEnabled()) Bind();
    }

    void OnEnable() override { Bind(); }
    void OnDisable() override { Unbind(); }

    void OnEventRaised(Args... args) { response.InvokeFrom(this, args...); }

private:
    void Bind()
    {
        if (!m_bound.expired() || !m_event) return;
        m_event->AddListener([this](Args... args) { OnEventRaised(args...); }, this);
        m_bound = m_event;
    }
    void Unbind()
    {
        if (auto bound = m_bound.lock()) bound->RemoveListeners(this);
        m_bound.reset();
    }

    std::shared_ptr<SharedEvent<Args...>> m_event;
    std::weak_ptr<SharedEvent<Args...>> m_bound;
};

using SharedEventListener = SharedEventListenerOf<>;

} // namespace engine
