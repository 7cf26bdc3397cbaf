#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine
{

// A set of the 32 object layers as bits (layer n is 1 << n), and the project's layer
// names. Layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI"
// are built in; the game names the others with SetLayerName. Names return to the built-in
// set with every new engine.
struct LayerMask
{
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const
    {
        return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0;
    }

    static constexpr int kEverything = -1;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or one out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are left out.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names layer 0..31 (an empty name clears it).
    static void SetLayerName(int layer, std::string name);
    static void ResetLayerNames();
};

} // namespace engine
