#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Tazzaroll
{

// Repeats an action while an interface element is held.
class TouchAndHold : public engine::Behaviour
{
    ENGINE_COMPONENT(TouchAndHold, "Tazzaroll.TouchAndHold")
public:
    float m_touchHoldDelay = 0.5f;
    float m_upgradeRepeatRate = 0.1f;
    engine::Event<> m_onHoldEvent;
    bool m_isHolding = false;

    void OnPointerDown();
    void OnPointerUp();
    void PerformHoldAction();

private:
    engine::Routine RepeatHoldAction();
    engine::Coroutine m_repeat;
};

} // namespace Tazzaroll
