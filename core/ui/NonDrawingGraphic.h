#pragma once

#include "engine/ui/Graphic.h"

namespace VTCore
{

// An invisible graphic that only catches touches: it never asks to be redrawn and has
// nothing to draw.
class NonDrawingGraphic : public engine::Graphic
{
    ENGINE_COMPONENT(NonDrawingGraphic, "VTCore.NonDrawingGraphic")
public:
    void SetVerticesDirty() override {}
    void SetMaterialDirty() override {}

    void Awake() override
    {
        engine::Graphic::Awake();
        ClearDirty();
    }
};

} // namespace VTCore
