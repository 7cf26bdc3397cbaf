#pragma once

#include <cstdint>

namespace engine
{

// Rounding to the nearest value, an exact half going to the even neighbour (2.5 to 2, 3.5 to
// 4); the decimal forms round the value scaled by 10 or 100, so 0.35 gives 0.4. Whole-number
// results outside the type's range are clamped to it; NaN gives 0.
class Rounding
{
public:
    static int ToInt(float value);
    static int ToInt(double value);
    static int64_t ToInt64(double value);
    static float ToTenths(float value);
    static double ToTenths(double value);
    static float ToHundredths(float value);
    static double ToHundredths(double value);
};

} // namespace engine
