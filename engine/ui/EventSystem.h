#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace engine
{

class GameObject;

// Turns the frame's touches (or, without touches, the mouse) into pointer events for the
// UI element under each pointer, keeps the selected object, and answers whether a pointer
// is over the UI. The UISystem runs the current one at every frame start, right after the
// input was swapped in, so handlers have run before any Update of that frame.
//
// Hits are tested against graphics (raycast targets) by their rectangles. Overlay canvases
// lie above camera canvases, a higher sorting order above a lower one, and within one
// order later objects in the hierarchy above earlier ones. Canvas groups that do not block
// raycasts, or are fully transparent, let pointers through.
class EventSystem final : public Behaviour
{
    ENGINE_COMPONENT(EventSystem, "UI.EventSystem")
public:
    static constexpr int kMousePointerId = -1;

    // The first enabled event system; null when there is none.
    static EventSystem* current();
    static void SetCurrent(EventSystem* system);

    GameObject* currentSelectedGameObject() const { return m_selected.Get(); }
    void SetSelectedGameObject(GameObject* selected);
    // Pixels a pointer must move before a press becomes a drag.
    int pixelDragThreshold() const { return m_dragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_dragThreshold = pixels < 0 ? 0 : pixels; }

    // Whether the primary pointer (the first touch, else the mouse) is over a UI element
    // this frame; with an id, that pointer (a finger id, or kMousePointerId).
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;
    // Whether the latest press of the primary pointer (or of the given one) began over a
    // UI element. It holds through the release, so gameplay can ignore a touch that
    // started on the UI when it ends.
    bool PressStartedOverUI() const;
    bool PressStartedOverUI(int pointerId) const;

    // What lies under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    bool IsPointerOverUI(Vector2 screenPoint) const;

    // The tracked state of a pointer; null when it is not down or hovering.
    const PointerEventData* GetPointerData(int pointerId) const;

    // One pass over the frame's input.
    void Process();

    void OnEnable() override;
    void OnDisable() override;

private:
    static int PrimaryPointerId();
    void ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released, bool canceled,
                        bool touch);
    void ProcessPress(PointerEventData& data, GameObject* over);
    void ProcessRelease(PointerEventData& data, GameObject* over, bool canceled);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterAndExit(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* over);

    Ref<GameObject> m_selected;
    int m_dragThreshold = 10;
    // Scratch of RaycastAll, kept between calls so a frame's raycasts allocate nothing.
    struct RaycastHit
    {
        int overlay = 0;
        int sortingOrder = 0;
        std::vector<int> path; // draw order in the hierarchy: root first
        RaycastResult result;
    };
    mutable std::vector<Graphic*> m_raycastTargets;
    mutable std::vector<RaycastHit> m_raycastHits;
    mutable RaycastAncestry m_raycastAncestry;
    std::map<int, PointerEventData> m_pointers;
    std::map<int, std::vector<Ref<GameObject>>> m_hovered;
    std::map<int, bool> m_overThisFrame;
    std::map<int, bool> m_pressOverUI;
    bool m_selecting = false;
};

} // namespace engine
