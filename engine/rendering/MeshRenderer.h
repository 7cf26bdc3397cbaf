#pragma once

#include "engine/rendering/Renderer.h"

namespace engine
{

// Draws the mesh of the MeshFilter on its object, one part per sub-mesh.
class MeshRenderer : public Renderer
{
    ENGINE_COMPONENT(MeshRenderer, "MeshRenderer")
public:
    Bounds bounds() const override;
    bool HasGeometry() const override;
    int partCount() const override;
};

} // namespace engine
