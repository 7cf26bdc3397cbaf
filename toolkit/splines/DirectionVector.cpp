/*
 * Turns a direction name into a world axis by reading up, forward or right from the transform and
 * negating it for the opposite three.
 */
#include "toolkit/splines/DirectionVector.h"

#include "engine/scene/Transform.h"

namespace DEZarudiza
{

engine::Vector3 AxisOf(const engine::Transform& t, DirectionVector direction)
{
    switch (direction)
    {
    case DirectionVector::UP:
        return t.up();
    case DirectionVector::DOWN:
        return -t.up();
    case DirectionVector::FORWARD:
        return t.forward();
    case DirectionVector::BACKWARD:
        return -t.forward();
    case DirectionVector::LEFT:
        return -t.right();
    case DirectionVector::RIGHT:
        return t.right();
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return engine::Vector3::zero();
}

} // namespace DEZarudiza
