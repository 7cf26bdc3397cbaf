/*
 * Declares the shop's product manager, which is the delegate of both the backend product service
 * and the store listener, so their answers arrive through its overrides. The backend's answer
 * fills the catalogue, the store's answer then marks and prices what it can sell, and the lookup
 * methods read the result. Initialise must run before products can be fetched or bought from the
 * store.
 */
#pragma once

#include "market/AppStore.h"
#include "server/services/ProductServer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VTServer
{
class Player;
class Product;
class ProductCategory;
class ResponseObjectHandler;
} // namespace VTServer

namespace VTMarket::Market
{

class InventoryItemManager;
class MarketManager;

// The shop's catalogue from the backend, with the platform store's prices merged into the
// store-sold products, and the one entry point for buying a product: for soft currency through
// the mutation log, for real money through the store listener.
class ProductManager : public VTServer::ProductServer::IDelegate, public AppStore::IDelegate
{
public:
    // Soft-currency and store purchases both report SUCCESS. CANNOT_AFFORD comes from the
    // soft-currency path, ERROR from the store path.
    enum class PurchaseResult
    {
        NONE = 0,
        SUCCESS = 1,
        SUCCESS_APP_STORE = 2,
        CANNOT_AFFORD = 3,
        ERROR = 4,
    };
    using ProductPtr = std::shared_ptr<VTServer::Product>;
    using PurchaseCallback = std::function<void(const ProductPtr&, PurchaseResult)>;

    static constexpr const char* PRODUCT_TYPE_SUBSCRIPTION = "subscription";
    static constexpr const char* NO_PRICE = "-";
    static constexpr const char* SOFT_PURCHASE_DESCRIPTION = "purchase_with_soft_currency";

    ProductManager() = default;
    ~ProductManager() override;
    ProductManager(const ProductManager&) = delete;
    ProductManager& operator=(const ProductManager&) = delete;

    // The market answers the soft path's balances and currency transactions.
    void Initialise(InventoryItemManager* inventoryItemManager, MarketManager* marketManager);
    void HandleNewPlayer(const VTServer::Player& player);
    void GetServerProducts(std::int32_t cacheTime);
    // Turns true with the backend's answer, which can be before the store has supplied its prices.
    bool HasProducts() const { return !m_orvexProducts.empty(); }

    void GetProductsCacheSuccess(VTServer::ResponseObjectHandler* handler) override;
    void GetProductsSuccess(VTServer::ResponseObjectHandler* handler) override;
    // A failed fetch leaves the current catalogue and categories in place.
    void GetProductsFail() override {}
    void OnFetchedAppStoreProducts(const platform::iap::ProductCollection& products) override;
    void OnAppStorePurchasedComplete(const platform::iap::Product& product) override;
    void OnAppStorePurchasedFailed(const std::string& reason) override;

    void GetCategories(VTServer::ResponseObjectHandler* handler);
    void TryFetchProducts(VTServer::ResponseObjectHandler* handler);

    ProductPtr GetProductWithClientID(const std::string& clientID) const;
    ProductPtr GetProductWithCode(const std::string& code) const;
    ProductPtr GetStoreVerifiedProduct(const std::string& code) const;
    std::vector<ProductPtr> GetAllShopProducts(bool includeInactive) const;
    std::vector<ProductPtr> GetAllShopProducts(const std::string& categoryCode, bool includeInactive) const;
    // The whole catalogue, in its current order.
    const std::vector<ProductPtr>& GetProducts() const { return m_orvexProducts; }

    void BuyProduct(const ProductPtr& product, PurchaseCallback callback);
    // Expects a non-null product and does not check for a pending purchase; BuyProduct does both
    // first. It answers whichever callback is stored.
    void BuySoftCurrencyProductInternal(const ProductPtr& product);
    void SendIAPCompletedEvents(const std::string& productCode, const std::string& currencyCode, float price);

    // Valid only after Initialise, which creates the store object.
    AppStore& GetAppStore() { return *m_appStore; }

private:
    void CallBack(const ProductPtr& product, PurchaseResult result);

    std::unique_ptr<AppStore> m_appStore;
    PurchaseCallback m_finishedCallback;
    std::unique_ptr<VTServer::ProductServer> m_productServer;
    // Shares its objects with the catalogue and is replaced when the store answers, not when the
    // backend does.
    std::vector<ProductPtr> m_storeVerifiedProducts;
    std::vector<ProductPtr> m_orvexProducts;
    // Keyed by the category's objectID, the value a product's category field refers to.
    std::map<std::string, std::shared_ptr<VTServer::ProductCategory>, std::less<>> m_productCategories;
    // While this is set, BuyProduct turns new purchases away.
    ProductPtr m_purchaseInProgress;
    // Both managers are borrowed: this class does not delete them, and they must stay alive as
    // long as it uses them.
    InventoryItemManager* m_inventoryItemManager = nullptr;
    MarketManager* m_marketManager = nullptr;
};

} // namespace VTMarket::Market
