#pragma once

#include "core/facade/Zirodadu.h"
#include "market/LootboxManager.h"
#include "market/MarketManager.h"
#include "market/ProductManager.h"

#include <memory>
#include <string>
#include <vector>

namespace VTCore
{

// The store: every operation forwards one to one to the market manager installed with it. The
// facade installs this object only with the manager; should it be missing anyway, the operation
// logs that and answers neutrally.
class Zirodadu::MarketAccess
{
public:
    using ProductPtr = VTMarket::Market::ProductManager::ProductPtr;
    using PurchaseCallback = VTMarket::Market::ProductManager::PurchaseCallback;
    using ItemPtr = VTMarket::Market::MarketManager::ItemPtr;

    explicit MarketAccess(VTMarket::Market::MarketManager* marketManager) : m_marketManager(marketManager) {}

    int GetBalanceForCurrency(const std::string& currencyCode) const;
    bool CanAffordProduct(const VTServer::Product& product) const;
    void DoCurrencyTransaction(const std::string& currencyCode, int amount, const std::string& description);
    bool ShowIAPS() const;
    // Null when the catalogue has no product of that client id or code.
    ProductPtr GetProductWithClientID(const std::string& clientID) const;
    ProductPtr GetProductWithCode(const std::string& code) const;
    void BuyNoAds(PurchaseCallback callback);
    // Starts the purchase of the product; nothing for none.
    void BuyProduct(const ProductPtr& product, PurchaseCallback callback);
    bool TryToShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopups);
    bool TryShowGameSubscriptionPopUp();
    bool ShowUserRequestedSubscriptionFullScreenPopUp();
    bool GetSubscriptionsEnabled() const;
    void OpenAppSubscriptions();
    std::vector<ProductPtr> GetAllShopProducts(bool includeInactive) const;
    std::vector<ProductPtr> GetAllShopProducts(const std::string& categoryCode, bool includeInactive) const;
    void PurchaseLootbox(const std::string& productCode,
                         VTMarket::Market::LootboxManager::PurchaseCallback callback);
    void ConsumeLootboxes(const std::vector<std::string>& productCodes, bool isReward,
                          VTMarket::Market::LootboxManager::ConsumeCallback callback);
    ItemPtr GetInventoryItemWithClientID(const std::string& clientID) const;
    ItemPtr GetInventoryItemWithCode(const std::string& code) const;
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

private:
    VTMarket::Market::MarketManager* m_marketManager;
};

} // namespace VTCore
