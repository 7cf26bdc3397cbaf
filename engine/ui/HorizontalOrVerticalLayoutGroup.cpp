/*
 * Lines children up along one main axis, x or y by m_vertical, and reports the size they need.
 * Children keep their own sizes; only their positions are computed. SetLayout reuses PreferredSize
 * for the length of the block, so both must count spacing and padding alike.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine
{
namespace
{
float At(const Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
} // namespace

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing)
{
    if (spacing == m_spacing) return;
    m_spacing = spacing;
    LayoutRebuilder::SettingsChanged();
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const
{
    const int main = m_vertical ? 1 : 0;
    const auto children = rectChildren();
    float size = 0.f;
    for (const RectTransform* child : children)
    {
        const float s = At(child->rect().size(), axis);
        // Sizes add up along the main axis, while the largest child decides the other. Widths 50,
        // 30 and 20 in a row with spacing 10 give 100 + 20 = 120 before padding.
        size = axis == main ? size + s : std::max(size, s);
    }
    if (axis == main && children.size() > 1) size += m_spacing * static_cast<float>(children.size() - 1);
    return size + static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
}

void HorizontalOrVerticalLayoutGroup::SetLayout()
{
    const auto children = rectChildren();
    if (children.empty()) return;
    const Vector2 size = rectTransform()->rect().size();
    const RectOffset& pad = padding();
    const float innerWidth = size.x - static_cast<float>(pad.horizontal());
    const float innerHeight = size.y - static_cast<float>(pad.vertical());
    const float alignX = HorizontalFraction(childAlignment());
    const float alignY = VerticalFraction(childAlignment());

    const int main = m_vertical ? 1 : 0;
    // PreferredSize includes the padding, which is taken off again to compare with the inner size.
    const float total =
        PreferredSize(main) - static_cast<float>(main == 0 ? pad.horizontal() : pad.vertical());
    // Along the main axis the children shift together as one block; across it, the loop aligns
    // each child by its own size.
    float along = m_vertical ? static_cast<float>(pad.top) + (innerHeight - total) * alignY
                             : static_cast<float>(pad.left) + (innerWidth - total) * alignX;
    for (RectTransform* child : children)
    {
        const Vector2 childSize = child->rect().size();
        if (m_vertical)
        {
            const float x = static_cast<float>(pad.left) + (innerWidth - childSize.x) * alignX;
            PlaceChild(child, x, along, childSize.x, childSize.y);
            along += childSize.y + m_spacing;
        }
        else
        {
            const float y = static_cast<float>(pad.top) + (innerHeight - childSize.y) * alignY;
            PlaceChild(child, along, y, childSize.x, childSize.y);
            along += childSize.x + m_spacing;
        }
    }
}

} // namespace engine
