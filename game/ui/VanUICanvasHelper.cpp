/*
 * Subscribes to the van event on waking and switches the canvas between overlay and camera
 * rendering with each one received.
 */
#include "game/ui/VanUICanvasHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/glue/GameplayEvents.h"

namespace Tazzaroll
{

void VanUICanvasHelper::Awake()
{
    m_canvas = gameObject()->GetComponent<engine::Canvas>();
    GameplayEvents::VanUIActive.Add([this](bool active) { ChangeCanvasMode(active); }, this);
}

void VanUICanvasHelper::OnDestroy()
{
    // The handler captures this, so it must be removed before the component is gone.
    GameplayEvents::VanUIActive.RemoveOwner(this);
}

void VanUICanvasHelper::ChangeCanvasMode(bool isVanUIActive)
{
    if (m_canvas)
        m_canvas->SetRenderMode(isVanUIActive ? engine::RenderMode::ScreenSpaceOverlay
                                              : engine::RenderMode::ScreenSpaceCamera);
}

} // namespace Tazzaroll
