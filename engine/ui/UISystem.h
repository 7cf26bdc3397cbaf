#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine
{

class EventSystem;
class Graphic;
class RectTransform;
class Behaviour;
class Text;
class Transform;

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

    // Layout groups and size fitters, rebuilt by each canvas update unless settled: nothing their
    // layout is made of has changed since they were last rebuilt.
    void AddLayoutController(Behaviour* controller);
    void RemoveLayoutController(Behaviour* controller);
    void RebuildLayouts();

    void AddEventSystem(EventSystem* system);
    void RemoveEventSystem(EventSystem* system);
    // The first enabled event system.
    EventSystem* currentEventSystem();
    void SetCurrentEventSystem(EventSystem* system);

private:
    // What the hierarchy and activity decide of an element's layout: each of its own layout
    // components (groups, size fitters, layout elements, texts) in order and whether it takes
    // part, and the children its groups place (every group places the same), in order.
    struct Shape
    {
        std::vector<std::pair<const Behaviour*, bool>> parts;
        std::vector<const RectTransform*> placed;
        bool operator==(const Shape&) const = default;
    };
    // An element whose size fitters and layout groups the canvas update rebuilds, with what its
    // last rebuild read and left. Rebuilding it again while all of these stand would change
    // nothing: the revisions of rectangles and of layout settings, its shape, its rectangle and
    // its parent's size, its children in their order, its text, and every rectangle its groups
    // placed (with those below them, in walking order) still at the anchored position the rebuild
    // gave it and where it wrote its Transform. No rectangle came or went while the rectangle
    // revision stands, so the pointers to them stay good; the text is the first in the shape.
    struct LaidOutElement
    {
        struct Placed
        {
            const RectTransform* rect;
            Vector2 anchoredPosition;
        };
        RectTransform* rect = nullptr;
        int depth = 0;
        bool kept = false;
        std::uint64_t rects = 0;
        std::uint64_t settings = 0;
        // The shape, the rectangles and what hangs below are looked at again only when one of
        // these moved on.
        std::uint64_t hierarchy = 0;
        std::uint64_t activity = 0;
        std::uint64_t parents = 0;
        Shape shape;
        Rect area;
        Vector2 parentSize;
        std::vector<Transform*> children;
        const Text* text = nullptr;
        std::uint64_t textRevision = 0;
        std::vector<Placed> placed;
    };
    // Brings the elements up to date with the controllers, the hierarchy and activity; an element
    // still there keeps what its last rebuild left.
    void FindLaidOutElements();
    static void ShapeOf(const RectTransform* element, Shape& out);
    bool Settled(LaidOutElement& element);
    static void Keep(LaidOutElement& element);

    // Drops holes and destroyed graphics from m_graphics, keeping the order of the rest.
    void CompactGraphics();

    // In the order of enabling; a disabled graphic leaves a hole (null) until the next compaction,
    // so those after it keep their places.
    std::vector<Ref<Graphic>> m_graphics;
    size_t m_graphicHoles = 0;
    std::uint64_t m_graphicsRevision = 1; // goes up when a graphic is listed or leaves
    // The raycast targets for the revisions they were picked at.
    struct TargetsKey
    {
        std::uint64_t graphics = 0, targets = 0, activity = 0, hierarchy = 0;
        bool operator==(const TargetsKey&) const = default;
    };
    std::vector<Graphic*> m_targets;
    TargetsKey m_targetsKey;
    std::vector<Ref<Behaviour>> m_layoutControllers;
    std::uint64_t m_controllersRevision = 1;
    // The elements, inner ones first, for the revisions below.
    std::vector<LaidOutElement> m_laidOut;
    std::uint64_t m_laidOutControllers = 0;
    std::uint64_t m_laidOutHierarchy = 0;
    std::uint64_t m_laidOutActivity = 0;
    Shape m_shape; // scratch for Settled
    std::vector<Ref<EventSystem>> m_eventSystems;
};

} // namespace engine
