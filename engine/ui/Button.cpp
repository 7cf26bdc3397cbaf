/*
 * Sends left pointer clicks and direct Click() calls through the same IsUsable() check before
 * invoking onClick.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine
{

bool Button::Click()
{
    if (!IsUsable()) return false;
    onClick.InvokeFrom(this);
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left) Click();
}

} // namespace engine
