#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace VTGameCore
{

// Shortcuts to the input controller through the facade's core access; false without it.
class VTInput
{
public:
    static bool GetMouseButtonDown(int fingerIndex);
    static bool GetMouseButton(int fingerIndex);
    static bool GetMouseButtonUp(int fingerIndex);
};

// Pointer positions in density units per screen width, for virtual controls.
class ControlUtils
{
public:
    static constexpr float DEFAULT_DPI = 217.f;

    static void Configure();
    // Both axes are divided by the same width-based factor, so pointer distances keep their
    // proportions.
    static engine::Vector3 GetScaledMousePos();

    static float xScreenScaler() { return s_xScreenScaler; }
    static float yScreenScaler() { return s_yScreenScaler; }
    static bool hasConfigured() { return s_hasConfigured; }

private:
    static void EnsureStatics();
    static inline float s_xScreenScaler = 0.f;
    static inline float s_yScreenScaler = 0.f;
    static inline bool s_hasConfigured = false;
};

class InputExtension
{
public:
    // (pointer x / screen width, pointer y / screen width).
    static engine::Vector2 unescaledMousePosition();
};

struct VirtualControlSettings
{
    float outputScale = 1.f;
    float deadZoneMin = 0.05f;
    float deadZoneMax = 0.95f;
    bool useDPI = false;
};

} // namespace VTGameCore
