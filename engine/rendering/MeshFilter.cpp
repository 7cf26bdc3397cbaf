/*
 * Gives the filter a mesh of its own on demand, an empty one or a renamed copy, and returns that
 * same one until another is set.
 */
#include "engine/rendering/MeshFilter.h"

#include "engine/rendering/Mesh.h"

namespace engine
{

std::shared_ptr<Mesh> MeshFilter::mesh()
{
    if (!m_mesh)
    {
        m_mesh = std::make_shared<Mesh>();
        m_owned = true;
    }
    else if (!m_owned)
    {
        auto copy = std::make_shared<Mesh>(*m_mesh);
        copy->SetName(copy->name() + " Instance");
        m_mesh = std::move(copy);
        m_owned = true;
    }
    return m_mesh;
}

} // namespace engine
