/*
 * Sends lootbox purchases and consumptions to the backend and turns each answer into one call of
 * the caller's callback. The stored callback is also the busy mark: it is set before the request,
 * blocks another request of its kind, and is cleared just before it is called. On success the
 * inventory cache is refreshed and the event sent first, so the callback sees the new inventory.
 * The handlers hold a weak pointer to m_alive, so an answer that comes after the manager's
 * destruction is ignored.
 */
#include "market/LootboxManager.h"

#include "market/InventoryItemManager.h"
#include "market/MarketEvents.h"
#include "server/documents/ConsumptionOperations.h"
#include "server/requests/LootboxRequest.h"
#include "server/response/ResponseObjectHandler.h"

namespace VTMarket::Market
{

LootboxManager::~LootboxManager()
{
    *m_alive = false;
}

void LootboxManager::Purchase(const std::string& productCode, PurchaseCallback callback)
{
    // A purchase is still waiting for its answer; this call returns without running its own
    // callback.
    if (m_purchaseCompletedCallback) return;
    // An empty callback is replaced by one that does nothing, since an empty member would read as
    // no purchase under way.
    m_purchaseCompletedCallback = callback ? std::move(callback) : [](const std::string&, bool) {};
    std::weak_ptr<bool> alive = m_alive;
    const auto success = [this, alive, productCode](VTServer::ResponseObjectHandler* handler)
    {
        // The weak pointer is tested before this is touched; once the manager is gone, lock gives
        // null.
        if (alive.lock()) PurchaseSuccessCallback(productCode, handler);
    };
    // The same handler fills both success slots, so either kind of answer refreshes the inventory
    // and completes the purchase.
    VTServer::LootboxRequest::Purchase(
        VTServer::LootboxPurchaseOptions(productCode), productCode,
        [this, alive, productCode](const VTCore::Variant::Table&)
        {
            if (alive.lock()) PurchaseErrorCallback(productCode);
        },
        success, success);
}

void LootboxManager::PurchaseSuccessCallback(const std::string& productCode,
                                             VTServer::ResponseObjectHandler* handler)
{
    // The answer is handed over within this call because the handler is only lent for its length.
    if (m_inventoryManager) m_inventoryManager->SetInventoryResponse(handler);
    Events::MarketEvents::SendInventoryFetchedEvent();
    CallPurchaseCompletedCallback(productCode, true);
}

void LootboxManager::PurchaseErrorCallback(const std::string& productCode)
{
    CallPurchaseCompletedCallback(productCode, false);
}

void LootboxManager::CallPurchaseCompletedCallback(const std::string& productCode, bool success)
{
    // The member is emptied before the call, so the callback may itself start the next purchase.
    // Setting it to nullptr is needed because a moved-from std::function has no specified state.
    PurchaseCallback callback = std::move(m_purchaseCompletedCallback);
    m_purchaseCompletedCallback = nullptr;
    if (callback) callback(productCode, success);
}

void LootboxManager::Consume(const std::vector<std::string>& productCodes, bool isReward,
                             ConsumeCallback callback)
{
    // Consumption has its own busy mark, so it can run alongside a purchase.
    if (m_consumeCompletedCallback) return;
    m_consumeCompletedCallback = callback ? std::move(callback)
                                          : [](const std::vector<std::string>&, bool,
                                               const std::optional<std::vector<InventoryTransaction>>&) {};
    std::weak_ptr<bool> alive = m_alive;
    VTServer::LootboxRequest::Consume(
        VTServer::LootboxConsumeOptions(productCodes, isReward),
        [this, alive, productCodes](const VTCore::Variant::Table&)
        {
            if (alive.lock()) ConsumeErrorCallback(productCodes);
        },
        [this, alive, productCodes](VTServer::ResponseObjectHandler* handler)
        {
            if (alive.lock()) ConsumeSuccessCallback(productCodes, handler);
        },
        nullptr);
}

void LootboxManager::ConsumeSuccessCallback(const std::vector<std::string>& productCodes,
                                            VTServer::ResponseObjectHandler* handler)
{
    if (m_inventoryManager) m_inventoryManager->SetInventoryResponse(handler);
    Events::MarketEvents::SendInventoryFetchedEvent();
    std::vector<InventoryTransaction> transactions;
    // The null test covers a missing handler, and the nested loops then flatten the operations in
    // order: one with two transactions and one with one give a list of three.
    const auto operations = handler ? handler->GetHelperObject<VTServer::ConsumptionOperations>() : nullptr;
    if (operations && operations->operations)
        for (const auto& operation : *operations->operations)
            if (operation.transactions)
                for (const auto& transaction : *operation.transactions)
                    transactions.emplace_back(transaction.itemCode.value_or(""), transaction.originalQuantity,
                                              transaction.newQuantity);
    // Success passes a list, possibly empty, while failure passes nullopt, so a callback can tell
    // nothing changed from no answer.
    CallConsumeCompletedCallback(productCodes, true, transactions);
}

void LootboxManager::ConsumeErrorCallback(const std::vector<std::string>& productCodes)
{
    CallConsumeCompletedCallback(productCodes, false, std::nullopt);
}

void LootboxManager::CallConsumeCompletedCallback(
    const std::vector<std::string>& productCodes, bool success,
    const std::optional<std::vector<InventoryTransaction>>& transactions)
{
    // Cleared before the call for the same reason as in the purchase case: the callback may call
    // Consume again.
    ConsumeCallback callback = std::move(m_consumeCompletedCallback);
    m_consumeCompletedCallback = nullptr;
    if (callback) callback(productCodes, success, transactions);
}

} // namespace VTMarket::Market
