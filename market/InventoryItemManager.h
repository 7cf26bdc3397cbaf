/*
 * Declares the store of inventory and catalogue data that answers what the player owns and which
 * items exist. It acts as the delegate of the InventoryServer it owns, whose answers fill the
 * members, and the const getters read those members without starting requests. Documents are held
 * by shared pointer, so one handed to a caller stays valid after a newer answer replaces the
 * catalogue.
 */
#pragma once

#include "server/services/InventoryServer.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace VTServer
{
// Declarations are enough here because the header uses these types only through pointers and
// references; code that looks inside a document includes its own header.
class Inventory;
class InventoryCategory;
class InventoryGroup;
class InventoryItem;
class ItemRarity;
class Player;
class Product;
class ResponseObjectHandler;
} // namespace VTServer

namespace VTMarket::Market
{

class MutationHistoryManager;

// The player's inventory as the backend last reported it plus what the mutation log still holds,
// the catalogue of items, groups, categories and rarities, and the items owned through store
// purchases in this run.
class InventoryItemManager : public VTServer::InventoryServer::IDelegate
{
public:
    using ItemPtr = std::shared_ptr<VTServer::InventoryItem>;

    InventoryItemManager() = default;
    ~InventoryItemManager() override;
    // Copying is ruled out because the server object and the NewPlayer handler hold this object's
    // address.
    InventoryItemManager(const InventoryItemManager&) = delete;
    InventoryItemManager& operator=(const InventoryItemManager&) = delete;

    // Starts the item catalogue and inventory requests.
    void Initialise(MutationHistoryManager* mutationHistoryManager);
    void HandleNewPlayer(const VTServer::Player& player);

    void InventorySuccess(VTServer::ResponseObjectHandler* handler) override;
    void InventoryCacheSuccess(VTServer::ResponseObjectHandler* handler) override;
    // A failed request changes nothing: the last inventory stays in use and no event is sent.
    void FailedInventory() override {}
    void SetInventoryItems(const std::vector<std::shared_ptr<VTServer::InventoryItem>>& items,
                           const std::vector<std::shared_ptr<VTServer::InventoryGroup>>& groups,
                           const std::vector<std::shared_ptr<VTServer::InventoryCategory>>& categories,
                           const std::vector<std::shared_ptr<VTServer::ItemRarity>>& rarities) override;
    // The catalogue likewise keeps its last state, which is nullopt if none has arrived.
    void FailedInventoryItems() override {}

    // The answer becomes the inventory cache (also a lootbox answer). The backend lends the
    // answer for the length of its callback, so its inventory document is taken now.
    void SetInventoryResponse(VTServer::ResponseObjectHandler* handler);
    // Tells that an answer was taken in, not that it held an inventory;
    // GetInventoryObjectFromCache can still be null.
    bool HasInventory() const { return m_hasInventory; }
    std::shared_ptr<VTServer::Inventory> GetInventoryObjectFromCache() const;

    bool GetPlayerOwnsInventoryItem(const VTServer::InventoryItem* item) const;
    std::int32_t GetPlayerInventoryQuantityOfInventoryItem(const VTServer::InventoryItem* item) const;
    std::vector<ItemPtr> GetInventoryItemsByCategory(const std::string& categoryCode) const;
    std::vector<ItemPtr> GetInventoryItemsByRarity(const std::string& rarityCode) const;
    std::string GetCategoryCode(const std::string& categoryID) const;
    ItemPtr GetInventoryItemWithClientID(const std::string& clientID) const;
    ItemPtr GetInventoryItem(const std::string& code) const;
    std::shared_ptr<VTServer::ItemRarity>
    GetInventoryItemRarietyWithClientID(const std::string& clientID) const;
    std::shared_ptr<VTServer::ItemRarity> GetInventoryItemRarietyWithID(const std::string& rarityID) const;
    std::shared_ptr<VTServer::InventoryGroup>
    GetInventoryItemGroupWithGroupID(const std::string& groupID) const;
    // Nullopt means no catalogue has arrived, an empty list that one arrived without items. The
    // reference is to the member, so its contents change with the next SetInventoryItems.
    const std::optional<std::vector<ItemPtr>>& GetInventoryItems() const { return m_inventoryItems; }

    // Logs the product's effects as mutations, whereas the two methods below only mark or unmark
    // codes as owned.
    void PurchaseInventoryItemsAndCurrenciesFromProduct(const VTServer::Product& product);
    void AddProductSideEffectsToPlayerInventory(const VTServer::Product* product);
    void RemoveProductSideEffectsFromPlayerInventory(const VTServer::Product* product);

private:
    // Null until Initialise.
    std::unique_ptr<VTServer::InventoryServer> m_inventoryServer;
    std::optional<std::vector<ItemPtr>> m_inventoryItems;
    // Shares its items with the list above and is replaced together with it, holding one item per
    // code.
    std::map<std::string, ItemPtr, std::less<>> m_inventoryItemsByCode;
    std::map<std::string, std::shared_ptr<VTServer::InventoryGroup>, std::less<>> m_inventoryGroups;
    // Keyed by category code, unlike the groups, which are keyed by id.
    std::map<std::string, std::shared_ptr<VTServer::InventoryCategory>, std::less<>> m_inventoryCategories;
    std::vector<std::shared_ptr<VTServer::ItemRarity>> m_itemRarities;
    bool m_hasInventory = false;
    std::shared_ptr<VTServer::Inventory> m_responseInventory;
    // Item codes without quantities, held only in memory; they count for ownership but not for
    // quantity.
    std::set<std::string, std::less<>> m_clientNonConsumablePurchases;
    // Not owned, and tested for null before each use.
    MutationHistoryManager* m_mutationHistoryManager = nullptr;
};

} // namespace VTMarket::Market
