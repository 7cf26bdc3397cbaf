/*
 * Runs one on-screen stick: a press starts the controllable, updates send it a vector, and the
 * release stops it. Touch events pass through OnInput, which drops them until Start has run and
 * while input is switched off. UpdateStick runs from either Update or FixedUpdate, by
 * m_useFixedUpdate, and outside the dead zone it sends on each run, changed or not. The press
 * point is both the origin of the offset and the place where the back visual is drawn.
 */
#include "toolkit/input/VirtualJoystick.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "services/utils/CanvasPositioningExtensions.h"
#include "toolkit/input/IJoyControllable.h"

namespace DEZarudiza
{

void VirtualJoystick::RegisterControllable(IJoyControllable* controllable, bool useFixedUpdate)
{
    m_controllable = controllable;
    m_useFixedUpdate = useFixedUpdate;
}

void VirtualJoystick::OnEnable()
{
    m_inputToken = TouchArea::Input.Add([this](TouchArea::PressType type) { OnInput(type); }, this);
}

void VirtualJoystick::OnDisable()
{
    TouchArea::Input.Remove(m_inputToken);
    m_inputToken = {};
    if (m_mouseDown && m_controllable) m_controllable->ControlStop();
    m_moving = false;
    // Cleared after the stop, so an OnDestroy that follows does not send a second one.
    m_mouseDown = false;
}

void VirtualJoystick::Start()
{
    if (!m_controllable) m_controllable = GetComponent<IJoyControllable>();
    // OnInput ignores a touch that goes down before Start, so a press that is still held is begun
    // here.
    if (m_controllable && TouchArea::IsInputDown()) DownActions();
    m_inputEnabled = true;
}

void VirtualJoystick::OnDestroy()
{
    if (m_mouseDown && m_controllable) m_controllable->ControlStop();
}

void VirtualJoystick::OnInput(TouchArea::PressType type)
{
    if (!m_controllable || !m_inputEnabled) return;
    if (type == TouchArea::PressType::DOWN)
        DownActions();
    else
        UpActions();
}

void VirtualJoystick::DownActions()
{
    m_mouseDown = true;
    if (m_controllable) m_controllable->ControlStart();
    m_initialMousePress = engine::Input::mousePosition();
    m_screenOffset = engine::Vector3::zero();
    PlaceVisuals();
}

void VirtualJoystick::UpActions()
{
    // Makes the first-drag dead zone hold again for the next press.
    m_moving = false;
    m_mouseDown = false;
    if (m_controllable) m_controllable->ControlStop();
    HideVisuals();
}

void VirtualJoystick::ResetStickPosition()
{
    if (!m_controllable) return;
    m_controllable->ControlChanged(engine::Vector2::zero());
    m_initialMousePress = engine::Input::mousePosition();
}

void VirtualJoystick::RegisterUIVisuals(engine::GameObject* backVisual, engine::GameObject* handleVisual,
                                        engine::Canvas* canvas)
{
    m_uiVisuals = backVisual;
    m_uiHandle = handleVisual;
    m_canvas = canvas;
    if (m_mouseDown) PlaceVisuals();
}

void VirtualJoystick::ToggleInputEnabled(bool inputEnabled)
{
    m_inputEnabled = inputEnabled;
    // The press must end here, since OnInput ignores the later release. Switching input back on
    // does not resume a held touch; the next DOWN starts a new press.
    if (!inputEnabled && m_mouseDown) UpActions();
}

void VirtualJoystick::Update()
{
    if (!m_useFixedUpdate) UpdateStick();
}

void VirtualJoystick::FixedUpdate()
{
    if (m_useFixedUpdate) UpdateStick();
}

void VirtualJoystick::UpdateStick()
{
    if (!m_mouseDown || !m_controllable) return;
    const float width = static_cast<float>(engine::Screen::width());
    if (width <= 0.f || m_joystickSize <= 0.f) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    m_screenOffset = pointer - m_initialMousePress;
    const engine::Vector3 offset = m_screenOffset / width;
    const float length = offset.magnitude();
    if (length > m_deadZone)
        m_moving = true;
    else if (m_deadZoneOnlyOnFirstDrag)
    {
        // Until the stick first leaves the zone nothing is sent; afterwards short offsets go
        // through too. With the default sizes and width 1000, 40 pixels send nothing at first and
        // 0.2 once moving.
        if (!m_moving) return;
    }
    else
    {
        m_moving = false;
        // This mode sends zero on each run inside the dead zone, so the controllable returns to
        // rest.
        m_controllable->ControlChanged(engine::Vector2::zero());
        PlaceVisuals();
        return;
    }
    const engine::Vector3 direction = length > 1e-5f ? offset / length : engine::Vector3::zero();
    engine::Vector3 stick = offset;
    if (length > m_joystickSize)
    {
        // At width 1000 and size 0.2, a pointer 300 pixels to the right is cut to 0.2, or 200
        // pixels, and sends 1 times m_factor. With m_followInput the press point then moves 100
        // pixels after the pointer.
        stick = direction * m_joystickSize;
        m_screenOffset = stick * width;
        if (m_followInput) m_initialMousePress = pointer - m_screenOffset;
    }
    PlaceVisuals();
    m_controllable->ControlChanged(engine::Vector2(stick.x, stick.y) / m_joystickSize * m_factor);
}

void VirtualJoystick::PlaceVisuals()
{
    engine::GameObject* back = m_uiVisuals.Get();
    if (!back) return;
    const engine::Canvas* canvas = m_canvas.Get();
    back->SetActive(true);
    back->transform()->SetLocalPosition(
        VTGameCore::CanvasPositioningExtensions::ScreenToCanvasPosition(canvas, m_initialMousePress));
    if (engine::GameObject* handle = m_uiHandle.Get())
    {
        handle->SetActive(true);
        // Without m_followInput the handle stops at the rim, because UpdateStick has already
        // clamped m_screenOffset.
        const engine::Vector3 at =
            m_followInput ? engine::Input::mousePosition() : m_initialMousePress + m_screenOffset;
        handle->transform()->SetLocalPosition(
            VTGameCore::CanvasPositioningExtensions::ScreenToCanvasPosition(canvas, at));
    }
}

void VirtualJoystick::HideVisuals()
{
    engine::GameObject* back = m_uiVisuals.Get();
    if (!back) return;
    back->SetActive(false);
    if (engine::GameObject* handle = m_uiHandle.Get()) handle->SetActive(false);
}

} // namespace DEZarudiza
