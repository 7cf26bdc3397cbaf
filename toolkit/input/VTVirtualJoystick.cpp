/*
 * Turns a held pointer into a stick vector and draws the stick's back and handle while the press
 * lasts. The base class handles a press or release first and sends the start or stop; the
 * overrides here then place or hide the visuals. Updates measure the pointer from m_pressPosition,
 * which follow mode shifts, so the shift must come before PlaceVisuals draws the back there.
 */
#include "toolkit/input/VTVirtualJoystick.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "services/utils/CanvasPositioningExtensions.h"

#include <algorithm>

namespace DEZarudiza
{

namespace
{
constexpr float kTiny = 1e-5f;

// Stretches one axis so that a full diagonal reaches the corner: 0.7071 becomes 1, 0.5 becomes
// about 0.71, and values beyond either end are clamped to 1 or -1.
float Squared(float c)
{
    constexpr float s = VTVirtualJoystick::SQUARE_ROOT_2;
    return c < -s ? -1.f : std::min(c, s) / s;
}
} // namespace

void VTVirtualJoystick::RegisterUIVisuals(engine::GameObject* backVisual, engine::GameObject* handleVisual,
                                          engine::Canvas* canvas)
{
    m_uiVisuals = backVisual;
    m_uiHandle = handleVisual;
    m_canvas = canvas;
    if (m_mouseDown) PlaceVisuals();
}

void VTVirtualJoystick::DownActions(engine::Vector3 mousePosition)
{
    VTControlBase::DownActions(mousePosition);
    m_pointer = mousePosition;
    // Puts the handle back on the centre instead of at the last press's offset.
    m_screenOffset = engine::Vector3::zero();
    PlaceVisuals();
}

void VTVirtualJoystick::UpActions()
{
    VTControlBase::UpActions();
    HideVisuals();
}

void VTVirtualJoystick::UpdateControl(engine::Vector3 mousePosition, float screenWidth)
{
    if (!m_mouseDown) return;
    m_pointer = mousePosition;
    m_screenOffset = mousePosition - m_pressPosition;
    // Half the diameter: size 0.2 at width 1000 gives 100 pixels, so a pointer 30 pixels away has
    // length 0.3.
    const float radius = m_settings.joystickSize * screenWidth * 0.5f;
    if (radius <= 0.f) return;
    const engine::Vector3 n = m_screenOffset / radius;
    const float m = n.magnitude();

    engine::Vector2 v;
    if (m <= m_settings.deadZoneMin)
        v = engine::Vector2::zero();
    else if (m < m_settings.deadZoneMax)
        v = engine::Vector2(n.x, n.y);
    else
    {
        v = m > kTiny ? engine::Vector2(n.x / m, n.y / m) : engine::Vector2::zero();
        if (m_settings.followInput)
        {
            const float length = m_screenOffset.magnitude();
            const float excess = length - radius;
            if (excess > 0.f)
            {
                const engine::Vector3 direction =
                    length > kTiny ? m_screenOffset / length : engine::Vector3::zero();
                // With radius 100 and the pointer 150 pixels out, the base moves 50 towards it.
                // m_screenOffset keeps the 150 measured before the move.
                m_pressPosition += direction * excess;
            }
        }
    }
    PlaceVisuals();
    if (m_settings.joystickShape == JoystickShape::Squared) v = engine::Vector2(Squared(v.x), Squared(v.y));
    if (!Changed(v)) return;
    m_rawOutput = v;
    m_scaledOutput = v * m_settings.outputScale;
    SendChange(v);
}

void VTVirtualJoystick::PlaceVisuals()
{
    engine::GameObject* back = m_uiVisuals.Get();
    if (!back) return;
    const engine::Canvas* canvas = m_canvas.Get();
    back->SetActive(true);
    back->transform()->SetLocalPosition(
        VTGameCore::CanvasPositioningExtensions::ScreenToCanvasPosition(canvas, m_pressPosition));
    if (engine::GameObject* handle = m_uiHandle.Get())
    {
        handle->SetActive(true);
        // After a follow step, press point plus offset would overshoot, 50 + 150 = 200 for a
        // pointer at 150, so the pointer itself is used.
        const engine::Vector3 at = m_settings.followInput ? m_pointer : m_pressPosition + m_screenOffset;
        handle->transform()->SetLocalPosition(
            VTGameCore::CanvasPositioningExtensions::ScreenToCanvasPosition(canvas, at));
    }
}

void VTVirtualJoystick::HideVisuals()
{
    engine::GameObject* back = m_uiVisuals.Get();
    if (!back) return;
    back->SetActive(false);
    if (engine::GameObject* handle = m_uiHandle.Get()) handle->SetActive(false);
}

} // namespace DEZarudiza
