#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "toolkit/input/TouchArea.h"

namespace engine
{
class Canvas;
class GameObject;
} // namespace engine

namespace DEZarudiza
{

class IJoyControllable;

// The older on-screen stick for one controllable, in raw pointer pixels. It sends the offset
// from the press point per screen width, clamped to m_joystickSize and divided by it, times
// m_factor.
class VirtualJoystick : public engine::Behaviour
{
    ENGINE_COMPONENT(VirtualJoystick, "DEZarudiza.VirtualJoystick")

public:
    // A radius, as a fraction of the screen width.
    float m_joystickSize = 0.2f;
    float m_deadZone = 0.05f;
    float m_factor = 1.f;
    bool m_followInput = false;
    // With it the dead zone only holds until the stick first leaves it.
    bool m_deadZoneOnlyOnFirstDrag = true;

    // With useFixedUpdate the stick is read in the physics step instead of every frame.
    void RegisterControllable(IJoyControllable* controllable, bool useFixedUpdate);
    void DeregisterControllble() { m_controllable = nullptr; }
    // Sends (0, 0) and makes the pointer's position the press point.
    void ResetStickPosition();
    void RegisterUIVisuals(engine::GameObject* backVisual, engine::GameObject* handleVisual,
                           engine::Canvas* canvas);
    void UpdateFollowDistance(float followDistance) { m_joystickSize = followDistance; }
    void ToggleInputEnabled(bool inputEnabled);
    void DownActions();
    void UpActions();

    bool IsPressed() const { return m_mouseDown; }
    bool IsMoving() const { return m_moving; }
    bool IsInputEnabled() const { return m_inputEnabled; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void OnInput(TouchArea::PressType type);
    void UpdateStick();
    void PlaceVisuals();
    void HideVisuals();

    engine::Ref<engine::Canvas> m_canvas;
    IJoyControllable* m_controllable = nullptr;
    engine::Ref<engine::GameObject> m_uiVisuals;
    engine::Ref<engine::GameObject> m_uiHandle;
    bool m_mouseDown = false;
    engine::Vector3 m_initialMousePress;
    engine::Vector3 m_screenOffset;
    bool m_moving = false;
    bool m_useFixedUpdate = false;
    bool m_inputEnabled = false;
    engine::EventToken m_inputToken;
};

} // namespace DEZarudiza
