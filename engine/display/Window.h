#pragma once

#include "engine/display/InputBridge.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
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
// the whole window as the safe area). A frame is copied into the window's own surface, and only
// the rows that differ from the frame shown before: a still screen costs no drawing at all.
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
    // Shows the frame; answers the number of rows that changed on the screen (0: nothing drawn).
    int Present(const RenderTarget& frame);

private:
    Window() = default;
    void FollowSize();

    // Copies whole frames, scaled, when the window's surface differs in size or format.
    void PresentScaled(const RenderTarget& frame, SDL_Surface* surface);

    SDL_Window* m_window = nullptr;
    // The frame last shown, to find what changed; empty after anything that spoils the window.
    std::vector<std::uint32_t> m_shown;
    int m_shownWidth = 0, m_shownHeight = 0;
    InputBridge m_input;
};

} // namespace engine::display
