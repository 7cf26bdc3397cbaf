#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine
{

// A control that runs its listeners when clicked, while it is usable.
class Button : public Selectable, public IPointerClickHandler
{
    ENGINE_COMPONENT(Button, "UI.Button")
public:
    UIEvent<> onClick{"Button.onClick"};

    // A click as the player makes it: runs the listeners when the button is active,
    // enabled and interactable (canvas groups included); answers whether it did.
    bool Click();

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine
