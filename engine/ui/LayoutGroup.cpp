/*
 * Holds what layout groups share: registration with the UI system while enabled, the settings, and
 * the choice of children to place. Derived groups take the list from rectChildren and position
 * each entry through PlaceChild. Setters report only real changes, so that kept layouts are not
 * rebuilt for nothing.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine
{

void LayoutGroup::Awake()
{
    RectTransform::Require(gameObject());
}

void LayoutGroup::OnEnable()
{
    Engine::Instance().System<UISystem>().AddLayoutController(this);
}

void LayoutGroup::OnDisable()
{
    // Unlike OnEnable, this copes with there being no UI system to unregister from.
    if (UISystem* ui = UISystem::Find()) ui->RemoveLayoutController(this);
}

void LayoutGroup::SetPadding(const RectOffset& padding)
{
    if (padding == m_padding) return;
    m_padding = padding;
    LayoutRebuilder::SettingsChanged();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment)
{
    if (alignment == m_childAlignment) return;
    m_childAlignment = alignment;
    LayoutRebuilder::SettingsChanged();
}

RectTransform* LayoutGroup::rectTransform() const
{
    // Adds a RectTransform when the object has none, so even this const call can change the
    // object.
    return RectTransform::Require(gameObject());
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const
{
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->children())
    {
        GameObject* go = child->gameObject();
        if (!go->activeInHierarchy()) continue;
        auto* rt = go->GetComponent<RectTransform>();
        if (!rt) continue;
        const auto* element = go->GetComponent<LayoutElement>();
        // A disabled LayoutElement has no say: its child is laid out even with ignoreLayout set.
        if (element && element->isActiveAndEnabled() && element->ignoreLayout()) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform* child, float x, float y, float width, float height)
{
    child->SetInsetsAndSizeFromParentTopLeft(x, y, width, height);
}

} // namespace engine
