#pragma once

#include <array>
#include <memory>
#include <string>

namespace engine
{
class Sprite;
} // namespace engine

namespace Tazzaroll
{

// One decoration step of the van: the pictures of its three choices, cheap, expensive and
// exclusive.
class UpgradeVanOption
{
public:
    static constexpr const char* TYPE_NAME = "UpgradeVanOption";

    std::string name;
    std::array<std::shared_ptr<const engine::Sprite>, 3> choiceImages;

    // The asset's name followed by its type name, as an asset names itself in text.
    std::string ToString() const { return name + " (" + TYPE_NAME + ")"; }
};

} // namespace Tazzaroll
