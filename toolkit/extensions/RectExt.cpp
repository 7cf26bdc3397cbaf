/*
 * Builds changed rectangles from values passed in, leaving the caller's rectangle as it was. A
 * result has to be assigned to take effect.
 */
#include "toolkit/extensions/RectExt.h"

#include <algorithm>

namespace DEZarudiza
{

engine::Rect RectExt::Set(engine::Rect, const engine::Vector2& pos, const engine::Vector2& size)
{
    // The incoming rectangle is not read; position and size replace it entirely.
    return {pos.x, pos.y, size.x, size.y};
}

engine::Rect RectExt::SetBetween(engine::Rect, const engine::Vector2& pos, const engine::Vector2& pos2)
{
    // pos2 is the opposite corner, and its order matters: from (5,0) to (2,4) the width is -3.
    return {pos.x, pos.y, pos2.x - pos.x, pos2.y - pos.y};
}

engine::Rect RectExt::SetPosition(engine::Rect rect, const engine::Vector2& pos)
{
    return SetPosition(rect, pos.x, pos.y);
}

engine::Rect RectExt::SetPosition(engine::Rect rect, float x, float y)
{
    rect.x = x;
    rect.y = y;
    return rect;
}

engine::Rect RectExt::SetSize(engine::Rect rect, const engine::Vector2& size)
{
    rect.width = size.x;
    rect.height = size.y;
    return rect;
}

engine::Rect RectExt::ScaleBy(engine::Rect rect, int x, int y)
{
    // The origin moves by x and the width grows by twice that, so the centre stays put: x = 10 and
    // width 20 scaled by 3 become 7 and 26. Negative amounts shrink.
    rect.x -= static_cast<float>(x);
    rect.y -= static_cast<float>(y);
    rect.width += 2.f * static_cast<float>(x);
    rect.height += 2.f * static_cast<float>(y);
    return rect;
}

engine::Rect RectExt::ShiftBy(engine::Rect rect, int x, int y)
{
    rect.x += static_cast<float>(x);
    rect.y += static_cast<float>(y);
    return rect;
}

engine::Rect RectExt::Include(const engine::Rect& rect, const engine::Rect& other)
{
    // The result also covers any gap between the two rectangles.
    return engine::Rect::MinMaxRect(std::min(rect.xMin(), other.xMin()), std::min(rect.yMin(), other.yMin()),
                                    std::max(rect.xMax(), other.xMax()), std::max(rect.yMax(), other.yMax()));
}

} // namespace DEZarudiza
