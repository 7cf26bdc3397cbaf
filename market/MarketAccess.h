#pragma once

#include "core/facade/Zirodadu.h"
#include "market/ProductManager.h"

#include <functional>
#include <memory>
#include <string>

namespace VTCore
{

// The store. Every operation requires the market manager, installed with it; while it is
// missing they log that and answer neutrally. Products, inventory items, groups, rarities and
// transactions join with the store's own types.
class Zirodadu::MarketAccess
{
public:
    using ProductPtr = VTMarket::Market::ProductManager::ProductPtr;
    using PurchaseCallback = VTMarket::Market::ProductManager::PurchaseCallback;

    explicit MarketAccess(VTMarket::Market::MarketManager* marketManager) : m_marketManager(marketManager) {}

    int GetBalanceForCurrency(const std::string& currencyCode) const;
    void DoCurrencyTransaction(const std::string& currencyCode, int amount, const std::string& description);
    bool ShowIAPS() const;
    // Null when the catalogue has no product of that code.
    VTMarket::Market::ProductManager::ProductPtr GetProductWithCode(const std::string& code) const;
    void BuyNoAds(VTMarket::Market::ProductManager::PurchaseCallback callback);
    bool TryToShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopups);
    bool TryShowGameSubscriptionPopUp();
    bool ShowUserRequestedSubscriptionFullScreenPopUp();
    bool GetSubscriptionsEnabled() const;
    void OpenAppSubscriptions();
    void PurchaseLootbox(const std::string& productCode,
                         std::function<void(const std::string&, bool)> callback);
    std::string GetInventoryCategoryCode(const std::string& categoryID) const;
    // The catalogue product with that client id; none without one.
    ProductPtr GetProductWithClientID(const std::string& clientID) const;
    // Starts the purchase of the product; nothing for none.
    void BuyProduct(const ProductPtr& product, PurchaseCallback callback);

private:
    VTMarket::Market::MarketManager* m_marketManager;
};

} // namespace VTCore
