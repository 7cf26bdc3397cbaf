#pragma once

#include "engine/core/Event.h"
#include "toolkit/inventory/InventoryItemData.h"

#include <string>
#include <vector>

namespace DEZarudiza
{

// Which cosmetic items of one named inventory the player has unlocked, equipped, skipped and
// seen. Every change is stored at once under the inventory id and announced through the
// static events, which all inventories share (handlers tell them apart by the inventory id).
class ItemInventory
{
public:
    // (clientID, inventoryID)
    using StringDelegate = engine::Event<const std::string&, const std::string&>;
    using List = std::vector<std::string>;

    static inline StringDelegate ItemEquipped;
    static inline StringDelegate ItemUnEquipped;
    static inline StringDelegate ItemUnlocked;
    static inline StringDelegate ItemSkipped;

    // Loads the inventory's lists, moves the older single equipped item over and gives a first
    // configuration its default items; must run before any other operation.
    void ConfigureSystem(const std::vector<std::string>& defaultItems, const std::string& inventoryID);
    void ConfigureSystem(const std::vector<const InventoryItemData*>& defaultItems,
                         const std::string& inventoryID);
    void ConfigureSystem(const InventoryItemData& defaultItem, const std::string& inventoryID);

    void UnlockItem(const std::string& clientID);
    // The item stays equipped and seen.
    void LockItemWithClientId(const std::string& clientID);
    void Equip(const std::string& clientID);
    void UnEquip(const std::string& clientID);
    void UnEquipAll();
    void SkipItemWithClientID(const std::string& clientID);
    void ClearSkippedItems();
    // In memory only; the next save stores it.
    void RemoveFromSeenItems(const std::string& clientID);

    bool HasUnlockedItem(const std::string& clientID) const;
    bool HasEquippedItem(const std::string& clientID) const;
    bool HasSkippedItem(const std::string& clientID) const;
    int NumberOfItemsUnlocked() const;
    int NumberOfCosmeticsSkipped() const;
    List& GetUnlockedItems() { return m_unlockedItems; }
    List& GetEquippedItems() { return m_equippedItems; }
    List& GetSeenItems() { return m_seenItems; }

    void Save();

    bool configured() const { return m_configured; }
    const std::string& inventoryId() const { return m_inventoryId; }

    static void SendItemEquippedEvent(const std::string& clientID, const std::string& inventoryID);
    static void SendItemUnEquippedEvent(const std::string& clientID, const std::string& inventoryID);
    static void SendItemUnlockedEvent(const std::string& clientID, const std::string& inventoryID);
    static void SendItemSkippedEvent(const std::string& clientID, const std::string& inventoryID);

private:
    // Logs a use before configuration, which changes nothing.
    bool Ready(const char* operation) const;

    std::string m_inventoryId;
    List m_unlockedItems;
    List m_skippedItems;
    List m_seenItems;
    List m_equippedItems;
    bool m_configured = false;
};

} // namespace DEZarudiza
