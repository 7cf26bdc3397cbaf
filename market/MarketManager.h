#pragma once

#include "market/ProductManager.h"

#include <memory>
#include <string>

namespace VTServer
{
class Product;
} // namespace VTServer

namespace VTMarket::Market
{

class InventoryItemManager;
class LootboxManager;
class MutationHistoryManager;
class ProductManager;

// The store's facade: it owns the store managers, wires them at start and answers the store's
// operations. Balances are the mutation log's unacknowledged sums, never below 0.
class MarketManager
{
public:
    MarketManager();
    ~MarketManager();
    MarketManager(const MarketManager&) = delete;
    MarketManager& operator=(const MarketManager&) = delete;

    // Creates the managers in order, loads and sends the log, and starts the inventory and
    // catalogue requests.
    void Initialise();

    int GetBalanceForCurrency(const std::string& currencyCode) const;
    bool CanAffordProduct(const VTServer::Product& product) const;
    void DoCurrencyTransaction(const std::string& currencyCode, int amount, const std::string& description);
    // Purchase offers are always shown.
    bool ShowIAPS() const { return true; }
    // The first catalogue product of that code; null when none (or before the start).
    ProductManager::ProductPtr GetProductWithCode(const std::string& code) const;
    // Buys the product named by the settings' no-ads client id; without the setting or the
    // product nothing happens and the callback is never called.
    void BuyNoAds(ProductManager::PurchaseCallback callback);

    ProductManager* GetProductManager() const { return m_productManager.get(); }
    InventoryItemManager* GetInventoryItemManager() const { return m_inventoryItemManager.get(); }
    MutationHistoryManager* GetMutationHistoryManager() const { return m_mutationHistoryManager.get(); }
    LootboxManager* GetLootboxManager() const { return m_lootboxManager.get(); }

private:
    std::unique_ptr<ProductManager> m_productManager;
    std::unique_ptr<InventoryItemManager> m_inventoryItemManager;
    std::unique_ptr<MutationHistoryManager> m_mutationHistoryManager;
    std::unique_ptr<LootboxManager> m_lootboxManager;
};

} // namespace VTMarket::Market
