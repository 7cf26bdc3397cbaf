#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine
{

// An on-screen stick: a press at its centre and a drag within `handleRange` pixels give two axes
// in -1..1 (the pair never longer than 1). Input inside the dead zone reads as 0; with snapping
// an axis reads as -1, 0 or 1.
class OnScreenJoystick : public Behaviour
{
    ENGINE_COMPONENT(OnScreenJoystick, "Controls.OnScreenJoystick")
public:
    Vector2 center;
    float handleRange = 100.f;
    float deadZone = 0.f;
    bool snapX = false;
    bool snapY = false;

    float Horizontal() const { return Snapped(m_input.x, snapX); }
    float Vertical() const { return Snapped(m_input.y, snapY); }
    Vector2 Direction() const { return Vector2(Horizontal(), Vertical()); }

    void OnPointerDown(const Vector2& screenPosition) { OnDrag(screenPosition); }
    void OnDrag(const Vector2& screenPosition);
    void OnPointerUp() { m_input = Vector2(); }
    // The raw stick, as a drag would leave it.
    void SetInput(const Vector2& input);

private:
    static float Snapped(float value, bool snap);

    Vector2 m_input;
};

} // namespace engine
