#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine
{

class RectTransform;

// Base of the UI controls: an interactable flag, combined with the canvas groups above,
// and selection by the event system when pressed.
class Selectable : public Behaviour, public IPointerDownHandler
{
    ENGINE_COMPONENT(Selectable, "UI.Selectable")
public:
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    // Interactable itself and allowed by every canvas group above.
    bool IsInteractable() const;
    // Active, enabled and interactable: the control would react to the player now.
    bool IsUsable() const { return isActiveAndEnabled() && IsInteractable(); }

    RectTransform* rectTransform() const;
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    // Called by the event system when the selection moves to or away from this control.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void Awake() override;

private:
    bool m_interactable = true;
};

} // namespace engine
