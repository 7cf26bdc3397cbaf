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
    const auto children = layoutRoot->transform()->children();
    for (Transform* child : children)
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) ForceRebuildLayoutImmediate(rt);
    for (ContentSizeFitter* fitter : go->GetComponents<ContentSizeFitter>())
    {
        fitter->SetLayoutHorizontal();
        fitter->SetLayoutVertical();
    }
    for (LayoutGroup* group : go->GetComponents<LayoutGroup>())
        if (group->isActiveAndEnabled()) group->SetLayout();
}

} // namespace engine
