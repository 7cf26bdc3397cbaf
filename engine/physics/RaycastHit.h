/*
 * Holds what a ray query found; a fresh one has no collider and distance zero.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine
{

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit
{
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

} // namespace engine
