#pragma once

#include "engine/math/Vector3.h"

namespace engine
{
class Transform;
} // namespace engine

namespace DEZarudiza
{

// One of a transform's six axes, as the spline followers name the way they turn.
enum class DirectionVector
{
    UP = 0,
    DOWN = 1,
    FORWARD = 2,
    BACKWARD = 3,
    LEFT = 4,
    RIGHT = 5,
};

// The transform's axis in world space.
engine::Vector3 AxisOf(const engine::Transform& t, DirectionVector direction);

} // namespace DEZarudiza
