#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace DEZarudiza
{

// Each operation answers the changed copy.
class RectExt
{
public:
    static engine::Rect Set(engine::Rect rect, const engine::Vector2& pos, const engine::Vector2& size);
    static engine::Rect SetBetween(engine::Rect rect, const engine::Vector2& pos,
                                   const engine::Vector2& pos2);
    static engine::Rect SetPosition(engine::Rect rect, const engine::Vector2& pos);
    static engine::Rect SetPosition(engine::Rect rect, float x, float y);
    static engine::Vector2 GetSize(const engine::Rect& rect) { return {rect.width, rect.height}; }
    static engine::Rect SetSize(engine::Rect rect, const engine::Vector2& size);
    // Grown by x on the left and the right and by y at the bottom and the top.
    static engine::Rect ScaleBy(engine::Rect rect, int x, int y);
    static engine::Rect ScaleBy(engine::Rect rect, int pixel) { return ScaleBy(rect, pixel, pixel); }
    static engine::Rect ShiftBy(engine::Rect rect, int x, int y);
    // The smallest rectangle holding both.
    static engine::Rect Include(const engine::Rect& rect, const engine::Rect& other);
};

} // namespace DEZarudiza
