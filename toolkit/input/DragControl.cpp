/*
 * Turns the shared touch event into frame-by-frame drag movement for one controllable. OnInput
 * opens and closes the press, and Update measures the pointer against a press point that it moves
 * along after each change sent. Without a registered controllable, both do nothing.
 */
#include "toolkit/input/DragControl.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "toolkit/input/IDragControllable.h"

namespace DEZarudiza
{

void DragControl::Awake()
{
    m_inputToken = TouchArea::Input.Add([this](TouchArea::PressType type) { OnInput(type); }, this);
}

void DragControl::OnDestroy()
{
    TouchArea::Input.Remove(m_inputToken);
    m_inputToken = {};
}

void DragControl::OnInput(TouchArea::PressType type)
{
    if (!m_controllable) return;
    if (type == TouchArea::PressType::DOWN)
    {
        m_mouseDown = true;
        m_controllable->ControlStart();
        m_initialMousePress = engine::Input::mousePosition();
        return;
    }
    // Every type except DOWN ends the press, so CLICKED also reaches ControlStop.
    m_moving = false;
    m_mouseDown = false;
    m_controllable->ControlStop();
}

void DragControl::ResetOffset()
{
    if (m_mouseDown) m_initialMousePress = engine::Input::mousePosition();
}

void DragControl::Update()
{
    if (!m_mouseDown || !m_controllable) return;
    const float width = static_cast<float>(engine::Screen::width());
    if (width <= 0.f) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const engine::Vector3 offset = (pointer - m_initialMousePress) / width;
    // With a width of 1000 and a dead zone of 0.05, 60 pixels give 0.06 and start the movement.
    // Until then the press point stays put, so slow movement adds up.
    if (offset.magnitude() > m_deadZone)
        m_moving = true;
    else if (!m_moving)
        return;
    m_controllable->ControlChanged(engine::Vector2(offset.x, offset.y) * m_factor);
    // Without this step the next frame would send the whole offset again instead of the new
    // movement.
    if (m_mouseDown) m_initialMousePress = pointer;
}

} // namespace DEZarudiza
