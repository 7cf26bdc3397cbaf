/*
 * Rounds to whole numbers through ClampedRound, and to tenths or hundredths by scaling, rounding
 * and scaling back.
 */
#include "engine/packages/formats/Rounding.h"

#include <cmath>
#include <limits>

namespace engine
{

namespace
{
template <typename Int, typename Real> Int ClampedRound(Real value)
{
    if (std::isnan(value)) return 0;
    const Real rounded = std::nearbyint(value); // the default mode: halves to even
    // The limit may itself round up when converted, as the largest int does in a float, so
    // equality has to clamp too.
    if (rounded >= static_cast<Real>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    if (rounded <= static_cast<Real>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    return static_cast<Int>(rounded);
}
} // namespace

int Rounding::ToInt(float value)
{
    return ClampedRound<int>(value);
}

int Rounding::ToInt(double value)
{
    return ClampedRound<int>(value);
}

int64_t Rounding::ToInt64(double value)
{
    return ClampedRound<int64_t>(value);
}

// The result is the float nearest to the decimal, not the decimal itself; NaN passes through.
float Rounding::ToTenths(float value)
{
    return std::nearbyint(value * 10.f) / 10.f;
}

double Rounding::ToTenths(double value)
{
    return std::nearbyint(value * 10.0) / 10.0;
}

float Rounding::ToHundredths(float value)
{
    return std::nearbyint(value * 100.f) / 100.f;
}

double Rounding::ToHundredths(double value)
{
    return std::nearbyint(value * 100.0) / 100.0;
}

} // namespace engine
