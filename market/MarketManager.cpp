#include "market/MarketManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/StoreSchemas.h"
#include "core/facade/Zirodadu.h"
#include "market/InventoryItemManager.h"
#include "market/LootboxManager.h"
#include "market/MutationHistoryManager.h"
#include "market/ProductManager.h"
#include "server/documents/Product.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>

namespace VTMarket::Market
{

MarketManager::MarketManager() = default;

MarketManager::~MarketManager()
{
    // The catalogue and the lootboxes point at the inventory, the inventory at the log.
    m_lootboxManager.reset();
    m_productManager.reset();
    m_inventoryItemManager.reset();
    m_mutationHistoryManager.reset();
}

void MarketManager::Initialise()
{
    m_productManager = std::make_unique<ProductManager>();
    m_inventoryItemManager = std::make_unique<InventoryItemManager>();
    m_mutationHistoryManager = std::make_unique<MutationHistoryManager>();
    m_lootboxManager = std::make_unique<LootboxManager>();
    m_mutationHistoryManager->Initialise();
    m_inventoryItemManager->Initialise(m_mutationHistoryManager.get());
    m_productManager->Initialise(m_inventoryItemManager.get(), this);
    m_lootboxManager->Initialise(m_inventoryItemManager.get());
}

int MarketManager::GetBalanceForCurrency(const std::string& currencyCode) const
{
    if (!m_mutationHistoryManager) return 0;
    return std::max(m_mutationHistoryManager->GetBankMutation(currencyCode), 0);
}

bool MarketManager::CanAffordProduct(const VTServer::Product& product) const
{
    if (!product.costs) return false;
    bool compared = false;
    for (const VTServer::Product::Cost& cost : *product.costs)
    {
        const std::string code = cost.relatedCode.value_or("");
        if (code.empty()) continue;
        compared = true;
        if (GetBalanceForCurrency(code) < cost.value) return false;
    }
    return compared;
}

void MarketManager::DoCurrencyTransaction(const std::string& currencyCode, int amount,
                                          const std::string& description)
{
    if (amount != 0 && m_mutationHistoryManager)
        m_mutationHistoryManager->AddMutation(MutationHistoryManager::ObjectType::BANK,
                                              MutationHistoryManager::TYPE_TRANSACTION, currencyCode, amount,
                                              std::nullopt);
    if (VTCore::Zirodadu::AnalyticsAccess* analytics = VTCore::Zirodadu::Analytics())
        analytics->AddEvent(VTAnalytics::Analytics::CurrencyTransactionSchema(
            VTAnalytics::Analytics::CurrencyTransactionSchema::CurrencyType::SOFT, currencyCode, amount,
            GetBalanceForCurrency(currencyCode), description));
}

ProductManager::ProductPtr MarketManager::GetProductWithCode(const std::string& code) const
{
    return m_productManager ? m_productManager->GetProductWithCode(code) : nullptr;
}

void MarketManager::BuyNoAds(ProductManager::PurchaseCallback callback)
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    if (!settings || !settings->marketSettings || !m_productManager) return;
    const std::string clientID = settings->marketSettings->noAdsClientID.value_or("");
    if (clientID.empty()) return;
    if (const ProductManager::ProductPtr product = m_productManager->GetProductWithClientID(clientID))
        m_productManager->BuyProduct(product, std::move(callback));
}

} // namespace VTMarket::Market
