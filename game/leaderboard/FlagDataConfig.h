#pragma once

#include <memory>
#include <vector>

namespace engine
{
class Sprite;
} // namespace engine

namespace Tazzaroll
{

// A flat list of flags.
struct FlagDataConfig
{
    std::vector<std::shared_ptr<const engine::Sprite>> allFlags;

    // The flag at the index; none outside the list.
    std::shared_ptr<const engine::Sprite> GetFlag(int index) const
    {
        if (index < 0 || index >= static_cast<int>(allFlags.size())) return nullptr;
        return allFlags[static_cast<std::size_t>(index)];
    }
};

} // namespace Tazzaroll
