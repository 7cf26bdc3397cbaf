/*
 * Turns the shared touch event into an offset from a press point for one controllable. Input
 * events and a press already under way at Start both lead to DownActions, and Update then sends
 * the scaled offset each frame until UpActions clears the state.
 */
#include "toolkit/input/OffsetControl.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "toolkit/input/IOffsetControllable.h"

namespace DEZarudiza
{

void OffsetControl::Awake()
{
    m_inputToken = TouchArea::Input.Add([this](TouchArea::PressType type) { OnInput(type); }, this);
}

void OffsetControl::Start()
{
    // A press that began before this control existed still drives it.
    if (m_controllable && TouchArea::IsInputDown()) DownActions();
}

void OffsetControl::OnDestroy()
{
    // The handler captures this component's raw pointer, so it must be gone from the static event
    // before the component is.
    TouchArea::Input.Remove(m_inputToken);
    m_inputToken = {};
}

void OffsetControl::OnInput(TouchArea::PressType type)
{
    if (!m_controllable) return;
    if (type == TouchArea::PressType::DOWN)
        DownActions();
    else
        UpActions();
}

void OffsetControl::DownActions()
{
    m_mouseDown = true;
    if (m_controllable) m_controllable->ControlStart();
    m_initialMousePress = engine::Input::mousePosition();
}

void OffsetControl::UpActions()
{
    m_moving = false;
    m_mouseDown = false;
    if (m_controllable) m_controllable->ControlStop();
}

void OffsetControl::ResetOffset()
{
    // Only the press point moves; m_moving is kept, so a drag under way goes on from a zero offset
    // without crossing the dead zone again.
    if (m_mouseDown) m_initialMousePress = engine::Input::mousePosition();
}

void OffsetControl::Update()
{
    if (!m_mouseDown || !m_controllable) return;
    const float width = static_cast<float>(engine::Screen::width());
    if (width <= 0.f) return;
    const engine::Vector3 offset = (engine::Input::mousePosition() - m_initialMousePress) / width;
    // With a width of 1000 and a dead zone of 0.05, 60 pixels give 0.06 and start the movement;
    // going back to 20 still sends 0.02, because m_moving stays set.
    if (offset.magnitude() > m_deadZone)
        m_moving = true;
    else if (!m_moving)
        return;
    m_controllable->ControlChanged(engine::Vector2(offset.x, offset.y) * m_factor);
}

} // namespace DEZarudiza
