/*
 * Exercises an inventory of item ids together with the key-value store behind it, mostly through
 * one inventory configured as "hats". A test configures the inventory, calls its operations, then
 * compares the lists held in memory with those read back from the store under the same id. Memory
 * and store can differ between a change and the next save, and the skip and event tests rely on
 * that gap. The item events are static, so handlers are tied to the fixture and dropped when a
 * test ends.
 */
#include "toolkit/inventory/ItemInventory.h"
#include "core/facade/Vantoro.h"
#include "core/save/project/BucketGameplaySubmodule.h"
#include "support/LogCapture.h"
#include "toolkit/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using DEZarudiza::ItemInventory;
using Keys = Tazzaroll::BucketGameplaySubmodule;
using List = std::vector<std::string>;
using VTCore::Vantoro;

class ItemInventoryTest : public toolkittest::ToolkitTest
{
protected:
    // Handlers on the static events outlive a test body, and the ones added below capture its
    // locals by reference. They have to go before another test raises an event, or they would
    // write to a dead list.
    void TearDown() override
    {
        for (auto* event : {&ItemInventory::ItemEquipped, &ItemInventory::ItemUnEquipped,
                            &ItemInventory::ItemUnlocked, &ItemInventory::ItemSkipped})
            event->RemoveOwner(this);
        ToolkitTest::TearDown();
    }

    static List Stored(const char* key, const std::string& id = "hats")
    {
        return Vantoro::GetList<std::string>(key, id);
    }

    ItemInventory hats;
};

TEST_F(ItemInventoryTest, TheFirstConfigurationUnlocksEquipsAndStoresTheDefaults)
{
    hats.ConfigureSystem(List{"A", "B"}, "hats");
    EXPECT_EQ(hats.GetUnlockedItems(), (List{"A", "B"}));
    EXPECT_EQ(hats.GetEquippedItems(), (List{"A", "B"}));
    EXPECT_EQ(hats.GetSeenItems(), (List{"A", "B"}));
    EXPECT_EQ(Stored(Keys::UNLOCKED_ITEMS), (List{"A", "B"}));
    EXPECT_EQ(Stored(Keys::EQUIPED_ITEMS), (List{"A", "B"}));
    EXPECT_EQ(Stored(Keys::SEEN_COSMETICS), (List{"A", "B"}));

    // A second object with the same id starts from what the first one stored. The lists already
    // hold A and B, so the default C is not added.
    ItemInventory again;
    again.ConfigureSystem(List{"C"}, "hats");
    EXPECT_EQ(again.GetUnlockedItems(), (List{"A", "B"})) << "defaults only for an empty inventory";
}

TEST_F(ItemInventoryTest, StoredItemsWithNothingEquippedGetTheDefaultsEquipped)
{
    Vantoro::SetList(Keys::UNLOCKED_ITEMS, List{"X"}, "hats");
    hats.ConfigureSystem(List{"A"}, "hats");
    EXPECT_EQ(hats.GetUnlockedItems(), (List{"X"}));
    EXPECT_EQ(hats.GetEquippedItems(), (List{"A"})) << "even a default that is not unlocked";
}

TEST_F(ItemInventoryTest, TheOlderEquippedItemMovesOverOnlyWhenUnlocked)
{
    struct Case
    {
        const char* legacy;
        List equipped;
    };
    // The item name doubles as the inventory id, so the two cases share no stored lists. X is
    // unlocked and is appended after B; Z is not, so B stays alone. The old key is cleared either
    // way, which the fallback "gone" makes visible.
    for (const Case& c : {Case{"X", {"B", "X"}}, Case{"Z", {"B"}}})
    {
        Vantoro::SetList(Keys::UNLOCKED_ITEMS, List{"B", "X"}, c.legacy);
        Vantoro::SetList(Keys::EQUIPED_ITEMS, List{"B"}, c.legacy);
        Vantoro::SetString(Keys::CURRENT_COSMETIC, c.legacy, c.legacy);
        ItemInventory inventory;
        inventory.ConfigureSystem(List{"A"}, c.legacy);
        EXPECT_EQ(inventory.GetEquippedItems(), c.equipped) << c.legacy;
        EXPECT_EQ(Vantoro::GetString(Keys::CURRENT_COSMETIC, "gone", c.legacy), "gone") << c.legacy;
    }
}

TEST_F(ItemInventoryTest, SkipsCountEachTimeAndAnUnlockedSkipOnlySaves)
{
    hats.ConfigureSystem(List{"A"}, "hats");
    hats.SkipItemWithClientID("S");
    hats.SkipItemWithClientID("S");
    EXPECT_EQ(hats.NumberOfCosmeticsSkipped(), 2);
    EXPECT_TRUE(hats.HasSkippedItem("S"));
    EXPECT_EQ(hats.GetSeenItems(), (List{"A", "S", "S"}));

    // An unsaved change in memory shows that the unlocked skip still wrote the store.
    hats.RemoveFromSeenItems("S");
    // The removal took out one S of two, and in memory alone, so the store still has both. After
    // the next skip it has a single S, which proves that a save took place.
    EXPECT_EQ(Stored(Keys::SEEN_COSMETICS), (List{"A", "S", "S"}));
    hats.SkipItemWithClientID("A");
    EXPECT_EQ(hats.NumberOfCosmeticsSkipped(), 2);
    EXPECT_EQ(Stored(Keys::SEEN_COSMETICS), (List{"A", "S"}));

    hats.ClearSkippedItems();
    EXPECT_EQ(hats.NumberOfCosmeticsSkipped(), 0);
    EXPECT_TRUE(Stored(Keys::SKIPPED_ITEMS).empty());
}

TEST_F(ItemInventoryTest, LockingKeepsTheItemEquippedAndEquipNeedsAnUnlock)
{
    hats.ConfigureSystem(List{"A"}, "hats");
    hats.LockItemWithClientId("A");
    EXPECT_FALSE(hats.HasUnlockedItem("A"));
    EXPECT_TRUE(hats.HasEquippedItem("A"));
    hats.UnEquip("A");
    EXPECT_TRUE(hats.HasEquippedItem("A")) << "only an unlocked item is unequipped";

    hats.Equip("B");
    EXPECT_FALSE(hats.HasEquippedItem("B"));
    hats.UnlockItem("B");
    hats.Equip("B");
    // Equipping B again adds no second entry, unlike skipping, which puts a repeated item in the
    // seen list twice.
    hats.Equip("B");
    EXPECT_EQ(hats.GetEquippedItems(), (List{"A", "B"}));
    hats.UnEquipAll();
    EXPECT_TRUE(Stored(Keys::EQUIPED_ITEMS).empty());
    EXPECT_FALSE(hats.HasUnlockedItem(""));
}

TEST_F(ItemInventoryTest, TwoInventoriesKeepApart)
{
    ItemInventory cups;
    hats.ConfigureSystem(List{"A"}, "hats");
    cups.ConfigureSystem(List{"C"}, "cups");
    hats.UnlockItem("H");
    EXPECT_FALSE(cups.HasUnlockedItem("H"));
    EXPECT_EQ(Stored(Keys::UNLOCKED_ITEMS, "cups"), (List{"C"}));
    EXPECT_EQ(Stored(Keys::UNLOCKED_ITEMS, "hats"), (List{"A", "H"}));
}

TEST_F(ItemInventoryTest, EventsNameTheInventoryAndComeBeforeOrAfterTheSave)
{
    hats.ConfigureSystem(List{"A"}, "hats");
    List seen;
    // Builds a handler that looks the item up in the store at the moment the event arrives, which
    // tells whether the save came first. The inner lambda copies what and key, as they are
    // parameters of record and gone once it returns; seen lives as long as the test body.
    auto record = [&](const char* what, const char* key)
    {
        return [&, what, key](const std::string& item, const std::string& inventory)
        {
            const List stored = Stored(key, inventory);
            const bool saved = std::find(stored.begin(), stored.end(), item) != stored.end();
            seen.push_back(std::string(what) + " " + item + " " + inventory +
                           (saved ? " saved" : " unsaved"));
        };
    };
    ItemInventory::ItemUnlocked.Add(record("unlocked", Keys::UNLOCKED_ITEMS), this);
    ItemInventory::ItemEquipped.Add(record("equipped", Keys::EQUIPED_ITEMS), this);
    ItemInventory::ItemSkipped.Add(record("skipped", Keys::SKIPPED_ITEMS), this);
    // The store held A and B, so a size of 1 means B's removal was already saved when the event
    // came.
    ItemInventory::ItemUnEquipped.Add(
        [&](const std::string& item, const std::string& inventory)
        {
            seen.push_back("unequipped " + item + " " + inventory + " " +
                           std::to_string(Stored(Keys::EQUIPED_ITEMS).size()));
        },
        this);
    hats.UnlockItem("B");
    hats.Equip("B");
    hats.UnEquip("B");
    hats.SkipItemWithClientID("S");
    EXPECT_EQ(seen, (List{"unlocked B hats unsaved", "equipped B hats saved", "unequipped B hats 1",
                          "skipped S hats unsaved"}));
}

TEST_F(ItemInventoryTest, AnUnconfiguredInventoryLogsAndChangesNothing)
{
    // The capture has to exist before the calls it counts. The bound of three matches the unlock,
    // the skip and the save, and leaves room for further errors from the queries.
    testsupport::LogCapture log;
    hats.UnlockItem("A");
    hats.SkipItemWithClientID("A");
    hats.Save();
    EXPECT_FALSE(hats.HasUnlockedItem("A"));
    EXPECT_TRUE(hats.GetUnlockedItems().empty());
    EXPECT_TRUE(Stored(Keys::UNLOCKED_ITEMS, "").empty());
    EXPECT_GE(log.Count(engine::LogLevel::Error), 3u);
}

} // namespace
