#pragma once

#include "engine/display/InputBridge.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine
{
class Engine;
}

namespace engine::display
{

class RenderTarget;

// The game's window (SDL2): shows the frames of the off-screen renderer, turns its events
// into the engine's input, and keeps engine::Screen at its size (dpi from the display,
// the whole window as the safe area).
class Window
{
public:
    struct Options
    {
        // Portrait, as the phone; shrunk to fit a smaller display.
        int width = 720;
        int height = 1280;
        std::string title = "Tazzaroll";
    };

    // Null, with one warning, when there is no display or the window cannot be made.
    static std::unique_ptr<Window> Open(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Delivers the waiting events; a close quits the engine's application.
    void PumpEvents(Engine& engine);
    void Present(const RenderTarget& frame);

private:
    Window() = default;
    void FollowSize();

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    int m_textureWidth = 0, m_textureHeight = 0;
    InputBridge m_input;
};

} // namespace engine::display
