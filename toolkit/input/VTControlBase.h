#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "services/utils/InputUtils.h"
#include "toolkit/input/TouchArea.h"

#include <span>
#include <string>
#include <vector>

namespace DEZarudiza
{

class IVirtualControllable;

// Base of the current virtual controls: follows TouchArea::Input, reads the pointer each frame
// (in pixels, or DPI-scaled with the settings' useDPI) and hands a control vector to any number
// of controllables, in registration order. Every walk over the controllables goes over a copy,
// so a controllable may register or deregister others from its callbacks.
class VTControlBase : public engine::Behaviour
{
public:
    // Two outputs closer than this (squared) are one.
    static constexpr float CHANGE_EPSILON_SQR = 9.9999994e-11f;

    std::span<IVirtualControllable* const> Controllables() const { return m_controllables; }
    engine::Vector3 PressPosition() const { return m_pressPosition; }
    bool IsPressed() const { return m_mouseDown; }
    engine::Vector2 RawOutput() const { return m_rawOutput; }
    engine::Vector2 ScaledOutput() const { return m_scaledOutput; }

    // No duplicates; during a press the controllable starts at once, even if already listed.
    void RegisterControllable(IVirtualControllable* controllable);
    // The controllable always gets its stop.
    void DeregisterControllable(IVirtualControllable* controllable);
    // Drives the control without a touch area: DOWN presses at the position, anything else
    // releases.
    void ProcessInput(TouchArea::PressType inputType, engine::Vector3 mousePosition);

    virtual void UpdateControl(engine::Vector3 mousePosition, float screenWidth) = 0;
    virtual const VTGameCore::VirtualControlSettings& GetControlSettings() const = 0;

    std::string ToString() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

protected:
    virtual void DownActions(engine::Vector3 mousePosition);
    virtual void UpActions();

    // The pointer as this control reads it.
    engine::Vector3 ReadPosition() const;
    // Whether the output differs from the last raw output by the change rule.
    bool Changed(engine::Vector2 output) const;
    void SendChange(engine::Vector2 output);
    void SendStop();
    void SendStart();

    std::vector<IVirtualControllable*> m_controllables;
    bool m_mouseDown = false;
    engine::Vector3 m_pressPosition;
    engine::Vector2 m_rawOutput;
    engine::Vector2 m_scaledOutput;

private:
    template <typename F> void ForEachControllable(F&& call);
    void OnInput(TouchArea::PressType type);

    engine::EventToken m_inputToken;
};

} // namespace DEZarudiza
