#pragma once

#include "core/ui/CoreUI.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>

namespace VTCore
{

// The scene component that gives the core UI its canvas and popup templates.
class CoreUIInterface : public engine::Behaviour, public CoreUI::IDelegate
{
    ENGINE_COMPONENT(CoreUIInterface, "VTCore.CoreUIInterface")
public:
    // Editor values: prefab paths of the templates, and the core canvas.
    std::string m_prefabInfoPopUp;
    std::string m_prefabForceConnectionPopUp;
    std::string m_prefabIDFA;
    std::string m_prefabVantoroIDFA;
    engine::Ref<engine::Canvas> m_canvas;

    std::string GetInfoPopUp() override { return m_prefabInfoPopUp; }
    std::string GetForceConnectionPopUp() override { return m_prefabForceConnectionPopUp; }
    std::string GetIDFAPopUp() override { return m_prefabIDFA; }
    std::string GetVantoroIDFAPopUp() override { return m_prefabVantoroIDFA; }
    engine::Canvas* GetCanvas() override { return m_canvas.Get(); }
    // Stores the canvas, then raises the canvas-changed event.
    void SetCanvas(engine::Canvas* canvas) override;
    // Keeps the canvas's parent object across scene changes.
    void SetCanvasToDontDestroy() override;
};

} // namespace VTCore
