/*
 * Keeps the group's toggles as references that can go null, and switches the others off when one
 * goes on. Registering drops dead entries and skips a toggle already listed, so no toggle appears
 * twice. Both switch-off passes walk a copy of the list, because value listeners may register or
 * unregister toggles meanwhile.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine
{

void ToggleGroup::RegisterToggle(Toggle* toggle)
{
    if (!toggle) return;
    std::erase_if(m_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::none_of(m_toggles.begin(), m_toggles.end(), [&](const Ref<Toggle>& t) { return t == toggle; }))
        m_toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle)
{
    std::erase_if(m_toggles, [&](const Ref<Toggle>& t) { return !t || t == toggle; });
}

// Leaves the state of `toggle` itself alone; with null, every toggle that is on goes off.
void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify)
{
    const auto toggles = m_toggles;
    for (const Ref<Toggle>& t : toggles)
        if (Toggle* other = t.Get(); other && other != toggle && other->isOn())
        {
            // Plain switch-off: the group's own rule must not turn it back on.
            other->m_isOn = false;
            if (notify) other->onValueChanged.InvokeFrom(other, false);
        }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : m_toggles)
        if (t && t->isOn()) out.push_back(t.Get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    const bool old = m_allowSwitchOff;
    // Lets the group stand with no toggle on during this pass; the previous setting returns
    // afterwards.
    m_allowSwitchOff = true;
    const auto toggles = m_toggles;
    for (const Ref<Toggle>& t : toggles)
        if (Toggle* toggle = t.Get()) toggle->Set(false, notify);
    m_allowSwitchOff = old;
}

} // namespace engine
