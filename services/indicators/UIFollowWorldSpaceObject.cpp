/*
 * Converts the target's world position to canvas space and writes it, shifted by the offset, as
 * this element's local position.
 */
#include "services/indicators/UIFollowWorldSpaceObject.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "services/screens/ScreenManager.h"
#include "services/utils/CanvasPositioningExtensions.h"

namespace VTGameCore
{

void UIFollowWorldSpaceObject::SetPosition()
{
    engine::Transform* target = m_followTarget.Get();
    engine::Canvas* canvas = m_canvas.Get();
    if (!target || !canvas) return;
    engine::Vector3 position = CanvasPositioningExtensions::WorldToCanvasPosition(canvas, target->position());
    position.x += m_offset.x;
    position.y += m_offset.y;
    // Drops any depth left by the conversion, so the element stays in its parent's plane.
    position.z = 0.0f;
    transform()->SetLocalPosition(position);
}

void UIFollowWorldSpaceObject::Start()
{
    if (!m_canvas)
        if (VTUserInterface::ScreenManager* screens = VTUserInterface::ScreenManager::Instance())
            m_canvas = screens->GetCanvas();
    // Runs even with m_follow off, so such an element is still placed once.
    SetPosition();
}

void UIFollowWorldSpaceObject::Update()
{
    if (m_follow) SetPosition();
}

} // namespace VTGameCore
