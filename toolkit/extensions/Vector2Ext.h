#pragma once

#include "engine/math/Vector2.h"

namespace DEZarudiza
{

class Vector2Ext
{
public:
    // Each coordinate cut towards zero to a multiple of its step.
    static engine::Vector2 Snap(const engine::Vector2& v, float snapX, float snapY);
    // Degrees, negative when b lies clockwise of a; 0 for a vector of (nearly) no length.
    static float AngleSigned(const engine::Vector2& a, const engine::Vector2& b);
    static engine::Vector2 LeftNormal(const engine::Vector2& v) { return {-v.y, v.x}; }
    static engine::Vector2 RightNormal(const engine::Vector2& v) { return {v.y, -v.x}; }
    // Counter-clockwise.
    static engine::Vector2 Rotate(const engine::Vector2& v, float degree);
    static engine::Vector2 ToVector3(const engine::Vector2& v) { return v; }
};

} // namespace DEZarudiza
