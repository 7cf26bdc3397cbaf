#pragma once

#include "engine/math/Vector2.h"

namespace engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

// One finger on the screen during the current frame; positions are screen pixels with the
// origin at the bottom left.
struct Touch
{
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    // Movement since the previous frame (zero in the frame the touch began).
    Vector2 deltaPosition;
    // 1 for a single tap, 2 for the second of a quick double tap, and so on.
    int tapCount = 1;
};

} // namespace engine
