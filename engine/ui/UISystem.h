#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"

#include <vector>

namespace engine
{

class EventSystem;
class Graphic;
class RectTransform;
class Behaviour;

// The UI's frame work: right after the input is swapped in, layouts are brought up to
// date and the current event system delivers pointer events; after LateUpdate the layouts
// are rebuilt again, as a canvas update before drawing.
class UISystem final : public EngineSystem
{
public:
    static constexpr int kOrder = InputSystem::kOrder + 1;

    int Order() const override { return kOrder; }
    void OnFrameStart() override;
    void OnLateUpdate() override;

    // The system of the current engine, or null when it has none yet.
    static UISystem* Find();

    void AddGraphic(Graphic* graphic);
    void RemoveGraphic(Graphic* graphic);
    // Live graphics that are active and enabled, in the order they were enabled.
    std::vector<Graphic*> Graphics();
    // The same limited to raycast targets, written into `out` (cleared first) so a caller
    // that asks every frame keeps one buffer.
    void RaycastTargets(std::vector<Graphic*>& out);

    // Layout groups and size fitters, rebuilt each canvas update.
    void AddLayoutController(Behaviour* controller);
    void RemoveLayoutController(Behaviour* controller);
    void RebuildLayouts();

    void AddEventSystem(EventSystem* system);
    void RemoveEventSystem(EventSystem* system);
    // The first enabled event system.
    EventSystem* currentEventSystem();
    void SetCurrentEventSystem(EventSystem* system);

private:
    std::vector<Ref<Graphic>> m_graphics;
    std::vector<Ref<Behaviour>> m_layoutControllers;
    std::vector<Ref<EventSystem>> m_eventSystems;
};

} // namespace engine
