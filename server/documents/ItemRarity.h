/*
 * Describes one rarity class with its texts, a weight and a payback. InventoryItem refers to it
 * through item_rarity_id.
 */
#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTServer
{

// A rarity class of inventory items.
class ItemRarity : public ServerObject<ItemRarity, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "item_rarity";

    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> code;
    // Weight can hold fractions, whereas payback is a whole number; both start at 0, which looks
    // the same as a sent 0.
    float weight = 0.0f;
    std::int32_t payback = 0;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("name", &ItemRarity::name);
        m.Map("description", &ItemRarity::description);
        m.Map("code", &ItemRarity::code);
        m.Map("weight", &ItemRarity::weight);
        m.Map("payback", &ItemRarity::payback);
    }
};

} // namespace VTServer
