/*
 * Describes a group that inventory items can belong to, with its texts, code and image.
 * InventoryItem refers to it through inventory_group_id.
 */
#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTServer
{

// A group of inventory items.
class InventoryGroup : public ServerObject<InventoryGroup, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "inventory_group";

    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> code;
    std::optional<std::string> imageURL;
    // Not on the wire.
    bool consumable = false;

    // Maps every member but consumable, which therefore keeps its false until other code sets it.
    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("name", &InventoryGroup::name);
        m.Map("description", &InventoryGroup::description);
        m.Map("code", &InventoryGroup::code);
        m.Map("image_url", &InventoryGroup::imageURL);
    }
};

} // namespace VTServer
