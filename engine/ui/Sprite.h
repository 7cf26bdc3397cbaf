#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace engine
{

// A picture the UI shows, known by name. Sprites are registered as typed assets
// (Resources::RegisterAsset<Sprite>(name, ...)) and drawn by the front end.
struct Sprite
{
    std::string name;
    // Size in pixels.
    Vector2 size;
};

} // namespace engine
