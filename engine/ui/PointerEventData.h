#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine
{

class GameObject;

// What a hit test at a screen point found, topmost first.
struct RaycastResult
{
    Ref<GameObject> gameObject;
    // The sorting order of the canvas the graphic is drawn in.
    int sortingOrder = 0;
    Vector2 screenPosition;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// One pointer (a finger, or the mouse) as the event system tracks it; handlers receive it
// and may change what follows (clear `eligibleForClick` to cancel the click).
struct PointerEventData
{
    enum class InputButton
    {
        Left,
        Right,
        Middle,
    };

    // The finger id of a touch; EventSystem::kMousePointerId for the mouse.
    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    // The object the pointer is over (entered), the one that took the press, the object
    // hit at the press, and the one being dragged.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

} // namespace engine
