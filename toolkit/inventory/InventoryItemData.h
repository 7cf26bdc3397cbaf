#pragma once

#include <memory>
#include <string>

namespace engine
{
class Sprite;
} // namespace engine

namespace DEZarudiza
{

// One cosmetic item as a project authors it; the inventory reads only the client id.
struct InventoryItemData
{
    std::string clientID;
    std::shared_ptr<engine::Sprite> displayImage;
};

} // namespace DEZarudiza
