#pragma once

#include "market/InventoryItemManager.h"
#include "market/InventoryTransaction.h"
#include "market/LootboxManager.h"
#include "market/ProductManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VTServer
{
class InventoryGroup;
class InventoryItem;
class ItemRarity;
class Product;
} // namespace VTServer

namespace VTMarket::Market
{

class MutationHistoryManager;
class SpecialOfferManager;
class SubscriptionManager;

// The store's facade: it owns the store managers, wires them at start and answers the store's
// operations. Balances are the mutation log's unacknowledged sums, never below 0.
class MarketManager
{
public:
    // What only the scene knows: the two pop-up templates (prefab paths, empty when absent) and
    // the client-side switch of the subscription offer.
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        virtual std::string GetSpecialOfferPrefab() = 0;
        virtual std::string GetSubscriptionFullScreenPrefab() = 0;
        virtual bool GetSubscriptionsClientSwitchEnabled() = 0;
    };

    using ItemPtr = InventoryItemManager::ItemPtr;

    MarketManager();
    ~MarketManager();
    MarketManager(const MarketManager&) = delete;
    MarketManager& operator=(const MarketManager&) = delete;

    // Creates the managers in order, loads and sends the log, and starts the inventory and
    // catalogue requests. The delegate may be null (no pop-up templates, subscriptions off).
    void Initialise(IDelegate* del);
    IDelegate* GetDelegate() const { return m_delegate; }

    int GetBalanceForCurrency(const std::string& currencyCode) const;
    bool CanAffordProduct(const VTServer::Product& product) const;
    void DoCurrencyTransaction(const std::string& currencyCode, int amount, const std::string& description);
    // The store keeps no currency documents.
    std::nullptr_t GetCurrencyWithCode(const std::string&) const { return nullptr; }
    // Purchase offers are always shown.
    bool ShowIAPS() const { return true; }
    // Catalogue lookups; null when none (or before the start).
    ProductManager::ProductPtr GetProductWithClientID(const std::string& clientID) const;
    ProductManager::ProductPtr GetProductWithCode(const std::string& code) const;
    std::vector<ProductManager::ProductPtr> GetAllShopProducts(bool includeInactive) const;
    std::vector<ProductManager::ProductPtr> GetAllShopProducts(const std::string& categoryCode,
                                                               bool includeInactive) const;
    // Buys the product named by the settings' no-ads client id; without the setting or the
    // product nothing happens and the callback is never called.
    void BuyNoAds(ProductManager::PurchaseCallback callback);
    void BuyProduct(const ProductManager::ProductPtr& product, ProductManager::PurchaseCallback callback);
    // Opens the first special offer due at the location in its pop-up; false when none opened.
    bool TryToShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopups);
    bool TryShowGameSubscriptionPopUp();
    bool ShowUserRequestedSubscriptionFullScreenPopUp();
    bool GetSubscriptionsEnabled() const;
    // Opens the settings' subscription-management link; nothing without one.
    void OpenAppSubscription();

    void PurchaseLootbox(const std::string& productCode, LootboxManager::PurchaseCallback callback);
    void ConsumeLootboxes(const std::vector<std::string>& productCodes, bool isReward,
                          LootboxManager::ConsumeCallback callback);

    ItemPtr GetInventoryItemWithClientID(const std::string& clientID) const;
    // Null before the item catalogue has arrived or for an unknown code.
    ItemPtr GetInventoryItemWithCode(const std::string& code) const;
    // An inventory mutation of the item's code; nothing without an item or for a count of 0.
    void DoInventoryTransaction(const VTServer::InventoryItem* item, int count);
    bool PlayerOwnsInventoryItem(const VTServer::InventoryItem* item) const;
    std::vector<ItemPtr> GetInventoryItemsByCategory(const std::string& categoryCode) const;
    std::shared_ptr<VTServer::InventoryGroup>
    GetInventoryItemGroupWithGroupID(const std::string& groupID) const;
    std::shared_ptr<VTServer::ItemRarity>
    GetInventoryItemRarietyWithClientID(const std::string& clientID) const;
    std::shared_ptr<VTServer::ItemRarity> GetInventoryItemRarietyWithID(const std::string& rarityID) const;
    std::vector<ItemPtr> GetInventoryItemsByRarity(const std::string& rarityCode) const;
    std::string GetInventoryCategoryCode(const std::string& categoryID) const;
    int GetPlayerInventoryQuantityOfInventoryItem(const VTServer::InventoryItem* item) const;

    ProductManager* GetProductManager() const { return m_productManager.get(); }
    InventoryItemManager* GetInventoryItemManager() const { return m_inventoryItemManager.get(); }
    MutationHistoryManager* GetMutationHistoryManager() const { return m_mutationHistoryManager.get(); }
    LootboxManager* GetLootboxManager() const { return m_lootboxManager.get(); }
    SpecialOfferManager* GetSpecialOfferManager() const { return m_specialOfferManager.get(); }
    SubscriptionManager* GetSubscriptionManager() const { return m_subscriptionManager.get(); }

private:
    std::unique_ptr<ProductManager> m_productManager;
    std::unique_ptr<InventoryItemManager> m_inventoryItemManager;
    std::unique_ptr<MutationHistoryManager> m_mutationHistoryManager;
    std::unique_ptr<SpecialOfferManager> m_specialOfferManager;
    std::unique_ptr<SubscriptionManager> m_subscriptionManager;
    std::unique_ptr<LootboxManager> m_lootboxManager;
    IDelegate* m_delegate = nullptr;
};

} // namespace VTMarket::Market
