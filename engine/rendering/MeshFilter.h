#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>

namespace engine
{

class Mesh;

// The mesh a MeshRenderer on the same object draws. `mesh` is this filter's own copy of
// the shared mesh, made on first access.
class MeshFilter : public Component
{
    ENGINE_COMPONENT(MeshFilter, "MeshFilter")
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Component(other), m_mesh(other.m_mesh) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh)
    {
        m_mesh = std::move(mesh);
        m_owned = false;
    }
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

    // Counts the filters that joined an object, so that an object found without one can tell that
    // it may have one now.
    static std::uint64_t joined() { return s_joined; }

protected:
    void OnAttached() override { ++s_joined; }

private:
    static inline std::uint64_t s_joined = 0;
    std::shared_ptr<Mesh> m_mesh;
    bool m_owned = false;
};

} // namespace engine
