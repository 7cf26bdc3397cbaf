#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine
{
class Canvas;
class Transform;
} // namespace engine

namespace VTGameCore
{

// Keeps this UI element over a world object: its local position is the target's position on
// the canvas plus an offset, every frame while following.
class UIFollowWorldSpaceObject : public engine::Behaviour
{
    ENGINE_COMPONENT(UIFollowWorldSpaceObject, "VTGameCore.UIFollowWorldSpaceObject")
public:
    void SetCanvas(engine::Canvas* canvas) { m_canvas = canvas; }
    void SetTarget(engine::Transform* target) { m_followTarget = target; }
    // Places the element over the target; nothing happens without a target or a canvas.
    void SetPosition();

    // Scene values.
    engine::Ref<engine::Transform> m_followTarget;
    engine::Ref<engine::Canvas> m_canvas;
    bool m_follow = true;
    engine::Vector2 m_offset;

protected:
    // Without a canvas, takes the screen stack's.
    void Start() override;
    void Update() override;
};

} // namespace VTGameCore
