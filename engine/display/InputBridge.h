#pragma once

union SDL_Event;

namespace engine
{
class Engine;
}

namespace engine::display
{

// Turns window events into the engine's input, as a phone would deliver it: the left mouse
// button and the first finger are touch 0 (pressed, moved while held, lifted), so a drag is
// a swipe; Escape is the back key; closing the window quits the application, which runs the
// quit sequence at the end of the frame. Window points (top-left origin, window size) are
// mapped onto engine::Screen pixels (bottom-left origin).
class InputBridge
{
public:
    static constexpr int kTouchId = 0;

    void SetWindowSize(int width, int height);
    void Handle(const SDL_Event& event, Engine& engine);

private:
    float ScreenX(float windowX) const;
    float ScreenY(float windowY) const;
    void Press(Engine& engine, float x, float y);
    void Move(Engine& engine, float x, float y);
    void Release(Engine& engine, float x, float y);

    int m_width = 1, m_height = 1;
    bool m_down = false;
    long long m_finger = -1; // the finger that drives touch 0, while one does
};

} // namespace engine::display
