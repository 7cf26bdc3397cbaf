/*
 * Holds the skybox and ambient light in one process-wide state, which the static accessors read
 * and write without locking.
 */
#include "engine/rendering/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/rendering/Material.h"

namespace engine
{
namespace
{
struct SettingsState
{
    std::shared_ptr<Material> skybox;
    Color ambient{0.212f, 0.227f, 0.259f, 1.0f};
};

SettingsState& State()
{
    // Built on first use, so it is ready even for callers running during static initialisation.
    static SettingsState state;
    return state;
}

// Registers the reset hook while statics are initialised.
const bool g_resetRegistered = []
{
    Engine::AddResetHook([] { RenderSettings::Reset(); });
    return true;
}();
} // namespace

std::shared_ptr<Material> RenderSettings::skybox()
{
    return State().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material)
{
    State().skybox = std::move(material);
}
Color RenderSettings::ambientLight()
{
    return State().ambient;
}
void RenderSettings::SetAmbientLight(const Color& color)
{
    State().ambient = color;
}
void RenderSettings::Reset()
{
    State() = SettingsState{};
}

} // namespace engine
