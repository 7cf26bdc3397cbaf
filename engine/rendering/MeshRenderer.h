#pragma once

#include "engine/rendering/Renderer.h"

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

private:
    // The first live MeshFilter of the object. Every recorded frame asks for it several times
    // per renderer, so the one found is kept while it lives: components join an object at
    // the end, so a live filter found first stays first. Absence is not kept.
    const MeshFilter* Filter() const;

    mutable Ref<MeshFilter> m_filter;
};

} // namespace engine
