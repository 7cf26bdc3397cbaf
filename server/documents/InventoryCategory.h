/*
 * Names one category of items by a display name and a code. InventoryItem points at its category
 * through item_category_id, an id and not the code kept here.
 */
#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTServer
{

// A category of inventory items.
class InventoryCategory : public ServerObject<InventoryCategory, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "inventory_item_category";

    std::optional<std::string> name;
    std::optional<std::string> code;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("name", &InventoryCategory::name);
        m.Map("code", &InventoryCategory::code);
    }
};

} // namespace VTServer
