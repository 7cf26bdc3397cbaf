/*
 * Answers how large an element must be and would like to be along one axis. Both questions consult
 * an enabled LayoutElement first and fall back to the content, and the preferred size is never
 * below the minimum. Any axis other than 0 is read as vertical.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine
{
namespace
{
const LayoutElement* ElementOf(const RectTransform* rect)
{
    const auto* e = rect->gameObject()->GetComponent<LayoutElement>();
    return e && e->isActiveAndEnabled() ? e : nullptr;
}

const LayoutGroup* GroupOf(const RectTransform* rect)
{
    const auto* g = rect->gameObject()->GetComponent<LayoutGroup>();
    return g && g->isActiveAndEnabled() ? g : nullptr;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis)
{
    if (!rect) return 0.f;
    if (const LayoutElement* e = ElementOf(rect))
    {
        const float min = axis == 0 ? e->minWidth() : e->minHeight();
        // A minimum of 0 counts as set and hides the group's own need; only a negative value falls
        // through.
        if (min >= 0.f) return min;
    }
    // Children keep their own sizes, so a group needs all of its preferred size.
    if (const LayoutGroup* g = GroupOf(rect)) return g->PreferredSize(axis);
    return 0.f;
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis)
{
    if (!rect) return 0.f;
    float preferred = -1.f;
    if (const LayoutElement* e = ElementOf(rect))
        preferred = axis == 0 ? e->preferredWidth() : e->preferredHeight();
    if (preferred < 0.f)
    {
        // Text and group may sit on one object, and the larger wins: text 90 and group 120 give
        // 120.
        preferred = 0.f;
        if (const auto* text = rect->gameObject()->GetComponent<Text>(); text && text->isActiveAndEnabled())
            preferred = std::max(preferred, axis == 0 ? text->preferredWidth() : text->preferredHeight());
        if (const LayoutGroup* g = GroupOf(rect)) preferred = std::max(preferred, g->PreferredSize(axis));
    }
    // The minimum also lifts an explicit preference: preferredWidth 50 with minWidth 80 gives 80.
    return std::max(preferred, GetMinSize(rect, axis));
}

} // namespace engine
