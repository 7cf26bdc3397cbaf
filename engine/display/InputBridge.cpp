/*
 * Feeds one simulated touch and the Escape key from SDL events into the engine's InputSystem.
 * Handle sorts the events, converts their points with ScreenX and ScreenY, and passes them to
 * Press, Move or Release, which share m_down so that a touch begins once and is moved or ended
 * only while it is down. SetWindowSize has to follow the window's size, since both conversions
 * divide by it.
 */
#include "engine/display/InputBridge.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>

namespace engine::display
{

void InputBridge::SetWindowSize(int width, int height)
{
    // At least 1, so that ScreenX and ScreenY never divide by zero.
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
}

float InputBridge::ScreenX(float windowX) const
{
    return (windowX + 0.5f) * static_cast<float>(Screen::width()) / static_cast<float>(m_width);
}

float InputBridge::ScreenY(float windowY) const
{
    // The half pixel aims at the pixel's centre, and subtracting from the height turns the axis
    // around: with a window 400 high and a screen 800 high, row 0 gives 399.5 * 2 = 799 and row
    // 399 gives 1.
    return (static_cast<float>(m_height) - windowY - 0.5f) * static_cast<float>(Screen::height()) /
           static_cast<float>(m_height);
}

void InputBridge::Press(Engine& engine, float x, float y)
{
    if (m_down) return;
    m_down = true;
    engine.System<InputSystem>().BeginTouch(kTouchId, Vector2(x, y));
}

void InputBridge::Move(Engine& engine, float x, float y)
{
    if (m_down) engine.System<InputSystem>().MoveTouch(kTouchId, Vector2(x, y));
}

void InputBridge::Release(Engine& engine, float x, float y)
{
    if (!m_down) return;
    m_down = false;
    engine.System<InputSystem>().EndTouch(kTouchId, Vector2(x, y));
}

void InputBridge::Handle(const SDL_Event& event, Engine& engine)
{
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
        // Touches also arrive as mouse events; the finger events below handle them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        Press(engine, ScreenX(static_cast<float>(event.button.x)),
              ScreenY(static_cast<float>(event.button.y)));
        break;
    case SDL_MOUSEMOTION:
        // While a finger holds the touch, mouse movement must not drag it away.
        if (event.motion.which == SDL_TOUCH_MOUSEID || m_finger >= 0) break;
        Move(engine, ScreenX(static_cast<float>(event.motion.x)),
             ScreenY(static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
            m_finger >= 0)
            break;
        Release(engine, ScreenX(static_cast<float>(event.button.x)),
                ScreenY(static_cast<float>(event.button.y)));
        break;
    case SDL_FINGERDOWN:
        // A second finger, or one that lands while the mouse button is held, is ignored; m_finger
        // keeps its value, so that finger's motion and lift fail the id test too.
        if (m_down) break;
        m_finger = static_cast<long long>(event.tfinger.fingerId);
        // SDL gives finger positions as fractions of the window, so they are scaled to window
        // points first.
        Press(engine, ScreenX(event.tfinger.x * static_cast<float>(m_width)),
              ScreenY(event.tfinger.y * static_cast<float>(m_height)));
        break;
    case SDL_FINGERMOTION:
        if (static_cast<long long>(event.tfinger.fingerId) != m_finger) break;
        Move(engine, ScreenX(event.tfinger.x * static_cast<float>(m_width)),
             ScreenY(event.tfinger.y * static_cast<float>(m_height)));
        break;
    case SDL_FINGERUP:
        if (static_cast<long long>(event.tfinger.fingerId) != m_finger) break;
        m_finger = -1;
        Release(engine, ScreenX(event.tfinger.x * static_cast<float>(m_width)),
                ScreenY(event.tfinger.y * static_cast<float>(m_height)));
        break;
    case SDL_KEYDOWN:
        // Key repeats are dropped, so that holding Escape counts as one press.
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            engine.System<InputSystem>().PressKey(KeyCode::Escape);
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE) engine.System<InputSystem>().ReleaseKey(KeyCode::Escape);
        break;
    case SDL_QUIT:
        engine.RequestQuit();
        break;
    default:
        break;
    }
}

} // namespace engine::display
