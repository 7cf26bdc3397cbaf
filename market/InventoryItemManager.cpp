/*
 * Keeps the backend's inventory and item catalogue in memory and answers ownership, quantity and
 * lookup questions from them. Initialise requests both, and a new player triggers both requests
 * again; the answers arrive through the delegate methods, which replace the stored data before
 * sending a market event. Ownership and quantity combine the cached inventory with the mutation
 * log, and ownership also counts the codes gained from non-consumable products. Purchases feed the
 * log and that set, so a bought item can show before the backend reports it.
 */
#include "market/InventoryItemManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/StoreSchemas.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Log.h"
#include "market/MarketEvents.h"
#include "market/MutationHistoryManager.h"
#include "server/ServerEvents.h"
#include "server/documents/Inventory.h"
#include "server/documents/InventoryCategory.h"
#include "server/documents/InventoryExtensions.h"
#include "server/documents/InventoryGroup.h"
#include "server/documents/InventoryItem.h"
#include "server/documents/ItemRarity.h"
#include "server/documents/Product.h"
#include "server/response/ResponseObjectHandler.h"

namespace VTMarket::Market
{

namespace
{
// A side effect with this object type is logged as BANK; one with another type is logged as
// INVENTORY.
constexpr const char* CURRENCY_OBJECT_TYPE = "currency";
// The trailing space separates the text from the product code: code hat gives "purchase from
// product hat".
constexpr const char* PURCHASE_CONTEXT = "purchase from product ";
} // namespace

InventoryItemManager::~InventoryItemManager()
{
    // The NewPlayer handler captures this and was added with this as its owner, so it has to go
    // before the object does.
    VTServer::ServerEvents::NewPlayer.RemoveOwner(this);
}

void InventoryItemManager::Initialise(MutationHistoryManager* mutationHistoryManager)
{
    // Set before the requests start, so that it is in place whenever an answer or an event
    // listener asks for a balance.
    m_mutationHistoryManager = mutationHistoryManager;
    m_inventoryServer = std::make_unique<VTServer::InventoryServer>(this);
    m_inventoryServer->GetInventoryItems(0);
    m_inventoryServer->GetInventory(0);
    VTServer::ServerEvents::NewPlayer.Add([this](const VTServer::Player& player) { HandleNewPlayer(player); },
                                          this);
}

void InventoryItemManager::HandleNewPlayer(const VTServer::Player&)
{
    // Without a server object, as before Initialise, there is nothing to ask.
    if (!m_inventoryServer) return;
    m_inventoryServer->GetInventoryItems(0);
    m_inventoryServer->GetInventory(0);
}

void InventoryItemManager::InventorySuccess(VTServer::ResponseObjectHandler* handler)
{
    // The cache is replaced first, so listeners to the event read the new inventory.
    SetInventoryResponse(handler);
    Events::MarketEvents::SendInventoryFetchedEvent();
}

void InventoryItemManager::InventoryCacheSuccess(VTServer::ResponseObjectHandler* handler)
{
    // A cached answer fills the cache like a fresh one but sends no event from here.
    SetInventoryResponse(handler);
}

void InventoryItemManager::SetInventoryResponse(VTServer::ResponseObjectHandler* handler)
{
    // A null handler leaves the previous inventory and the flag as they were.
    if (!handler) return;
    m_hasInventory = true;
    // The inventory is looked for as the first hit and, failing that, as the helper object. If
    // neither yields one, the pointer ends up null although m_hasInventory is true.
    m_responseInventory = handler->GetHitFromIndex<VTServer::Inventory>(0);
    if (!m_responseInventory) m_responseInventory = handler->GetHelperObject<VTServer::Inventory>();
}

std::shared_ptr<VTServer::Inventory> InventoryItemManager::GetInventoryObjectFromCache() const
{
    // Null can mean no answer yet or an answer without an inventory document, so callers test the
    // pointer and not just the flag.
    return m_hasInventory ? m_responseInventory : nullptr;
}

void InventoryItemManager::SetInventoryItems(
    const std::vector<std::shared_ptr<VTServer::InventoryItem>>& items,
    const std::vector<std::shared_ptr<VTServer::InventoryGroup>>& groups,
    const std::vector<std::shared_ptr<VTServer::InventoryCategory>>& categories,
    const std::vector<std::shared_ptr<VTServer::ItemRarity>>& rarities)
{
    // The maps are keyed by values the backend promises unique; of two that share one, the first
    // is kept, as the list lookups find it first.
    std::vector<ItemPtr> list;
    std::map<std::string, ItemPtr, std::less<>> byCode;
    for (const ItemPtr& item : items)
    {
        // Null entries are dropped here, which lets the lookups below dereference every item of
        // m_inventoryItems unchecked.
        if (!item) continue;
        list.push_back(item);
        const std::string code = item->code.value_or("");
        // Only the map drops a repeated code; the list keeps both. Items coded a, a and b give a
        // list of three and a map of two.
        if (!byCode.emplace(code, item).second)
            engine::Log::Warning("InventoryItemManager: a second inventory item of code ", code,
                                 " is ignored");
    }
    // Assigning the list also marks the catalogue as received, even when it is empty.
    m_inventoryItems = std::move(list);
    m_inventoryItemsByCode = std::move(byCode);

    // Groups are keyed by id but categories by code, and entries lacking their key share the empty
    // string, where the first one wins.
    m_inventoryGroups.clear();
    for (const auto& group : groups)
        if (group && !m_inventoryGroups.emplace(group->objectID.value_or(""), group).second)
            engine::Log::Warning("InventoryItemManager: a second inventory group of id ",
                                 group->objectID.value_or(""), " is ignored");
    m_inventoryCategories.clear();
    for (const auto& category : categories)
        if (category && !m_inventoryCategories.emplace(category->code.value_or(""), category).second)
            engine::Log::Warning("InventoryItemManager: a second inventory category of code ",
                                 category->code.value_or(""), " is ignored");
    m_itemRarities = rarities;
    // Sent last, when items, groups, categories and rarities all belong to the same answer.
    Events::MarketEvents::SendInventoryItemsFetchedEvent();
}

bool InventoryItemManager::GetPlayerOwnsInventoryItem(const VTServer::InventoryItem* item) const
{
    if (!item) return false;
    const std::string code = item->code.value_or("");
    // Any one source is enough, and the test is for a balance other than zero, not for a positive
    // one.
    if (const auto inventory = GetInventoryObjectFromCache())
        if (VTServer::InventoryExtensions::GetInventoryItemBalance(*inventory, code) != 0) return true;
    if (m_mutationHistoryManager && m_mutationHistoryManager->GetInventoryItemBalance(code) != 0) return true;
    // Purchases of this run count even if neither the inventory nor the log knows the code.
    return m_clientNonConsumablePurchases.count(code) > 0;
}

std::int32_t
InventoryItemManager::GetPlayerInventoryQuantityOfInventoryItem(const VTServer::InventoryItem* item) const
{
    if (!item) return 0;
    const std::string code = item->code.value_or("");
    std::int32_t quantity = 0;
    if (const auto inventory = GetInventoryObjectFromCache())
        quantity = VTServer::InventoryExtensions::GetInventoryItemBalance(*inventory, code);
    // The log holds changes, so they are added to the reported balance: 3 in the cache and a
    // logged -1 give 2. Without a cached inventory the sum starts at 0. The set of client
    // purchases plays no part, so an item can be owned with quantity 0.
    if (m_mutationHistoryManager) quantity += m_mutationHistoryManager->GetInventoryMutation(code);
    return quantity;
}

std::vector<InventoryItemManager::ItemPtr>
InventoryItemManager::GetInventoryItemsByCategory(const std::string& categoryCode) const
{
    std::vector<ItemPtr> found;
    const auto category = m_inventoryCategories.find(categoryCode);
    if (!m_inventoryItems || category == m_inventoryCategories.end()) return found;
    // Items refer to their category by id while callers pass its code, so the category is resolved
    // first. An unknown code gives an empty list, as does a catalogue not yet received.
    const std::optional<std::string>& id = category->second->objectID;
    for (const ItemPtr& item : *m_inventoryItems)
        if (item->categoryID == id) found.push_back(item);
    return found;
}

std::vector<InventoryItemManager::ItemPtr>
InventoryItemManager::GetInventoryItemsByRarity(const std::string& rarityCode) const
{
    std::vector<ItemPtr> found;
    if (!m_inventoryItems) return found;
    std::shared_ptr<VTServer::ItemRarity> rarity;
    // The loop runs to the end, so of several rarities with this code the last one is used. Its id
    // then selects the items.
    for (const auto& candidate : m_itemRarities)
        if (candidate && candidate->code == rarityCode) rarity = candidate;
    if (!rarity) return found;
    for (const ItemPtr& item : *m_inventoryItems)
        if (item->itemRarityID == rarity->objectID) found.push_back(item);
    return found;
}

std::string InventoryItemManager::GetCategoryCode(const std::string& categoryID) const
{
    std::string code;
    // The map is keyed by code, so finding an id takes a scan; an unknown id gives an empty
    // string.
    for (const auto& [key, category] : m_inventoryCategories)
        if (category->objectID == categoryID) code = category->code.value_or("");
    return code;
}

InventoryItemManager::ItemPtr
InventoryItemManager::GetInventoryItemWithClientID(const std::string& clientID) const
{
    if (!m_inventoryItems) return nullptr;
    // Client ids have no map of their own; the list is scanned and the first match returned.
    for (const ItemPtr& item : *m_inventoryItems)
        if (item->clientID == clientID) return item;
    return nullptr;
}

InventoryItemManager::ItemPtr InventoryItemManager::GetInventoryItem(const std::string& code) const
{
    // Of items sharing a code this finds the first one received, the one SetInventoryItems kept.
    const auto found = m_inventoryItemsByCode.find(code);
    return found == m_inventoryItemsByCode.end() ? nullptr : found->second;
}

std::shared_ptr<VTServer::ItemRarity>
InventoryItemManager::GetInventoryItemRarietyWithClientID(const std::string& clientID) const
{
    if (!m_inventoryItems) return nullptr;
    for (const ItemPtr& item : *m_inventoryItems)
    {
        if (item->clientID != clientID) continue;
        // The item must have a rarity id, otherwise a rarity without an id would compare equal to
        // it. If no rarity fits, the search goes on to the next item with the same client id.
        for (const auto& rarity : m_itemRarities)
            if (rarity && item->itemRarityID && rarity->objectID == item->itemRarityID) return rarity;
    }
    return nullptr;
}

std::shared_ptr<VTServer::ItemRarity>
InventoryItemManager::GetInventoryItemRarietyWithID(const std::string& rarityID) const
{
    // Works on the rarities alone, so it needs no item; null when none has this id.
    for (const auto& rarity : m_itemRarities)
        if (rarity && rarity->objectID == rarityID) return rarity;
    return nullptr;
}

std::shared_ptr<VTServer::InventoryGroup>
InventoryItemManager::GetInventoryItemGroupWithGroupID(const std::string& groupID) const
{
    const auto found = m_inventoryGroups.find(groupID);
    return found == m_inventoryGroups.end() ? nullptr : found->second;
}

void InventoryItemManager::PurchaseInventoryItemsAndCurrenciesFromProduct(const VTServer::Product& product)
{
    // A product without side effects changes no balance and sends no analytics.
    if (!product.sideEffects) return;
    for (const VTServer::Product::SideEffect& effect : *product.sideEffects)
    {
        const std::string code = effect.relatedCode.value_or("");
        // A zero quantity would change no balance and is not logged, but the analytics event below
        // is still sent for it.
        if (effect.quantity != 0 && m_mutationHistoryManager)
        {
            // For example, a currency effect of 100 coin becomes a BANK transaction of +100 on
            // code coin, while an effect of another type goes to INVENTORY under its own code.
            const bool currency = effect.relatedObjectType == CURRENCY_OBJECT_TYPE;
            m_mutationHistoryManager->AddMutation(currency ? MutationHistoryManager::ObjectType::BANK
                                                           : MutationHistoryManager::ObjectType::INVENTORY,
                                                  MutationHistoryManager::TYPE_TRANSACTION, code,
                                                  effect.quantity, std::nullopt);
        }
        // Analytics may be absent; the mutations are recorded either way.
        if (VTCore::Zirodadu::AnalyticsAccess* analytics = VTCore::Zirodadu::Analytics())
            analytics->AddEvent(VTAnalytics::Analytics::GameItemSchema(
                PURCHASE_CONTEXT + product.code.value_or(""), code, effect.quantity));
    }
}

void InventoryItemManager::AddProductSideEffectsToPlayerInventory(const VTServer::Product* product)
{
    // Consumables are left out because the set records only that a code is owned, not how many.
    // Adding the same product twice changes nothing.
    if (!product || !product->sideEffects || product->consumable) return;
    for (const auto& effect : *product->sideEffects)
        m_clientNonConsumablePurchases.insert(effect.relatedCode.value_or(""));
}

void InventoryItemManager::RemoveProductSideEffectsFromPlayerInventory(const VTServer::Product* product)
{
    // Uses the same conditions as the adding method, so it skips just the products that one skips.
    // Erasing a code that is not in the set does nothing.
    if (!product || !product->sideEffects || product->consumable) return;
    for (const auto& effect : *product->sideEffects)
        m_clientNonConsumablePurchases.erase(effect.relatedCode.value_or(""));
}

} // namespace VTMarket::Market
