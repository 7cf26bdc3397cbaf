#pragma once

#include "engine/math/Vector3.h"

namespace DEZarudiza
{

// Moves a follower at the velocity its flock agent works out each frame.
class IFlockableAgent
{
public:
    virtual ~IFlockableAgent() = default;
    virtual void SetVelocity(engine::Vector3 velocity) = 0;
    virtual engine::Vector3 GetCurrentVelocity() = 0;
};

} // namespace DEZarudiza
