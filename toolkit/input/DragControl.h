#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "toolkit/input/TouchArea.h"

namespace DEZarudiza
{

class IDragControllable;

// The older drag control for one controllable, in raw pointer pixels. Once the pointer has left
// the dead zone it sends, every frame until release, the movement since the previous frame per
// screen width (the first change carries the whole offset since the press).
class DragControl : public engine::Behaviour
{
    ENGINE_COMPONENT(DragControl, "DEZarudiza.DragControl")

public:
    float m_deadZone = 0.05f;
    float m_factor = 1.f;

    void RegisterControllable(IDragControllable* controllable) { m_controllable = controllable; }
    void DeregisterControllble() { m_controllable = nullptr; }
    // While pressed, the pointer's position becomes the new press point.
    void ResetOffset();

    bool IsPressed() const { return m_mouseDown; }
    bool IsMoving() const { return m_moving; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnInput(TouchArea::PressType type);

    IDragControllable* m_controllable = nullptr;
    bool m_mouseDown = false;
    engine::Vector3 m_initialMousePress;
    bool m_moving = false;
    engine::EventToken m_inputToken;
};

} // namespace DEZarudiza
