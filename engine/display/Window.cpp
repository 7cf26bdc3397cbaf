#include "engine/display/Window.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/display/RenderTarget.h"
#include "engine/input/Cursor.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine::display
{

std::unique_ptr<Window> Window::Open(const Options& options)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        Log::Warning("No display (", SDL_GetError(), "); running headless");
        return nullptr;
    }
    // The stand-in drivers SDL falls back on show nothing to anyone.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver.empty())
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Log::Warning("No display; running headless");
        return nullptr;
    }
    int width = std::max(options.width, 1), height = std::max(options.height, 1);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0)
    {
        // Keep the shape, lose the size, leaving room for the title bar.
        const float fit = std::min({1.0f, 0.92f * static_cast<float>(usable.h) / static_cast<float>(height),
                                    0.92f * static_cast<float>(usable.w) / static_cast<float>(width)});
        width = std::max(1, static_cast<int>(static_cast<float>(width) * fit));
        height = std::max(1, static_cast<int>(static_cast<float>(height) * fit));
    }
    // The window's own surface, sent as it is: no 3-D driver to upload it (on a machine without a
    // graphics card that driver renders on the CPU, at several times the cost of the frame).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<Window> window(new Window());
    window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_RESIZABLE);
    if (!window->m_window || !SDL_GetWindowSurface(window->m_window))
    {
        Log::Warning("The window cannot be made (", SDL_GetError(), "); running headless");
        return nullptr;
    }
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window->m_window), &dpi, nullptr, nullptr) == 0 &&
        dpi > 0)
        Screen::SetDpi(dpi);
    window->FollowSize();
    return window;
}

Window::~Window()
{
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::FollowSize()
{
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    width = std::max(width, 1);
    height = std::max(height, 1);
    m_input.SetWindowSize(width, height);
    if (Screen::width() != width || Screen::height() != height) Screen::SetResolution(width, height);
    Screen::ClearSafeArea();
}

void Window::PumpEvents(Engine& engine)
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowSize();
        // As a phone app is paused when it goes to the background: losing focus saves the profile.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST &&
            engine::Application::isFocused())
            engine.SetApplicationFocus(false);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED &&
            !engine::Application::isFocused())
            engine.SetApplicationFocus(true);
        // Uncovered or resized, the window shows nothing it can be trusted with: all is drawn anew.
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                              event.window.event == SDL_WINDOWEVENT_RESTORED))
            m_shown.clear();
        m_input.Handle(event, engine);
    }
}

namespace
{
// The frame's pixels (red in the lowest byte) as the window's 32-bit pixels with red above
// green above blue.
inline std::uint32_t ToXrgb(std::uint32_t rgba)
{
    return ((rgba & 0xffu) << 16) | (rgba & 0xff00u) | ((rgba >> 16) & 0xffu) | 0xff000000u;
}
} // namespace

int Window::Present(const RenderTarget& frame)
{
    SDL_ShowCursor(Cursor::visible() ? SDL_ENABLE : SDL_DISABLE);
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (!surface || frame.width() <= 0 || frame.height() <= 0) return 0;
    const int width = frame.width(), height = frame.height();
    const std::uint32_t format = surface->format->format;
    if (surface->w != width || surface->h != height ||
        (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888))
    {
        PresentScaled(frame, surface);
        m_shown.clear();
        return height;
    }
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    const bool fresh = m_shown.size() != count || m_shownWidth != width || m_shownHeight != height;
    if (fresh)
    {
        m_shown.assign(count, 0u);
        m_shownWidth = width;
        m_shownHeight = height;
    }
    // Runs of changed rows, each copied and sent to the screen as one band.
    std::vector<SDL_Rect> bands;
    int changed = 0;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y)
    {
        const std::uint32_t* source = frame.pixels() + static_cast<size_t>(y) * width;
        std::uint32_t* kept = m_shown.data() + static_cast<size_t>(y) * width;
        if (!fresh && std::memcmp(source, kept, static_cast<size_t>(width) * 4) == 0) continue;
        std::memcpy(kept, source, static_cast<size_t>(width) * 4);
        auto* target = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                        static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x)
            target[x] = ToXrgb(source[x]);
        ++changed;
        if (!bands.empty() && bands.back().y + bands.back().h == y)
            ++bands.back().h;
        else
            bands.push_back({0, y, width, 1});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!bands.empty()) SDL_UpdateWindowSurfaceRects(m_window, bands.data(), static_cast<int>(bands.size()));
    return changed;
}

void Window::PresentScaled(const RenderTarget& frame, SDL_Surface* surface)
{
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(frame.pixels()), frame.width(),
                                           frame.height(), 32, frame.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!source) return;
    SDL_BlitScaled(source, nullptr, surface, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(m_window);
}

} // namespace engine::display
