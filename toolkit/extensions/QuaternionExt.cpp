/*
 * Compares rotations through the dot product of their quaternions.
 */
#include "toolkit/extensions/QuaternionExt.h"

#include <cmath>

namespace DEZarudiza
{

bool QuaternionExt::SameOrientation(const engine::Quaternion& q1, const engine::Quaternion& q2)
{
    // The absolute value is needed because q and -q describe the same rotation.
    return std::fabs(engine::Quaternion::Dot(q1, q2)) > 1.f - 1e-6f;
}

} // namespace DEZarudiza
