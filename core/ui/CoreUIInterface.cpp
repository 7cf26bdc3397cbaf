/*
 * Holds the core canvas for the delegate interface, announces a replacement and carries the canvas
 * across scene loads through its parent object.
 */
#include "core/ui/CoreUIInterface.h"

#include "core/events/CoreEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace VTCore
{

void CoreUIInterface::SetCanvas(engine::Canvas* canvas)
{
    // Stored before the event goes out, so a listener that asks for the canvas already gets the
    // new one.
    m_canvas = canvas;
    Events::CoreEvents::SendOnCanvasChangedEvent();
}

void CoreUIInterface::SetCanvasToDontDestroy()
{
    engine::Canvas* canvas = m_canvas.Get();
    engine::Transform* parent = canvas ? canvas->transform()->parent() : nullptr;
    if (!parent)
    {
        engine::Log::Warning("CoreUIInterface: the core canvas has no parent object to keep across scenes");
        return;
    }
    engine::DontDestroyOnLoad(parent->gameObject());
}

} // namespace VTCore
