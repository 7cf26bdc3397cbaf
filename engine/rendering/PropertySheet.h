/*
 * Stores shader values in one map per value type, keyed by integer id. The maps are independent,
 * so one id may be present in several of them, and Has and empty look through them all.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <map>
#include <memory>

namespace engine
{
class Texture2D;
}

namespace engine::detail
{

// Named shader values by property id, as materials and property blocks hold them.
struct PropertySheet
{
    std::map<int, float> floats;
    std::map<int, Color> colors;
    std::map<int, Vector4> vectors;
    std::map<int, std::shared_ptr<Texture2D>> textures;
    std::map<int, Vector2> textureOffsets;
    std::map<int, Vector2> textureScales;

    bool empty() const
    {
        return floats.empty() && colors.empty() && vectors.empty() && textures.empty() &&
               textureOffsets.empty() && textureScales.empty();
    }
    // Counts a texture entry even when its pointer is null.
    bool Has(int id) const
    {
        return floats.count(id) || colors.count(id) || vectors.count(id) || textures.count(id) ||
               textureOffsets.count(id) || textureScales.count(id);
    }
    void Clear() { *this = PropertySheet{}; }

    // Returns a copy and never inserts. The fallback serves only a missing id, so a stored null
    // texture comes back as null.
    template <typename T> static T Get(const std::map<int, T>& map, int id, const T& fallback)
    {
        auto it = map.find(id);
        return it == map.end() ? fallback : it->second;
    }
};

} // namespace engine::detail
