#pragma once

#include "engine/math/Color.h"

#include <string>

namespace DEZarudiza
{

class ColorExt
{
public:
    // "#RRGGBBAA", upper-case; each channel clamped to 0..1 and scaled to 0..255 with halves
    // to the even neighbour.
    static std::string ToHtml(const engine::Color& colour);
};

} // namespace DEZarudiza
