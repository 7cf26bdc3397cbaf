/*
 * Creates the store's managers, connects them by raw pointers and passes each store operation to
 * the one that answers it. Until Initialise has run the managers are null, and the operations then
 * answer with null, false, 0 or an empty result. Currency and item changes go to the mutation log,
 * and balances are read back from it. Settings and analytics are reached through the global facade
 * and may be absent, which each use checks.
 */
#include "market/MarketManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/StoreSchemas.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Application.h"
#include "market/InventoryItemManager.h"
#include "market/LootboxManager.h"
#include "market/MutationHistoryManager.h"
#include "market/ProductManager.h"
#include "market/SpecialOfferManager.h"
#include "market/SubscriptionManager.h"
#include "server/documents/InventoryItem.h"
#include "server/documents/Product.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>

namespace VTMarket::Market
{

// Defaulted here rather than in the header, because the unique_ptr members need the complete
// manager types, which the header only forward-declares.
MarketManager::MarketManager() = default;

// The order is spelled out because the members' own reverse order of declaration would free the
// log before the inventory that points at it.
MarketManager::~MarketManager()
{
    // The catalogue and the lootboxes point at the inventory, the inventory at the log.
    m_lootboxManager.reset();
    m_subscriptionManager.reset();
    m_productManager.reset();
    m_specialOfferManager.reset();
    m_inventoryItemManager.reset();
    m_mutationHistoryManager.reset();
}

// All managers are created before the first one is initialised, so each pointer handed over below
// refers to an existing object, even where that object's own Initialise is still to come.
void MarketManager::Initialise(IDelegate* del)
{
    m_delegate = del;
    m_productManager = std::make_unique<ProductManager>();
    m_inventoryItemManager = std::make_unique<InventoryItemManager>();
    m_mutationHistoryManager = std::make_unique<MutationHistoryManager>();
    m_specialOfferManager = std::make_unique<SpecialOfferManager>();
    m_subscriptionManager = std::make_unique<SubscriptionManager>();
    m_lootboxManager = std::make_unique<LootboxManager>();
    // The log goes first: its stored entries are loaded before the inventory manager receives it.
    m_mutationHistoryManager->Initialise();
    m_inventoryItemManager->Initialise(m_mutationHistoryManager.get());
    // The offers get the catalogue's pointer here, but the catalogue is initialised only on the
    // next line, so no products can be expected in it yet.
    m_specialOfferManager->Initialise(m_productManager.get(), m_delegate);
    // The catalogue also receives this facade. At this point the log and the inventory are ready,
    // while subscriptions and lootboxes are not.
    m_productManager->Initialise(m_inventoryItemManager.get(), this);
    m_subscriptionManager->Initialise(m_delegate);
    m_lootboxManager->Initialise(m_inventoryItemManager.get());
}

// Clamps the log's sum for the currency: entries of +20 and -25 add up to -5 and are reported as
// 0.
int MarketManager::GetBalanceForCurrency(const std::string& currencyCode) const
{
    if (!m_mutationHistoryManager) return 0;
    return std::max(m_mutationHistoryManager->GetBankMutation(currencyCode), 0);
}

// Compares each cost with the balance of its own currency and fails at the first one not covered.
// With balances of 60 and 20, costs of 50 and 30 pass the first test and fail the second.
bool MarketManager::CanAffordProduct(const VTServer::Product& product) const
{
    if (!product.costs) return false;
    bool compared = false;
    for (const VTServer::Product::Cost& cost : *product.costs)
    {
        const std::string code = cost.relatedCode.value_or("");
        // A cost without a currency code cannot be compared and is passed over.
        if (code.empty()) continue;
        compared = true;
        if (GetBalanceForCurrency(code) < cost.value) return false;
    }
    // Stays false when no cost had a code, so a product whose price cannot be judged does not
    // count as affordable.
    return compared;
}

// The description goes to analytics only; the log entry is made without one. An amount of 0 leaves
// the log alone but is still reported.
void MarketManager::DoCurrencyTransaction(const std::string& currencyCode, int amount,
                                          const std::string& description)
{
    if (amount != 0 && m_mutationHistoryManager)
        m_mutationHistoryManager->AddMutation(MutationHistoryManager::ObjectType::BANK,
                                              MutationHistoryManager::TYPE_TRANSACTION, currencyCode, amount,
                                              std::nullopt);
    // Comes after the log entry because the event carries the balance, which should already
    // include this amount.
    if (VTCore::Zirodadu::AnalyticsAccess* analytics = VTCore::Zirodadu::Analytics())
        analytics->AddEvent(VTAnalytics::Analytics::CurrencyTransactionSchema(
            VTAnalytics::Analytics::CurrencyTransactionSchema::CurrencyType::SOFT, currencyCode, amount,
            GetBalanceForCurrency(currencyCode), description));
}

ProductManager::ProductPtr MarketManager::GetProductWithClientID(const std::string& clientID) const
{
    return m_productManager ? m_productManager->GetProductWithClientID(clientID) : nullptr;
}

ProductManager::ProductPtr MarketManager::GetProductWithCode(const std::string& code) const
{
    return m_productManager ? m_productManager->GetProductWithCode(code) : nullptr;
}

std::vector<ProductManager::ProductPtr> MarketManager::GetAllShopProducts(bool includeInactive) const
{
    return m_productManager ? m_productManager->GetAllShopProducts(includeInactive)
                            : std::vector<ProductManager::ProductPtr>{};
}

std::vector<ProductManager::ProductPtr> MarketManager::GetAllShopProducts(const std::string& categoryCode,
                                                                          bool includeInactive) const
{
    return m_productManager ? m_productManager->GetAllShopProducts(categoryCode, includeInactive)
                            : std::vector<ProductManager::ProductPtr>{};
}

// Before Initialise the callback is dropped without being called, so a caller must not depend on
// it to finish its own work.
void MarketManager::BuyProduct(const ProductManager::ProductPtr& product,
                               ProductManager::PurchaseCallback callback)
{
    if (m_productManager) m_productManager->BuyProduct(product, std::move(callback));
}

// The null test short-circuits, so without an offer manager the answer is simply that nothing was
// shown.
bool MarketManager::TryToShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopups)
{
    return m_specialOfferManager &&
           m_specialOfferManager->TryShowSpecialOfferAtLocation(location, allowOverOtherPopups);
}

bool MarketManager::TryShowGameSubscriptionPopUp()
{
    return m_subscriptionManager && m_subscriptionManager->TryShowGamesPlayedPopUp();
}

bool MarketManager::ShowUserRequestedSubscriptionFullScreenPopUp()
{
    return m_subscriptionManager && m_subscriptionManager->ShowUserRequestedSubscriptionFullScreenPopUp();
}

bool MarketManager::GetSubscriptionsEnabled() const
{
    return m_subscriptionManager && m_subscriptionManager->GetSubscriptionsEnabled();
}

// The settings, their subscription section and the link can each be absent, and they are tested in
// that order before anything is opened.
void MarketManager::OpenAppSubscription()
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    if (!settings || !settings->subscriptionSettings) return;
    const std::string link = settings->subscriptionSettings->subscriptionLink.value_or("");
    if (!link.empty()) engine::Application::OpenURL(link);
}

// As with BuyProduct, the callback is not called when there is no lootbox manager.
void MarketManager::PurchaseLootbox(const std::string& productCode, LootboxManager::PurchaseCallback callback)
{
    if (m_lootboxManager) m_lootboxManager->Purchase(productCode, std::move(callback));
}

void MarketManager::ConsumeLootboxes(const std::vector<std::string>& productCodes, bool isReward,
                                     LootboxManager::ConsumeCallback callback)
{
    if (m_lootboxManager) m_lootboxManager->Consume(productCodes, isReward, std::move(callback));
}

MarketManager::ItemPtr MarketManager::GetInventoryItemWithClientID(const std::string& clientID) const
{
    return m_inventoryItemManager ? m_inventoryItemManager->GetInventoryItemWithClientID(clientID) : nullptr;
}

MarketManager::ItemPtr MarketManager::GetInventoryItemWithCode(const std::string& code) const
{
    return m_inventoryItemManager ? m_inventoryItemManager->GetInventoryItem(code) : nullptr;
}

// Writes the change to the log directly instead of going through the inventory manager. The log's
// verdict on whether it took the entry is not passed on.
void MarketManager::DoInventoryTransaction(const VTServer::InventoryItem* item, int count)
{
    if (!item || count == 0 || !m_mutationHistoryManager) return;
    m_mutationHistoryManager->DoInventoryTransaction(item->code.value_or(""), count);
}

bool MarketManager::PlayerOwnsInventoryItem(const VTServer::InventoryItem* item) const
{
    return m_inventoryItemManager && m_inventoryItemManager->GetPlayerOwnsInventoryItem(item);
}

std::vector<MarketManager::ItemPtr>
MarketManager::GetInventoryItemsByCategory(const std::string& categoryCode) const
{
    return m_inventoryItemManager ? m_inventoryItemManager->GetInventoryItemsByCategory(categoryCode)
                                  : std::vector<ItemPtr>{};
}

std::shared_ptr<VTServer::InventoryGroup>
MarketManager::GetInventoryItemGroupWithGroupID(const std::string& groupID) const
{
    return m_inventoryItemManager ? m_inventoryItemManager->GetInventoryItemGroupWithGroupID(groupID)
                                  : nullptr;
}

std::shared_ptr<VTServer::ItemRarity>
MarketManager::GetInventoryItemRarietyWithClientID(const std::string& clientID) const
{
    return m_inventoryItemManager ? m_inventoryItemManager->GetInventoryItemRarietyWithClientID(clientID)
                                  : nullptr;
}

std::shared_ptr<VTServer::ItemRarity>
MarketManager::GetInventoryItemRarietyWithID(const std::string& rarityID) const
{
    return m_inventoryItemManager ? m_inventoryItemManager->GetInventoryItemRarietyWithID(rarityID) : nullptr;
}

std::vector<MarketManager::ItemPtr>
MarketManager::GetInventoryItemsByRarity(const std::string& rarityCode) const
{
    return m_inventoryItemManager ? m_inventoryItemManager->GetInventoryItemsByRarity(rarityCode)
                                  : std::vector<ItemPtr>{};
}

// An empty string is the answer before Initialise.
std::string MarketManager::GetInventoryCategoryCode(const std::string& categoryID) const
{
    return m_inventoryItemManager ? m_inventoryItemManager->GetCategoryCode(categoryID) : std::string();
}

// A result of 0 can also mean that the inventory manager does not exist yet.
int MarketManager::GetPlayerInventoryQuantityOfInventoryItem(const VTServer::InventoryItem* item) const
{
    return m_inventoryItemManager ? m_inventoryItemManager->GetPlayerInventoryQuantityOfInventoryItem(item)
                                  : 0;
}

// Looks up the product on each call, so it follows the settings and catalogue as they are at that
// moment.
void MarketManager::BuyNoAds(ProductManager::PurchaseCallback callback)
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    if (!settings || !settings->marketSettings || !m_productManager) return;
    const std::string clientID = settings->marketSettings->noAdsClientID.value_or("");
    if (clientID.empty()) return;
    // The lookup may find nothing, for instance while the catalogue has no such product; the
    // purchase is then not started.
    if (const ProductManager::ProductPtr product = m_productManager->GetProductWithClientID(clientID))
        m_productManager->BuyProduct(product, std::move(callback));
}

} // namespace VTMarket::Market
