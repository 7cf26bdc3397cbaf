/*
 * Sends the two inventory requests through Economy and routes their answers to the delegate.
 * GetInventory hands over the raw handler and keeps cached and fresh answers apart, while
 * GetInventoryItems sends both through InventoryItemsSuccessCallback, which unpacks them into
 * typed lists.
 */
#include "server/services/InventoryServer.h"

#include "server/documents/Inventory.h"
#include "server/documents/InventoryCategory.h"
#include "server/documents/InventoryGroup.h"
#include "server/documents/InventoryItem.h"
#include "server/documents/ItemRarity.h"
#include "server/requests/BaseOptions.h"
#include "server/requests/Economy.h"
#include "server/response/ResponseObjectHandler.h"

namespace VTServer
{

namespace
{
// Criteria built from the document class alone; each call makes a new shared object.
template <typename T> Economy::Search SearchFor()
{
    return std::make_shared<const CacheSearchCriteria>(CacheSearchCriteria::Of<T>());
}
} // namespace

void InventoryServer::GetInventory(std::int32_t cacheTime)
{
    BaseOptions options;
    options.cacheTimeOut = cacheTime;
    options.requestGroupId = m_requestGroupId;
    // Copied so that these callbacks need only the delegate, not this server, to be alive when the
    // answer comes.
    IDelegate* del = m_delegate;
    Economy::GetInventory(
        options, SearchFor<Inventory>(), {SearchFor<Inventory>()},
        [del](const VTCore::Variant::Table&)
        {
            if (del) del->FailedInventory();
        },
        [del](ResponseObjectHandler* handler)
        {
            if (del) del->InventorySuccess(handler);
        },
        [del](ResponseObjectHandler* handler)
        {
            if (del) del->InventoryCacheSuccess(handler);
        });
}

void InventoryServer::GetInventoryItems(std::int32_t cacheTime)
{
    BaseOptions options;
    options.cacheTimeOut = cacheTime;
    options.requestGroupId = m_requestGroupId;
    IDelegate* del = m_delegate;
    // This callback uses the server itself, so the server must live until the answer has been
    // handled; the failure callback needs only the delegate.
    const auto success = [this](ResponseObjectHandler* handler) { InventoryItemsSuccessCallback(handler); };
    Economy::GetInventoryItems(
        options, SearchFor<InventoryItem>(),
        {SearchFor<InventoryGroup>(), SearchFor<InventoryCategory>(), SearchFor<ItemRarity>()},
        [del](const VTCore::Variant::Table&)
        {
            if (del) del->FailedInventoryItems();
        },
        success, success);
}

void InventoryServer::InventoryItemsSuccessCallback(ResponseObjectHandler* handler)
{
    // Without a handler nothing is reported, not even a failure.
    if (!m_delegate || !handler) return;
    std::vector<std::shared_ptr<InventoryItem>> items;
    // A null from an unknown id or another class is skipped, so the list can be shorter than
    // GetNumHits.
    for (int i = 0; i < handler->GetNumHits(); ++i)
        if (std::shared_ptr<InventoryItem> item = handler->GetHitFromIndex<InventoryItem>(i))
            items.push_back(std::move(item));
    m_delegate->SetInventoryItems(items, handler->GetHelperObjects<InventoryGroup>(),
                                  handler->GetHelperObjects<InventoryCategory>(),
                                  handler->GetHelperObjects<ItemRarity>());
}

} // namespace VTServer
