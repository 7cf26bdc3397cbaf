/*
 * Turns a pointer position into a stick vector of length at most 1, stored for the axis getters to
 * read.
 */
#include "engine/packages/controls/OnScreenJoystick.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void OnScreenJoystick::OnDrag(const Vector2& screenPosition)
{
    const float range = handleRange > 0.f ? handleRange : 1.f;
    SetInput(Vector2((screenPosition.x - center.x) / range, (screenPosition.y - center.y) / range));
}

void OnScreenJoystick::SetInput(const Vector2& input)
{
    const float length = std::sqrt(input.x * input.x + input.y * input.y);
    // Non-finite input also reads as centred.
    if (!std::isfinite(length) || length <= deadZone)
    {
        m_input = Vector2();
        return;
    }
    // Scaling both axes keeps the direction: (3, 4) becomes (0.6, 0.8).
    m_input = length > 1.f ? Vector2(input.x / length, input.y / length) : input;
}

float OnScreenJoystick::Snapped(float value, bool snap)
{
    if (!snap || value == 0.f) return value;
    return value > 0.f ? 1.f : -1.f;
}

} // namespace engine
