/*
 * Flips a toggle on a left click and settles each change with its group before reporting it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine
{

void Toggle::SetGroup(ToggleGroup* group)
{
    // Leaves the old group first, so the toggle is not registered with two.
    if (ToggleGroup* old = m_group.Get()) old->UnregisterToggle(this);
    m_group = group;
    if (group)
    {
        group->RegisterToggle(this);
        if (m_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool notify)
{
    const bool before = m_isOn;
    m_isOn = value;
    ToggleGroup* group = m_group.Get();
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled())
    {
        if (m_isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff()))
        {
            // Turning off the last toggle of a group without allowSwitchOff ends here: the value
            // returns to true, equals before, and raises no event.
            m_isOn = true;
            group->NotifyToggleOn(this, notify);
        }
    }
    if (notify && m_isOn != before) onValueChanged.InvokeFrom(this, m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left && IsUsable()) SetIsOn(!m_isOn);
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* group = m_group.Get()) group->UnregisterToggle(this);
}

} // namespace engine
