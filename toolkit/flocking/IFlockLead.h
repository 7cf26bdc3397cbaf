#pragma once

#include "engine/math/Vector3.h"

namespace engine
{
class Transform;
} // namespace engine

namespace DEZarudiza
{

// The leader a flock follows.
class IFlockLead
{
public:
    virtual ~IFlockLead() = default;
    virtual engine::Vector3 GetVelocity() = 0;
    // Its position is the one followed.
    virtual engine::Transform* GetTransform() = 0;
};

} // namespace DEZarudiza
