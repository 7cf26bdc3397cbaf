#pragma once

#include "engine/math/Rect.h"

namespace engine
{

enum class ScreenOrientation
{
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation,
};

namespace detail
{
struct ScreenState
{
    int width = 1080;
    int height = 1920;
    float dpi = 420.f;
    int refreshRate = 60;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool hasSafeArea = false;
    Rect safeArea;
};
} // namespace detail

// The device screen in pixels. Everything is settable so that tests and the front end can
// play any device; the safe area defaults to the whole screen.
class Screen
{
public:
    static int width() { return s_state.width; }
    static int height() { return s_state.height; }
    static float dpi() { return s_state.dpi; }
    static int refreshRate() { return s_state.refreshRate; }
    static ScreenOrientation orientation() { return s_state.orientation; }
    static Rect safeArea()
    {
        return s_state.hasSafeArea
                   ? s_state.safeArea
                   : Rect(0.f, 0.f, static_cast<float>(s_state.width), static_cast<float>(s_state.height));
    }

    static void SetResolution(int width, int height)
    {
        s_state.width = width;
        s_state.height = height;
    }
    static void SetDpi(float dpi) { s_state.dpi = dpi; }
    static void SetRefreshRate(int hz) { s_state.refreshRate = hz; }
    static void SetOrientation(ScreenOrientation o) { s_state.orientation = o; }
    static void SetSafeArea(const Rect& area)
    {
        s_state.safeArea = area;
        s_state.hasSafeArea = true;
    }
    static void ClearSafeArea() { s_state.hasSafeArea = false; }

    // Engine internals: every engine starts with the default device.
    static void Reset() { s_state = detail::ScreenState{}; }

private:
    static inline detail::ScreenState s_state{};
};

} // namespace engine
