/*
 * Holds how many of each item a player has, keyed by item code like the bank's balances are by
 * currency code. InventoryExtensions reads single quantities out of it and treats a missing map as
 * empty.
 */
#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace VTServer
{

// The player's item quantities.
class Inventory : public ServerObject<Inventory, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "base_inventory";

    // Item code -> quantity.
    std::optional<std::map<std::string, std::int32_t, std::less<>>> balances;
    std::optional<std::string> playerID;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("balances", &Inventory::balances);
        m.Map("player_id", &Inventory::playerID);
    }
};

} // namespace VTServer
