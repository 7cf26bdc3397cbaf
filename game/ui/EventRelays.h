#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine
{
template <typename T> class SharedValue;
using SharedInt = SharedValue<int>;
} // namespace engine

namespace Tazzaroll
{

// Components that raise their scene-bound events at a moment of their object's life, or for the
// entry a shared int selects.

// Raises the event of the entry that a shared int selects.
class CheckIntEvents : public engine::Behaviour
{
    ENGINE_COMPONENT(CheckIntEvents, "Tazzaroll.CheckIntEvents")
public:
    struct IntEvent
    {
        engine::Event<> _event;
    };
    std::shared_ptr<engine::SharedInt> _intScriptableData;
    std::vector<IntEvent> _intEvents;

    void CheckInt();

protected:
    void OnEnable() override { CheckInt(); }
};

class EventOnAwake : public engine::Behaviour
{
    ENGINE_COMPONENT(EventOnAwake, "Tazzaroll.EventOnAwake")
public:
    engine::Event<> eventOnAwake;

protected:
    void Awake() override { eventOnAwake.Raise(); }
};

class EventOnEnable : public engine::Behaviour
{
    ENGINE_COMPONENT(EventOnEnable, "Tazzaroll.EventOnEnable")
public:
    engine::Event<> eventOnEnable;

protected:
    void OnEnable() override { eventOnEnable.Raise(); }
};

// Raised when enabled, as its scene bindings expect.
class EventOnDisable : public engine::Behaviour
{
    ENGINE_COMPONENT(EventOnDisable, "Tazzaroll.EventOnDisable")
public:
    engine::Event<> eventOnDisable;

protected:
    void OnEnable() override { eventOnDisable.Raise(); }
};

class EventsOnDisable : public engine::Behaviour
{
    ENGINE_COMPONENT(EventsOnDisable, "Tazzaroll.EventsOnDisable")
public:
    engine::Event<> EventOnDisable;

protected:
    void OnDisable() override { EventOnDisable.Raise(); }
};

} // namespace Tazzaroll
