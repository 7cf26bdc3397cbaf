#pragma once

#include "engine/rendering/Renderer.h"

#include <cstdint>

namespace engine
{

class MeshFilter;

// Draws the mesh of the MeshFilter on its object, one part per sub-mesh.
class MeshRenderer : public Renderer
{
    ENGINE_COMPONENT(MeshRenderer, "MeshRenderer")
public:
    MeshRenderer() = default;
    // A copy finds the filter of its own object.
    MeshRenderer(const MeshRenderer& other) : Renderer(other) {}

    Bounds bounds() const override;
    bool HasGeometry() const override;
    int partCount() const override;
    int PartsToDraw(Bounds& bounds) const override;

private:
    // The first live MeshFilter of the object. Every recorded frame asks for it, so the answer
    // (absence too) is kept until a component comes or dies anywhere (the hierarchy revision).
    const MeshFilter* Filter() const;

    mutable const MeshFilter* m_filter = nullptr;
    mutable std::uint64_t m_filterRevision = 0; // none kept
};

} // namespace engine
