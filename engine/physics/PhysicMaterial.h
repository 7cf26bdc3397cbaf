#pragma once

#include <string>

namespace engine
{

// How a collider's surface meets others: friction and bounce, shared by the colliders given it.
struct PhysicMaterial
{
    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.f;
};

} // namespace engine
