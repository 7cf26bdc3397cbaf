/*
 * Turns touch events and the pointer into start, change and stop calls on the registered
 * controllables. A press stores its position and sets m_mouseDown before the start goes out;
 * Update then hands the pointer to the derived class's UpdateControl, which works out the outputs
 * and calls SendChange. A release, or a destruction during a press, ends in SendStop.
 */
#include "toolkit/input/VTControlBase.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "toolkit/input/IVirtualControllable.h"

#include <algorithm>
#include <cstdio>

namespace DEZarudiza
{

namespace
{
std::string Format(engine::Vector2 v)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return text;
}

std::string FormatWhole(engine::Vector3 v)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f, %.0f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}
} // namespace

void VTControlBase::Awake()
{
    m_inputToken = TouchArea::Input.Add([this](TouchArea::PressType type) { OnInput(type); }, this);
}

void VTControlBase::OnDestroy()
{
    TouchArea::Input.Remove(m_inputToken);
    m_inputToken = {};
    if (m_mouseDown)
    {
        // Cleared before the stop goes out, so a controllable that registers from its ControlStop
        // is not started on a control that is going away.
        m_mouseDown = false;
        SendStop();
    }
}

void VTControlBase::Update()
{
    UpdateControl(ReadPosition(), static_cast<float>(engine::Screen::width()));
}

void VTControlBase::OnInput(TouchArea::PressType type)
{
    const engine::Vector3 position = ReadPosition();
    if (type == TouchArea::PressType::DOWN)
        DownActions(position);
    else
        UpActions();
}

// For touch input, the press point and the later positions both come through here, so their
// difference is in one unit.
engine::Vector3 VTControlBase::ReadPosition() const
{
    return GetControlSettings().useDPI ? VTGameCore::ControlUtils::GetScaledMousePos()
                                       : engine::Input::mousePosition();
}

// Just the press point comes from the caller. Update keeps reading the real pointer, so the
// position must be in the units ReadPosition returns.
void VTControlBase::ProcessInput(TouchArea::PressType inputType, engine::Vector3 mousePosition)
{
    if (inputType == TouchArea::PressType::DOWN)
        DownActions(mousePosition);
    else
        UpActions();
}

void VTControlBase::DownActions(engine::Vector3 mousePosition)
{
    m_pressPosition = mousePosition;
    m_mouseDown = true;
    SendStart();
}

void VTControlBase::UpActions()
{
    m_mouseDown = false;
    SendStop();
}

// One registered during the walk is not in the copy; RegisterControllable has already started it
// if a press is on.
template <typename F> void VTControlBase::ForEachControllable(F&& call)
{
    const std::vector<IVirtualControllable*> listed = m_controllables;
    for (IVirtualControllable* controllable : listed)
    {
        // One deregistered by an earlier callback of this walk is not called any more.
        if (std::find(m_controllables.begin(), m_controllables.end(), controllable) != m_controllables.end())
            call(*controllable);
    }
}

bool VTControlBase::Changed(engine::Vector2 output) const
{
    // The epsilon is the square of about 0.00001: a step of 0.00002 gives 4e-10 and counts, one of
    // 0.000005 gives 2.5e-11 and does not.
    return (output - m_rawOutput).sqrMagnitude() >= CHANGE_EPSILON_SQR;
}

void VTControlBase::SendChange(engine::Vector2 output)
{
    ForEachControllable([&](IVirtualControllable& controllable) { controllable.ControlChanged(output); });
}

void VTControlBase::SendStop()
{
    // Zeroed first, so a callback that reads the outputs sees zero. The next press is compared
    // with zero as well, and a pointer that has not moved yet sends no change.
    m_rawOutput = engine::Vector2::zero();
    m_scaledOutput = engine::Vector2::zero();
    ForEachControllable([&](IVirtualControllable& controllable) { controllable.ControlStop(); });
}

void VTControlBase::SendStart()
{
    ForEachControllable([&](IVirtualControllable& controllable) { controllable.ControlStart(); });
}

void VTControlBase::RegisterControllable(IVirtualControllable* controllable)
{
    if (!controllable) return;
    if (std::find(m_controllables.begin(), m_controllables.end(), controllable) == m_controllables.end())
        m_controllables.push_back(controllable);
    if (m_mouseDown) controllable->ControlStart();
}

void VTControlBase::DeregisterControllable(IVirtualControllable* controllable)
{
    if (!controllable) return;
    // Called before the erase, and also for one that was not listed or when no press is on.
    controllable->ControlStop();
    std::erase(m_controllables, controllable);
}

std::string VTControlBase::ToString() const
{
    // Taken from the scaled output, so (3, 4) prints 5.00.
    char magnitude[32];
    std::snprintf(magnitude, sizeof magnitude, "%.2f", static_cast<double>(m_scaledOutput.magnitude()));
    std::string text;
    text += "MouseDown: " + std::string(m_mouseDown ? "True" : "False") + "\n";
    text += "Press Position: " + FormatWhole(m_pressPosition) + "\n";
    text += "Raw Output: " + Format(m_rawOutput) + "\n";
    text += "Scaled Output: " + Format(m_scaledOutput) + "\n";
    text += "Output Magnitude: " + std::string(magnitude) + "\n";
    return text;
}

} // namespace DEZarudiza
