/*
 * Keeps one table of 32 layer names for the whole process and translates between names, layer
 * numbers and masks. The table is filled once at static initialisation and again by the engine's
 * reset hook.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <array>

namespace engine
{
namespace
{
std::array<std::string, 32>& Names()
{
    // A function-local static is built on first use, so the initialiser below can fill it during
    // start-up.
    static std::array<std::string, 32> names;
    return names;
}

const bool g_resetRegistered = []
{
    Engine::AddResetHook([] { LayerMask::ResetLayerNames(); });
    LayerMask::ResetLayerNames();
    return true;
}();
} // namespace

void LayerMask::ResetLayerNames()
{
    auto& names = Names();
    names.fill({});
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

int LayerMask::NameToLayer(std::string_view name)
{
    // Unnamed layers hold empty strings, so without this test an empty name would match layer 3.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    int mask = 0;
    // "Default" and "UI" give 1 | 32 = 33; repeated names change nothing.
    for (auto name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name)
{
    if (layer < 0 || layer >= 32)
    {
        Log::Warning("LayerMask: there is no layer ", layer);
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

} // namespace engine
