/*
 * Reads pointer buttons through the core access and turns pointer positions into values that
 * depend less on the screen. The scale in ControlUtils is computed on first use and then kept in
 * statics, which a reset hook clears.
 */
#include "services/utils/InputUtils.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace VTGameCore
{

bool VTInput::GetMouseButtonDown(int fingerIndex)
{
    auto* core = VTCore::Zirodadu::Core();
    return core && core->GetMouseButtonDown(fingerIndex);
}

bool VTInput::GetMouseButton(int fingerIndex)
{
    auto* core = VTCore::Zirodadu::Core();
    return core && core->GetMouseButton(fingerIndex);
}

bool VTInput::GetMouseButtonUp(int fingerIndex)
{
    auto* core = VTCore::Zirodadu::Core();
    return core && core->GetMouseButtonUp(fingerIndex);
}

void ControlUtils::EnsureStatics()
{
    // The local static makes the hook register once, however often this is called. After a reset
    // the next GetScaledMousePos configures again.
    static const bool registered = (engine::Engine::AddResetHook(
                                        []
                                        {
                                            s_xScreenScaler = s_yScreenScaler = 0.f;
                                            s_hasConfigured = false;
                                        }),
                                    true);
    (void)registered;
}

void ControlUtils::Configure()
{
    EnsureStatics();
    float density = engine::Screen::dpi();
    if (engine::Mathf::Approximately(density, 0.f)) density = DEFAULT_DPI;
    // Screen width divided by density: 1085 pixels at the default 217 give a factor of 5, so a
    // pointer at x 500 is reported as 100. A later change of width or density has no effect until
    // Configure runs again.
    s_xScreenScaler = s_yScreenScaler = static_cast<float>(engine::Screen::width()) / density;
    s_hasConfigured = true;
}

engine::Vector3 ControlUtils::GetScaledMousePos()
{
    EnsureStatics();
    if (!s_hasConfigured) Configure();
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // A zero-width screen has no scale to divide by.
    if (engine::Mathf::Approximately(s_xScreenScaler, 0.f)) return engine::Vector3(0.f, 0.f, pointer.z);
    return engine::Vector3(pointer.x / s_xScreenScaler, pointer.y / s_yScreenScaler, pointer.z);
}

engine::Vector2 InputExtension::unescaledMousePosition()
{
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const float width = static_cast<float>(engine::Screen::width());
    if (width <= 0.f) return engine::Vector2{};
    // Dividing y by the width keeps proportions, so y can exceed 1: on a 1000 by 2000 screen,
    // (500, 1500) gives (0.5, 1.5).
    return engine::Vector2(pointer.x / width, pointer.y / width);
}

} // namespace VTGameCore
