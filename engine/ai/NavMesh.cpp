/*
 * Holds one process-wide triangulation, handed out by value, and an event raised by each Update.
 */
#include "engine/ai/NavMesh.h"

#include "engine/core/Engine.h"

#include <utility>

namespace engine
{
namespace
{
NavMeshTriangulation s_triangulation;
// Initialising this constant registers the hook; the comma expression yields true. A reset drops
// the stored surface and the subscribers together.
const bool s_resetRegistered = (Engine::AddResetHook(
                                    []
                                    {
                                        s_triangulation = {};
                                        NavMesh::onPreUpdate.Clear();
                                    }),
                                true);
} // namespace

Event<> NavMesh::onPreUpdate;

NavMeshTriangulation NavMesh::CalculateTriangulation()
{
    return s_triangulation;
}

void NavMesh::SetTriangulation(NavMeshTriangulation triangulation)
{
    s_triangulation = std::move(triangulation);
}

void NavMesh::Update()
{
    onPreUpdate.Raise();
}

} // namespace engine
