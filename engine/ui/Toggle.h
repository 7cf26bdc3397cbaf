#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine
{

class ToggleGroup;

// An on/off control; a click flips it. In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler
{
    ENGINE_COMPONENT(Toggle, "UI.Toggle")
public:
    UIEvent<bool> onValueChanged{"Toggle.onValueChanged"};

    bool isOn() const { return m_isOn; }
    // Raises onValueChanged when the value changes. A group that must keep one toggle on
    // refuses to turn its last one off.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
};

} // namespace engine
