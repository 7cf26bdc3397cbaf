/*
 * Turns gestures into InputSystem events for either one finger or mouse button 0, as chosen at
 * construction. The last position given is remembered, because a touch release reports where the
 * finger lifts.
 */
#include "engine/input/InputSimulator.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine
{

InputSimulator::InputSimulator(Pointer pointer, int fingerId) : m_pointer(pointer), m_fingerId(fingerId) {}

InputSystem& InputSimulator::System() const
{
    return Engine::Instance().System<InputSystem>();
}

void InputSimulator::Press(Vector2 position)
{
    m_position = position;
    if (m_pointer == Pointer::Touch)
    {
        System().BeginTouch(m_fingerId, position);
        return;
    }
    // The position is queued before the button, so the press is seen at the new place in the same
    // frame.
    System().SetMousePosition(position);
    System().PressMouseButton(0);
}

void InputSimulator::MoveTo(Vector2 position)
{
    m_position = position;
    if (m_pointer == Pointer::Touch)
        System().MoveTouch(m_fingerId, position);
    else
        System().SetMousePosition(position);
}

void InputSimulator::Release()
{
    // Ending at the remembered position adds no movement of its own. The mouse needs no position,
    // since it stays where it was put.
    if (m_pointer == Pointer::Touch)
        System().EndTouch(m_fingerId, m_position);
    else
        System().ReleaseMouseButton(0);
}

void InputSimulator::Tap(Vector2 position)
{
    Press(position);
    Release();
}

void InputSimulator::Drag(Vector2 from, Vector2 to, int frames, float dt)
{
    Engine& engine = Engine::Instance();
    frames = std::max(frames, 1);
    Press(from);
    engine.Tick(dt);
    for (int i = 1; i <= frames; ++i)
    {
        // Steps count from 1 because the press has already shown `from`: 0 to 100 in 4 frames
        // visits 25, 50, 75 and 100.
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        engine.Tick(dt);
    }
    Release();
    engine.Tick(dt);
}

void InputSimulator::Key(KeyCode key)
{
    System().PressKey(key);
    System().ReleaseKey(key);
}

} // namespace engine
