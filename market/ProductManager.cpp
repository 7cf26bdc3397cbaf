/*
 * Loads the product catalogue from the backend, has the platform store price the products it
 * sells, and carries out purchases. A backend answer rebuilds the categories and the catalogue,
 * then passes the store-sold codes to the AppStore, whose answer fills in prices and decides what
 * can be bought for real money. Soft-currency purchases are settled within the call, while a store
 * purchase stays pending until the store reports back. Both share one pending product and one
 * callback, so purchases run one at a time. Initialise must come first, since it creates both
 * services.
 */
#include "market/ProductManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/attribution/AttributionAccess.h"
#include "analytics/crashreport/CrashReportManager.h"
#include "analytics/schemas/StoreSchemas.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Log.h"
#include "market/InventoryItemManager.h"
#include "market/MarketEvents.h"
#include "market/MarketManager.h"
#include "market/SpecialOfferManager.h"
#include "server/ServerEvents.h"
#include "server/documents/Product.h"
#include "server/documents/ProductCategory.h"
#include "server/documents/ProductSpecialOffer.h"
#include "server/response/ResponseObjectHandler.h"

#include <algorithm>
#include <set>

namespace VTMarket::Market
{

using VTAnalytics::Analytics::CurrencyTransactionSchema;

namespace
{
constexpr const char* PURCHASE_INITIATED = "Purchase initiated for product ";
constexpr double PLACEHOLDER_PRICE = 0.01;

VTCore::Zirodadu::AnalyticsAccess* Analytics()
{
    return VTCore::Zirodadu::Analytics();
}
} // namespace

ProductManager::~ProductManager()
{
    // The handler added in Initialise captures this object's pointer, so it must leave the event
    // before the object is gone.
    VTServer::ServerEvents::NewPlayer.RemoveOwner(this);
}

void ProductManager::Initialise(InventoryItemManager* inventoryItemManager, MarketManager* marketManager)
{
    m_inventoryItemManager = inventoryItemManager;
    m_marketManager = marketManager;
    m_productServer = std::make_unique<VTServer::ProductServer>(this);
    // The store exists before the first request goes out, because TryFetchProducts skips the price
    // query when m_appStore is null.
    m_appStore = std::make_unique<AppStore>();
    m_appStore->Initialise(this);
    m_productServer->GetProducts(0);
    VTServer::ServerEvents::NewPlayer.Add([this](const VTServer::Player& player) { HandleNewPlayer(player); },
                                          this);
}

void ProductManager::HandleNewPlayer(const VTServer::Player&)
{
    GetServerProducts(0);
}

void ProductManager::GetServerProducts(std::int32_t cacheTime)
{
    if (m_productServer) m_productServer->GetProducts(cacheTime);
}

void ProductManager::GetProductsCacheSuccess(VTServer::ResponseObjectHandler* handler)
{
    GetCategories(handler);
    TryFetchProducts(handler);
}

void ProductManager::GetProductsSuccess(VTServer::ResponseObjectHandler* handler)
{
    GetCategories(handler);
    TryFetchProducts(handler);
}

void ProductManager::GetCategories(VTServer::ResponseObjectHandler* handler)
{
    // Cleared ahead of the null test, so an answer without a handler leaves no categories rather
    // than stale ones.
    m_productCategories.clear();
    if (!handler) return;
    for (const auto& category : handler->GetHelperObjects<VTServer::ProductCategory>())
    {
        const std::string id = category->objectID.value_or("");
        if (!m_productCategories.emplace(id, category).second)
            engine::Log::Warning("ProductManager: a second product category of id ", id, " is ignored");
    }
}

void ProductManager::TryFetchProducts(VTServer::ResponseObjectHandler* handler)
{
    m_orvexProducts.clear();
    if (!handler) return;
    if (SpecialOfferManager* offers = m_marketManager ? m_marketManager->GetSpecialOfferManager() : nullptr)
        offers->SetSpecialOffers(handler->GetHelperObjects<VTServer::ProductSpecialOffer>());
    std::vector<std::string> nonConsumables;
    std::vector<std::string> consumables;
    std::vector<std::string> subscriptions;
    std::set<std::string, std::less<>> codes;
    for (int i = 0; i < handler->GetNumHits(); ++i)
    {
        const ProductPtr product = handler->GetHitFromIndex<VTServer::Product>(i);
        if (!product) continue;
        // Products without a code all read as the empty string, so only the first of them is kept.
        const std::string code = product->code.value_or("");
        // Lookups by code find the first; a second product of the code could never be reached.
        if (!codes.insert(code).second)
        {
            engine::Log::Warning("ProductManager: a second product of code ", code, " is ignored");
            continue;
        }
        engine::Log::Debug("ProductManager: product ", code);
        engine::Log::Debug("ProductManager: product type ", product->productType.value_or(""));
        engine::Log::Debug("ProductManager: sold by the store ", product->requiresStoreReceipt);
        if (product->requiresStoreReceipt)
        {
            if (product->productType == PRODUCT_TYPE_SUBSCRIPTION)
                subscriptions.push_back(code);
            else if (product->consumable)
                consumables.push_back(code);
            else
                nonConsumables.push_back(code);
            // An empty price text or the placeholder amount shows as a dash until the store
            // reports a price: 0.01 becomes "-", and OnFetchedAppStoreProducts overwrites it if
            // the store offers the product.
            if (product->localizedPrice.value_or("").empty() || product->price == PLACEHOLDER_PRICE)
                product->localizedPrice = NO_PRICE;
        }
        m_orvexProducts.push_back(product);
    }
    // Comes last because the store's answer is matched against the finished m_orvexProducts.
    if (m_appStore) m_appStore->FetchProducts(nonConsumables, consumables, subscriptions);
}

// Merges the store's prices into the shared product objects, so other holders of them see the
// change too. Each match also moves to the end of the catalogue: with A, B, C and a store answer
// of B, A, the order becomes A, C, B and then C, B, A.
void ProductManager::OnFetchedAppStoreProducts(const platform::iap::ProductCollection& products)
{
    // Rebuilt from nothing, so BuyProduct stops sending the store a product that it no longer
    // offers.
    m_storeVerifiedProducts.clear();
    for (const platform::iap::Product& storeProduct : products.all())
    {
        if (!storeProduct.availableToPurchase) continue;
        const auto found = std::find_if(m_orvexProducts.begin(), m_orvexProducts.end(),
                                        [&](const ProductPtr& p) { return p->code == storeProduct.id; });
        if (found == m_orvexProducts.end()) continue;
        ProductPtr product = *found;
        product->localizedPrice = storeProduct.metadata.localizedPriceString;
        product->currencyCode = storeProduct.metadata.isoCurrencyCode;
        product->price = storeProduct.metadata.localizedPrice;
        m_storeVerifiedProducts.push_back(product);
        m_orvexProducts.erase(found);
        m_orvexProducts.push_back(product);
    }
    Events::MarketEvents::SendProductsFetchedEvent();
}

ProductManager::ProductPtr ProductManager::GetProductWithClientID(const std::string& clientID) const
{
    // Loading does not filter duplicate client ids, so the first match in the current order wins,
    // and that order shifts when the store answers.
    for (const ProductPtr& product : m_orvexProducts)
        if (product->clientID == clientID) return product;
    return nullptr;
}

ProductManager::ProductPtr ProductManager::GetProductWithCode(const std::string& code) const
{
    for (const ProductPtr& product : m_orvexProducts)
        if (product->code == code) return product;
    return nullptr;
}

ProductManager::ProductPtr ProductManager::GetStoreVerifiedProduct(const std::string& code) const
{
    for (const ProductPtr& product : m_storeVerifiedProducts)
        if (product->code == code) return product;
    return nullptr;
}

std::vector<ProductManager::ProductPtr> ProductManager::GetAllShopProducts(bool includeInactive) const
{
    std::vector<ProductPtr> shop;
    for (const ProductPtr& product : m_orvexProducts)
        if (product->showInShop && (includeInactive || product->active)) shop.push_back(product);
    // The stable sort keeps catalogue order among equals: A, B, C with orders 2, 1, 1 come out as
    // B, C, A.
    std::stable_sort(shop.begin(), shop.end(),
                     [](const ProductPtr& a, const ProductPtr& b) { return a->order < b->order; });
    return shop;
}

std::vector<ProductManager::ProductPtr> ProductManager::GetAllShopProducts(const std::string& categoryCode,
                                                                           bool includeInactive) const
{
    std::vector<ProductPtr> shop;
    for (const ProductPtr& product : m_orvexProducts)
    {
        if (!product->showInShop) continue;
        // A product holds its category's id, while the caller passes a category code, hence the
        // lookup before the codes are compared.
        const auto category = m_productCategories.find(product->category.value_or(""));
        // An unset category is looked up as the empty string, which could hit a category stored
        // without an id, so it is ruled out separately.
        if (!product->category || category == m_productCategories.end() ||
            category->second->code != categoryCode)
            continue;
        if (includeInactive || product->active) shop.push_back(product);
    }
    std::stable_sort(shop.begin(), shop.end(),
                     [](const ProductPtr& a, const ProductPtr& b) { return a->order < b->order; });
    return shop;
}

void ProductManager::CallBack(const ProductPtr& product, PurchaseResult result)
{
    // Taken out of the member before it runs, so the callback may call BuyProduct and store a new
    // one without losing it here. The explicit reset is needed because a moved-from std::function
    // has an unspecified state.
    PurchaseCallback callback = std::move(m_finishedCallback);
    m_finishedCallback = nullptr;
    if (callback) callback(product, result);
}

// The callback runs before this returns for soft currency and for products the store cannot sell;
// otherwise it waits for the store's report. A null product, or a call while another purchase is
// pending, returns without calling it.
void ProductManager::BuyProduct(const ProductPtr& product, PurchaseCallback callback)
{
    if (!product) return;
    VTCore::CrashReport::CrashReportManager::LogMessage(PURCHASE_INITIATED + product->code.value_or(""));
    if (m_purchaseInProgress) return;
    // Stored only after the guard above, or it would overwrite the callback of the purchase still
    // pending.
    m_finishedCallback = std::move(callback);
    if (!product->requiresStoreReceipt)
    {
        BuySoftCurrencyProductInternal(product);
        return;
    }
    if (GetStoreVerifiedProduct(product->code.value_or("")) && m_appStore)
    {
        // Set before calling the store, because OnAppStorePurchasedFailed ignores a report when
        // nothing is pending.
        m_purchaseInProgress = product;
        m_appStore->BuyProductID(product->code.value_or(""));
        return;
    }
    // The store cannot sell it (not initialised, or the product unknown or unavailable there) and
    // would never answer: the caller hears at once that nothing was bought.
    CallBack(product, PurchaseResult::ERROR);
}

void ProductManager::BuySoftCurrencyProductInternal(const ProductPtr& product)
{
    // A missing market manager counts as not affordable, so the code past this check can use
    // m_marketManager without testing it.
    const bool affordable = m_marketManager && m_marketManager->CanAffordProduct(*product);
    // Holds the pending slot during the booking, so a listener that calls BuyProduct meanwhile is
    // turned away.
    m_purchaseInProgress = product;
    if (!affordable)
    {
        // Emptied before the callback, here and on success, so that the callback can start another
        // purchase.
        m_purchaseInProgress = nullptr;
        CallBack(product, PurchaseResult::CANNOT_AFFORD);
        return;
    }
    if (m_inventoryItemManager)
        m_inventoryItemManager->PurchaseInventoryItemsAndCurrenciesFromProduct(*product);
    const std::string name = product->name.value_or("");
    // Each cost is booked with its sign turned: costs of 50 and 20 become transactions of -50 and
    // -20.
    for (const VTServer::Product::Cost& cost : *product->costs)
        m_marketManager->DoCurrencyTransaction(cost.relatedCode.value_or(""), -cost.value, name);
    // The event carries the first cost alone, -50 in that example, with its currency's balance
    // read after the debits. A product without costs reports 0 for both.
    const VTServer::Product::Cost* first = product->costs->empty() ? nullptr : &product->costs->front();
    if (VTCore::Zirodadu::AnalyticsAccess* analytics = Analytics())
        analytics->AddEvent(CurrencyTransactionSchema(
            CurrencyTransactionSchema::CurrencyType::SOFT, product->currencyCode.value_or(""),
            first ? -first->value : 0,
            first ? m_marketManager->GetBalanceForCurrency(first->relatedCode.value_or("")) : 0,
            SOFT_PURCHASE_DESCRIPTION));
    m_purchaseInProgress = nullptr;
    CallBack(product, PurchaseResult::SUCCESS);
}

// Looks the product up by the store's id, not by the pending purchase, so a completion that nobody
// here is waiting for still grants its goods; CallBack then finds no callback and does nothing.
void ProductManager::OnAppStorePurchasedComplete(const platform::iap::Product& storeProduct)
{
    const ProductPtr product = GetProductWithCode(storeProduct.id);
    if (!product) return;
    if (m_inventoryItemManager) m_inventoryItemManager->AddProductSideEffectsToPlayerInventory(product.get());
    const ProductPtr taken = std::move(m_purchaseInProgress);
    m_purchaseInProgress = nullptr;
    CallBack(taken, PurchaseResult::SUCCESS);
    Events::MarketEvents::SendProductPurchasedEvent();
    Events::MarketEvents::SendProductPurchasedWithProduct(*product);
    SendIAPCompletedEvents(product->code.value_or(""), product->currencyCode.value_or(""),
                           static_cast<float>(product->price));
}

void ProductManager::OnAppStorePurchasedFailed(const std::string& reason)
{
    if (!m_purchaseInProgress) return;
    // The local keeps the product for the analytics event below, while the emptied slot lets the
    // callback buy again.
    const ProductPtr taken = std::move(m_purchaseInProgress);
    m_purchaseInProgress = nullptr;
    CallBack(taken, PurchaseResult::ERROR);
    if (VTCore::Zirodadu::AnalyticsAccess* analytics = Analytics())
        analytics->AddEvent(VTAnalytics::Analytics::IAPFailedSchema(reason, taken->code.value_or(""),
                                                                    taken->currencyCode.value_or(""),
                                                                    static_cast<float>(taken->price)));
}

// Reports a completed store purchase to analytics and attribution, each skipped on its own when
// its service is absent. Soft-currency purchases send a different event.
void ProductManager::SendIAPCompletedEvents(const std::string& productCode, const std::string& currencyCode,
                                            float price)
{
    if (VTCore::Zirodadu::AnalyticsAccess* analytics = Analytics())
        analytics->AddEvent(
            VTAnalytics::Analytics::IAPCompleteSchema(false, productCode, currencyCode, price, false));
    if (VTCore::Zirodadu::AttributionAccess* attribution = VTCore::Zirodadu::Attribution())
        attribution->SendPurchaseEvent(productCode, price, currencyCode, false, 1, "");
}

} // namespace VTMarket::Market
