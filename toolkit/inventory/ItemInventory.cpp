/*
 * Keeps four lists of item ids for one inventory, loads them from storage and writes them back
 * under the inventory id. ConfigureSystem must run first, since Ready turns operations away until
 * m_configured is set. Changing operations edit the lists in memory and, RemoveFromSeenItems
 * apart, call Save, which writes all four. Equipping, unequipping a single item, unlocking and
 * skipping also raise an event; locking and the clearing calls raise none.
 */
#include "toolkit/inventory/ItemInventory.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "core/save/project/BucketGameplaySubmodule.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace DEZarudiza
{
namespace
{

using Keys = Tazzaroll::BucketGameplaySubmodule;
using VTCore::Vantoro;

// An empty id counts as not listed, so locking, equipping or unequipping with one does nothing.
bool Contains(const ItemInventory::List& list, const std::string& id)
{
    return !id.empty() && std::find(list.begin(), list.end(), id) != list.end();
}

void Raise(const ItemInventory::StringDelegate& event, const std::string& clientID,
           const std::string& inventoryID)
{
    if (!event.Empty()) event.Raise(clientID, inventoryID);
}

} // namespace

bool ItemInventory::Ready(const char* operation) const
{
    if (!m_configured) engine::Log::Error("ItemInventory::", operation, ": the inventory is not configured");
    return m_configured;
}

void ItemInventory::ConfigureSystem(const std::vector<std::string>& defaultItems,
                                    const std::string& inventoryID)
{
    m_inventoryId = inventoryID;
    // Set before the steps below, because Equip and Save refuse to run while it is false.
    m_configured = true;
    m_seenItems = Vantoro::GetList<std::string>(Keys::SEEN_COSMETICS, inventoryID);
    m_equippedItems = Vantoro::GetList<std::string>(Keys::EQUIPED_ITEMS, inventoryID);
    m_skippedItems = Vantoro::GetList<std::string>(Keys::SKIPPED_ITEMS, inventoryID);
    m_unlockedItems = Vantoro::GetList<std::string>(Keys::UNLOCKED_ITEMS, inventoryID);

    const std::string legacy = Vantoro::GetString(Keys::CURRENT_COSMETIC, "", inventoryID);
    if (!legacy.empty())
    {
        // Equip takes the old item only if it is unlocked, and it saves all four lists, so they
        // must be loaded by now. It also raises ItemEquipped, while the defaults added below raise
        // nothing.
        Equip(legacy);
        if (auto* core = VTCore::Zirodadu::Core()) core->DeleteKey(Keys::CURRENT_COSMETIC, inventoryID);
    }

    // A non-empty unlocked list means the inventory was set up before, so the defaults are
    // equipped only when nothing else is. A player who took everything off gets them back at the
    // next configuration.
    if (!m_unlockedItems.empty())
    {
        if (m_equippedItems.empty())
            m_equippedItems.insert(m_equippedItems.end(), defaultItems.begin(), defaultItems.end());
    }
    else
    {
        // With the defaults hat and cap, both ids go into the unlocked, equipped and seen lists.
        for (const auto& item : defaultItems)
        {
            m_unlockedItems.push_back(item);
            m_equippedItems.push_back(item);
            m_seenItems.push_back(item);
        }
    }
    Save();
}

void ItemInventory::ConfigureSystem(const std::vector<const InventoryItemData*>& defaultItems,
                                    const std::string& inventoryID)
{
    std::vector<std::string> ids;
    // Null entries are skipped; if none is left, configuration goes on without defaults.
    for (const auto* item : defaultItems)
        if (item) ids.push_back(item->clientID);
    ConfigureSystem(ids, inventoryID);
}

void ItemInventory::ConfigureSystem(const InventoryItemData& defaultItem, const std::string& inventoryID)
{
    ConfigureSystem(std::vector<std::string>{defaultItem.clientID}, inventoryID);
}

void ItemInventory::Save()
{
    if (!Ready("Save")) return;
    Vantoro::SetList(Keys::UNLOCKED_ITEMS, m_unlockedItems, m_inventoryId);
    Vantoro::SetList(Keys::EQUIPED_ITEMS, m_equippedItems, m_inventoryId);
    Vantoro::SetList(Keys::SKIPPED_ITEMS, m_skippedItems, m_inventoryId);
    Vantoro::SetList(Keys::SEEN_COSMETICS, m_seenItems, m_inventoryId);
    Vantoro::Save();
}

void ItemInventory::UnlockItem(const std::string& clientID)
{
    if (!Ready("UnlockItem") || clientID.empty() || Contains(m_unlockedItems, clientID)) return;
    m_unlockedItems.push_back(clientID);
    m_seenItems.push_back(clientID);
    // Raised before Save, so what a handler changes in the lists is stored too. Equip and UnEquip
    // save first.
    SendItemUnlockedEvent(clientID, m_inventoryId);
    Save();
}

void ItemInventory::LockItemWithClientId(const std::string& clientID)
{
    if (!Ready("LockItemWithClientId") || !Contains(m_unlockedItems, clientID)) return;
    // Contains has just found the id, so find cannot return end() here.
    m_unlockedItems.erase(std::find(m_unlockedItems.begin(), m_unlockedItems.end(), clientID));
    Save();
}

void ItemInventory::Equip(const std::string& clientID)
{
    if (!Ready("Equip") || !Contains(m_unlockedItems, clientID) || Contains(m_equippedItems, clientID))
        return;
    m_equippedItems.push_back(clientID);
    Save();
    SendItemEquippedEvent(clientID, m_inventoryId);
}

void ItemInventory::UnEquip(const std::string& clientID)
{
    if (!Ready("UnEquip") || !Contains(m_unlockedItems, clientID) || !Contains(m_equippedItems, clientID))
        return;
    m_equippedItems.erase(std::find(m_equippedItems.begin(), m_equippedItems.end(), clientID));
    Save();
    SendItemUnEquippedEvent(clientID, m_inventoryId);
}

void ItemInventory::UnEquipAll()
{
    if (!Ready("UnEquipAll")) return;
    // One save covers the whole list, and no ItemUnEquipped goes out for the items taken off.
    m_equippedItems.clear();
    Save();
}

void ItemInventory::SkipItemWithClientID(const std::string& clientID)
{
    if (!Ready("SkipItemWithClientID")) return;
    if (!clientID.empty() && !Contains(m_unlockedItems, clientID))
    {
        // Each skip adds an entry, so skipping hat twice makes NumberOfCosmeticsSkipped return 2.
        m_skippedItems.push_back(clientID);
        m_seenItems.push_back(clientID);
        SendItemSkippedEvent(clientID, m_inventoryId);
    }
    // Runs even when nothing was skipped, which also stores an earlier RemoveFromSeenItems.
    Save();
}

void ItemInventory::ClearSkippedItems()
{
    if (!Ready("ClearSkippedItems")) return;
    m_skippedItems.clear();
    Save();
}

void ItemInventory::RemoveFromSeenItems(const std::string& clientID)
{
    if (!Ready("RemoveFromSeenItems")) return;
    // Finds the first match only; an item that was skipped and then unlocked has two entries.
    auto found = std::find(m_seenItems.begin(), m_seenItems.end(), clientID);
    if (found != m_seenItems.end()) m_seenItems.erase(found);
}

// Before configuration it logs an error and answers false, as the other two queries do; the counts
// give 0.
bool ItemInventory::HasUnlockedItem(const std::string& clientID) const
{
    return Ready("HasUnlockedItem") && Contains(m_unlockedItems, clientID);
}

bool ItemInventory::HasEquippedItem(const std::string& clientID) const
{
    return Ready("HasEquippedItem") && Contains(m_equippedItems, clientID);
}

bool ItemInventory::HasSkippedItem(const std::string& clientID) const
{
    return Ready("HasSkippedItem") && Contains(m_skippedItems, clientID);
}

int ItemInventory::NumberOfItemsUnlocked() const
{
    return Ready("NumberOfItemsUnlocked") ? static_cast<int>(m_unlockedItems.size()) : 0;
}

int ItemInventory::NumberOfCosmeticsSkipped() const
{
    return Ready("NumberOfCosmeticsSkipped") ? static_cast<int>(m_skippedItems.size()) : 0;
}

// Only raises the event: no list is changed, and the ids are passed on unchecked.
void ItemInventory::SendItemEquippedEvent(const std::string& clientID, const std::string& inventoryID)
{
    Raise(ItemEquipped, clientID, inventoryID);
}

void ItemInventory::SendItemUnEquippedEvent(const std::string& clientID, const std::string& inventoryID)
{
    Raise(ItemUnEquipped, clientID, inventoryID);
}

void ItemInventory::SendItemUnlockedEvent(const std::string& clientID, const std::string& inventoryID)
{
    Raise(ItemUnlocked, clientID, inventoryID);
}

void ItemInventory::SendItemSkippedEvent(const std::string& clientID, const std::string& inventoryID)
{
    Raise(ItemSkipped, clientID, inventoryID);
}

} // namespace DEZarudiza
