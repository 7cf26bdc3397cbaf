#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine
{

// The baked walkable surface as triangles, three indices each, with an area number per triangle.
struct NavMeshTriangulation
{
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::vector<int> areas;
};

// The navigation system: its current triangulation, and a notification before each of its
// updates. A bake (or a test) sets the triangulation; the system's step raises the notification.
class NavMesh
{
public:
    static NavMeshTriangulation CalculateTriangulation();
    static void SetTriangulation(NavMeshTriangulation triangulation);
    static Event<> onPreUpdate;
    // One step of the navigation system: the notification comes first.
    static void Update();
};

} // namespace engine
