#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace engine
{
struct Bounds;
class GameObject;
class SphereCollider;
} // namespace engine

namespace VTGameCore
{

class ColliderExtension
{
public:
    // The object's position plus a random point of the unit sphere scaled by the radius and the
    // object's local x scale (the collider's own centre is not added).
    static engine::Vector3 RandomPointInSphere(const engine::SphereCollider& sphere);
    static engine::Vector3 RandomPointInBounds(const engine::Bounds& bounds);
};

class CollisionHelper
{
public:
    // True when the target has no collider or overlaps an object of the list that lies strictly
    // closer than `distance`; destroyed entries, the target itself and non-convex meshes are skipped.
    static bool DoesIntersectWithOtherSpawnedObjects(const engine::GameObject* target,
                                                     const std::vector<engine::GameObject*>* objectsToCheck,
                                                     float distance);
};

} // namespace VTGameCore
