/*
 * Declares the inventory requests and the delegate that receives their results. A caller passes
 * its delegate to the constructor, then calls a request with a cache time; the outcome arrives
 * later through the delegate's methods.
 */
#pragma once

#include "server/requests/BaseServer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VTServer
{

// Forward declarations are enough here, as the interface only names these classes in pointers and
// shared pointers; an implementer that reads the objects includes their headers.
class InventoryCategory;
class InventoryGroup;
class InventoryItem;
class ItemRarity;
class ResponseObjectHandler;

// The store's inventory and inventory-item catalogue requests.
class InventoryServer : public BaseServer
{
public:
    static constexpr const char* CLASS_NAME = "VTServer.InventoryServer";

    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        // Fresh and cached answers have separate methods here, unlike the item lists, which reach
        // SetInventoryItems from either source.
        virtual void InventorySuccess(ResponseObjectHandler* handler) = 0;
        virtual void InventoryCacheSuccess(ResponseObjectHandler* handler) = 0;
        virtual void FailedInventory() = 0;
        virtual void SetInventoryItems(const std::vector<std::shared_ptr<InventoryItem>>& items,
                                       const std::vector<std::shared_ptr<InventoryGroup>>& groups,
                                       const std::vector<std::shared_ptr<InventoryCategory>>& categories,
                                       const std::vector<std::shared_ptr<ItemRarity>>& rarities) = 0;
        virtual void FailedInventoryItems() = 0;
    };

    explicit InventoryServer(IDelegate* del) : BaseServer(CLASS_NAME), m_delegate(del) {}

    void GetInventory(std::int32_t cacheTime);
    void GetInventoryItems(std::int32_t cacheTime);
    // The answer's hits in order and its helper groups, categories and rarities, to the delegate.
    void InventoryItemsSuccessCallback(ResponseObjectHandler* handler);

private:
    // Not owned; may be null, in which case answers are dropped.
    IDelegate* m_delegate;
};

} // namespace VTServer
