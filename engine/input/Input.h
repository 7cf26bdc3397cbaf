#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine
{

// What game code asks of the input during a frame. The answers are those of the engine's
// InputSystem for the current frame; without an engine (or before anything was injected)
// there is no input.
class Input
{
public:
    static int touchCount();
    // Throws std::out_of_range for an index outside [0, touchCount()).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // As on phones: the first finger also reports mouse button 0 and the mouse position.
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool enabled);
    // A real mouse was injected (the front end on a desktop).
    static bool mousePresent();

    // Buttons 0 (left), 1 (right) and 2 (middle); other buttons answer false.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vector3 mousePosition();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // A named axis as last injected; 0 for an axis never set.
    static float GetAxis(const std::string& axisName);
    static void ResetInputAxes();
};

} // namespace engine
