#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot)
{
    if (!layoutRoot || !layoutRoot->IsAlive()) return;
    GameObject* go = layoutRoot->gameObject();
    if (!go->activeInHierarchy()) return;
    // Laying out changes rectangles only, never the hierarchy or the components, so the
    // lists are walked in place rather than copied for every element of the tree.
    const auto& children = layoutRoot->transform()->children();
    for (size_t i = 0; i < children.size(); ++i)
        if (auto* rt = children[i]->gameObject()->GetComponent<RectTransform>())
            ForceRebuildLayoutImmediate(rt);
    RebuildElement(layoutRoot);
}

void LayoutRebuilder::RebuildElement(RectTransform* element)
{
    const auto& components = element->gameObject()->components();
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* fitter = detail::ComponentAs<ContentSizeFitter>(components[i].get());
            fitter && components[i]->IsAlive())
        {
            fitter->SetLayoutHorizontal();
            fitter->SetLayoutVertical();
        }
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* group = detail::ComponentAs<LayoutGroup>(components[i].get());
            group && components[i]->IsAlive() && group->isActiveAndEnabled())
            group->SetLayout();
}

} // namespace engine
