/*
 * Raises the hold event repeatedly between pointer down and pointer up, from a coroutine.
 */
#include "game/ui/TouchAndHold.h"

#include "engine/core/Time.h"

namespace Tazzaroll
{

void TouchAndHold::OnPointerDown()
{
    m_isHolding = true;
    m_repeat = StartCoroutine(RepeatHoldAction());
}

void TouchAndHold::OnPointerUp()
{
    m_isHolding = false;
    StopCoroutine(m_repeat);
}

engine::Routine TouchAndHold::RepeatHoldAction()
{
    // With the defaults, a hold of 0.75 s fires at about 0.5, 0.6 and 0.7 s; a shorter tap fires
    // nothing.
    co_yield engine::WaitForSeconds{m_touchHoldDelay};
    while (true)
    {
        PerformHoldAction();
        co_yield engine::WaitForSeconds{m_upgradeRepeatRate};
    }
}

void TouchAndHold::PerformHoldAction()
{
    if (m_isHolding) m_onHoldEvent.Raise();
}

} // namespace Tazzaroll
