/*
 * Describes one kind of item, not how many a player holds: the quantities are in Inventory, keyed
 * by item code. Category, group and rarity are given as ids, so their details have to be looked up
 * in the separate documents, while the purchase rules are nested in full.
 */
#pragma once

#include "server/documents/PurchaseRule.h"
#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTServer
{

// An item the player can hold.
class InventoryItem : public ServerObject<InventoryItem, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "inventory_item";

    std::optional<std::string> name;
    std::optional<std::string> description;
    bool consumable = false;
    std::optional<std::string> clientID;
    std::optional<std::string> categoryID;
    std::optional<std::string> groupId;
    std::optional<std::string> imageURL;
    // The key into Inventory::balances; clientID is a separate identifier with its own wire key.
    std::optional<std::string> code;
    std::optional<std::vector<PurchaseRule>> purchaseRules;
    std::int32_t maxQuantity = 0;
    std::optional<std::string> itemRarityID;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("name", &InventoryItem::name);
        m.Map("description", &InventoryItem::description);
        m.Map("consumable", &InventoryItem::consumable);
        m.Map("client_id", &InventoryItem::clientID);
        // This key and the next are longer than their member names, so neither can be derived from
        // the other.
        m.Map("item_category_id", &InventoryItem::categoryID);
        m.Map("inventory_group_id", &InventoryItem::groupId);
        m.Map("image_url", &InventoryItem::imageURL);
        m.Map("code", &InventoryItem::code);
        m.Map("purchase_rules", &InventoryItem::purchaseRules);
        m.Map("max_quantity", &InventoryItem::maxQuantity);
        m.Map("item_rarity_id", &InventoryItem::itemRarityID);
    }
};

} // namespace VTServer
