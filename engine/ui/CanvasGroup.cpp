#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine
{
namespace
{
// Visits the enabled groups that apply at `node`, nearest first, until `visit` answers
// false or a group ignores its parents.
template <typename F> void ForEachGroup(const Transform* node, F&& visit)
{
    for (const Transform* t = node; t; t = t->parent())
        for (const auto& component : t->gameObject()->components())
        {
            // Read in place: this runs for every raycast graphic and pointer each frame.
            CanvasGroup* group = detail::ComponentAs<CanvasGroup>(component.get());
            if (!group || !group->IsAlive() || !group->enabled()) continue;
            if (!visit(*group) || group->ignoreParentGroups()) return;
        }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha)
{
    const bool visible = m_alpha > 0.f;
    m_alpha = Mathf::Clamp01(alpha);
    if ((m_alpha > 0.f) != visible) ++s_raycastRevision;
}

void CanvasGroup::SetBlocksRaycasts(bool value)
{
    if (value == m_blocksRaycasts) return;
    m_blocksRaycasts = value;
    ++s_raycastRevision;
}

void CanvasGroup::SetIgnoreParentGroups(bool value)
{
    if (value == m_ignoreParentGroups) return;
    m_ignoreParentGroups = value;
    ++s_raycastRevision;
}

bool CanvasGroup::AllowsInteraction(const Transform* node)
{
    bool allowed = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { return allowed = g.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Transform* node)
{
    bool allowed = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts() && g.alpha() > 0.f; });
    return allowed;
}

} // namespace engine
