/*
 * Tells whether two quaternions stand for nearly the same rotation. Inputs should be of unit
 * length, since the limit lies just below 1.
 */
#pragma once

#include "engine/math/Quaternion.h"

namespace DEZarudiza
{

class QuaternionExt
{
public:
    static bool SameOrientation(const engine::Quaternion& q1, const engine::Quaternion& q2);
    static bool DifferentOrientation(const engine::Quaternion& q1, const engine::Quaternion& q2)
    {
        return !SameOrientation(q1, q2);
    }
};

} // namespace DEZarudiza
