/*
 * Declares the manager for one purchase and one consumption at a time, whose private success and
 * error methods both end in the matching Call method, which releases the callback.
 */
#pragma once

#include "market/InventoryTransaction.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VTServer
{
// Used only as a pointer here, so the full type is left to the source file.
class ResponseObjectHandler;
} // namespace VTServer

namespace VTMarket::Market
{

class InventoryItemManager;

// Buys lootbox products and consumes lootboxes through the backend; each answer also refreshes
// the inventory cache. One request of each kind at a time: another one meanwhile is dropped.
class LootboxManager
{
public:
    using PurchaseCallback = std::function<void(const std::string&, bool)>;
    using ConsumeCallback = std::function<void(const std::vector<std::string>&, bool,
                                               const std::optional<std::vector<InventoryTransaction>>&)>;

    LootboxManager() = default;
    ~LootboxManager();
    // Request handlers capture this object's address, and a copy would share m_alive and keep it
    // locked after the original was gone.
    LootboxManager(const LootboxManager&) = delete;
    LootboxManager& operator=(const LootboxManager&) = delete;

    // Stores the pointer without owning it; while it is null, answers still complete but no cache
    // is refreshed.
    void Initialise(InventoryItemManager* inventoryManager) { m_inventoryManager = inventoryManager; }
    void Purchase(const std::string& productCode, PurchaseCallback callback);
    void Consume(const std::vector<std::string>& productCodes, bool isReward, ConsumeCallback callback);

private:
    void PurchaseSuccessCallback(const std::string& productCode, VTServer::ResponseObjectHandler* handler);
    void PurchaseErrorCallback(const std::string& productCode);
    void CallPurchaseCompletedCallback(const std::string& productCode, bool success);
    void ConsumeSuccessCallback(const std::vector<std::string>& productCodes,
                                VTServer::ResponseObjectHandler* handler);
    void ConsumeErrorCallback(const std::vector<std::string>& productCodes);
    void CallConsumeCompletedCallback(const std::vector<std::string>& productCodes, bool success,
                                      const std::optional<std::vector<InventoryTransaction>>& transactions);

    InventoryItemManager* m_inventoryManager = nullptr;
    // Non-empty exactly while a purchase awaits its answer.
    PurchaseCallback m_purchaseCompletedCallback;
    // The same mark for consumption, independent of the one above.
    ConsumeCallback m_consumeCompletedCallback;
    // The only lasting strong reference; handlers keep weak ones, which expire with the manager.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace VTMarket::Market
