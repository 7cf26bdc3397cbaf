/*
 * Translates UI pointer callbacks into the static Input event and keeps the shared pressed flag in
 * step with it. Presses and releases pass through DownActions and UpActions, while clicks raise
 * the event alone.
 */
#include "toolkit/input/TouchArea.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/PointerEventData.h"

namespace DEZarudiza
{

engine::Event<TouchArea::PressType> TouchArea::Input;

namespace
{
// Registered during static initialisation, so an engine reset clears the handlers and the flag.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&TouchArea::Reset), true);
} // namespace

void TouchArea::Reset()
{
    Input.Clear();
    s_pressed = false;
}

void TouchArea::SendInputEvent(PressType press)
{
    Input.Raise(press);
}

void TouchArea::DownActions()
{
    // Set before the event is raised, so handlers asking IsInputDown see the new state.
    s_pressed = true;
    SendInputEvent(PressType::DOWN);
}

void TouchArea::UpActions()
{
    s_pressed = false;
    SendInputEvent(PressType::UP);
}

void TouchArea::OnPointerDown(engine::PointerEventData& eventData)
{
    if (!m_supportMultiTouch)
    {
        // In single-touch mode a second finger is ignored while one is down, and its release fails
        // the id test in OnPointerUp.
        if (s_pressed) return;
        m_lastTouchID = eventData.pointerId;
    }
    DownActions();
}

void TouchArea::OnPointerUp(engine::PointerEventData& eventData)
{
    if (!m_supportMultiTouch && eventData.pointerId != m_lastTouchID) return;
    UpActions();
}

void TouchArea::OnPointerClick(engine::PointerEventData& /*eventData*/)
{
    SendInputEvent(PressType::CLICKED);
}

void TouchArea::OnDrag(engine::PointerEventData& eventData)
{
    const float width = static_cast<float>(engine::Screen::width());
    if (width <= 0.f) return;
    // With a width of 1000 and a threshold of 0.1, a drag of 100 pixels cancels the click; moving
    // back does not restore it.
    if ((eventData.position - eventData.pressPosition).magnitude() / width >= m_clickThreshold)
        eventData.eligibleForClick = false;
}

void TouchArea::OnDisable()
{
    // Ends a press still open so that listeners get their UP; the flag is shared, so the press may
    // have begun in another area.
    if (s_pressed) UpActions();
}

} // namespace DEZarudiza
