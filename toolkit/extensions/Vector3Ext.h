/*
 * Declares helpers for angles, rotation and tolerant comparison of space vectors, none of which
 * changes its arguments.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace DEZarudiza
{

class Vector3Ext
{
public:
    // Degrees about normal from a to b.
    static float AngleSigned(const engine::Vector3& a, const engine::Vector3& b,
                             const engine::Vector3& normal);
    // Rotates the offset from origin and adds origin back, so a point equal to origin stays where
    // it is.
    static engine::Vector3 RotateAround(const engine::Vector3& point, const engine::Vector3& origin,
                                        const engine::Quaternion& rotation);
    // Drops z.
    static engine::Vector2 ToVector2(const engine::Vector3& v) { return {v.x, v.y}; }
    // Squared distance below 1e-6.
    static bool Approximately(const engine::Vector3& a, const engine::Vector3& b);
    // The exact negation of Approximately, so a squared distance of just 1e-6 counts as different.
    static bool NotApproximately(const engine::Vector3& a, const engine::Vector3& b)
    {
        return !Approximately(a, b);
    }
};

} // namespace DEZarudiza
