#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class Canvas;
} // namespace engine

namespace Tazzaroll
{

// Switches its canvas to draw over everything while the van window is up.
class VanUICanvasHelper : public engine::Behaviour
{
    ENGINE_COMPONENT(VanUICanvasHelper, "Tazzaroll.VanUICanvasHelper")
public:
    engine::Ref<engine::Canvas> m_canvas;

    void ChangeCanvasMode(bool isVanUIActive);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Tazzaroll
