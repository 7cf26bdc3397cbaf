#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace mathtest
{

// Degrees between two rotations, treating q and -q alike and without the engine's
// snap-to-zero of tiny angles, so tests can demand tighter agreement.
inline double RotationGap(const engine::Quaternion& a, const engine::Quaternion& b)
{
    const double dot = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w;
    const double norms =
        std::sqrt((double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z + double(a.w) * a.w) *
                  (double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z + double(b.w) * b.w));
    return 2.0 * std::acos(std::min(1.0, std::fabs(dot) / norms)) * 180.0 / 3.14159265358979323846;
}

inline ::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                       float tolerance = 1e-4f)
{
    if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

} // namespace mathtest
