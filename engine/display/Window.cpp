#include "engine/display/Window.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/display/RenderTarget.h"
#include "engine/input/Cursor.h"

#include <SDL.h>

#include <algorithm>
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
    std::unique_ptr<Window> window(new Window());
    window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_RESIZABLE);
    if (window->m_window)
    {
        window->m_renderer = SDL_CreateRenderer(window->m_window, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!window->m_renderer)
            window->m_renderer = SDL_CreateRenderer(window->m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window->m_window || !window->m_renderer)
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
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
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
        m_input.Handle(event, engine);
    }
}

void Window::Present(const RenderTarget& frame)
{
    if (!m_texture || m_textureWidth != frame.width() || m_textureHeight != frame.height())
    {
        if (m_texture) SDL_DestroyTexture(m_texture);
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                      frame.width(), frame.height());
        m_textureWidth = frame.width();
        m_textureHeight = frame.height();
        if (!m_texture) return;
    }
    SDL_UpdateTexture(m_texture, nullptr, frame.pixels(), frame.width() * 4);
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
    SDL_ShowCursor(Cursor::visible() ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace engine::display
