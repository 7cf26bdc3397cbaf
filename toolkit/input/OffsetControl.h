#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "toolkit/input/TouchArea.h"

namespace DEZarudiza
{

class IOffsetControllable;

// The older offset control for one controllable, in raw pointer pixels. Once the pointer has
// left the dead zone it sends, every frame until release, the offset from the fixed press point
// per screen width, even back inside the dead zone.
class OffsetControl : public engine::Behaviour
{
    ENGINE_COMPONENT(OffsetControl, "DEZarudiza.OffsetControl")

public:
    float m_deadZone = 0.05f;
    float m_factor = 1.f;

    void RegisterControllable(IOffsetControllable* controllable) { m_controllable = controllable; }
    void DeregisterControllble() { m_controllable = nullptr; }
    void ResetOffset();
    void DownActions();
    void UpActions();

    bool IsPressed() const { return m_mouseDown; }
    bool IsMoving() const { return m_moving; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnInput(TouchArea::PressType type);

    IOffsetControllable* m_controllable = nullptr;
    bool m_mouseDown = false;
    engine::Vector3 m_initialMousePress;
    bool m_moving = false;
    engine::EventToken m_inputToken;
};

} // namespace DEZarudiza
