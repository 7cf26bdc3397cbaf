/*
 * Gives controls their rectangle, combines their own interactable flag with the canvas groups, and
 * passes selection on a left press to the current event system.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

void Selectable::Awake()
{
    RectTransform::Require(gameObject());
}

bool Selectable::IsInteractable() const
{
    return m_interactable && CanvasGroup::AllowsInteraction(transform());
}

RectTransform* Selectable::rectTransform() const
{
    // Adds the rectangle if it is missing, so this getter can change the game object.
    return RectTransform::Require(gameObject());
}

void Selectable::Select()
{
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
}

} // namespace engine
