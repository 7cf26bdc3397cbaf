#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine
{

class InputSystem;

// Drives the input the way a player would, for tests: one finger (or the mouse) that
// presses, moves and lets go. Press, MoveTo, Release, Tap and Key only queue events (they
// show from the next frame); Drag runs the frames it needs.
class InputSimulator
{
public:
    enum class Pointer
    {
        Touch,
        Mouse,
    };

    explicit InputSimulator(Pointer pointer = Pointer::Touch, int fingerId = 0);

    void Press(Vector2 position);
    void MoveTo(Vector2 position);
    void Release();
    // Press and release together: down in the next frame, up in the one after.
    void Tap(Vector2 position);
    // Presses at `from` (one frame), moves to `to` in `frames` even steps (a frame each)
    // and releases there (one more frame): frames + 2 frames of `dt` in all.
    void Drag(Vector2 from, Vector2 to, int frames, float dt = 1.f / 60.f);
    // Press and release of a key: down in the next frame, up in the one after.
    void Key(KeyCode key);

    Vector2 position() const { return m_position; }

private:
    InputSystem& System() const;

    Pointer m_pointer;
    int m_fingerId;
    Vector2 m_position;
};

} // namespace engine
