/*
 * Turns a colour into its hexadecimal text form.
 */
#include "toolkit/extensions/ColorExt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace DEZarudiza
{

std::string ColorExt::ToHtml(const engine::Color& colour)
{
    // Clamping first keeps each channel to two digits; 0.5 gives 127.5, which rounds to 128 and
    // prints as 80.
    auto channel = [](float value)
    { return static_cast<int>(std::nearbyint(std::clamp(value, 0.f, 1.f) * 255.f)); };
    // Room for '#', eight digits and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", channel(colour.r), channel(colour.g),
                  channel(colour.b), channel(colour.a));
    return text;
}

} // namespace DEZarudiza
