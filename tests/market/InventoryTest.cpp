#include "MarketFixture.h"

#include "market/MarketEvents.h"
#include "server/documents/Inventory.h"
#include "server/documents/InventoryCategory.h"
#include "server/documents/InventoryItem.h"
#include "server/documents/ItemRarity.h"

namespace markettest
{
namespace
{

using VTMarket::Market::InventoryTransaction;
using VTServer::InventoryItem;

// Both IDs come from the code: "hat" gives the object ID "item-hat" and the client ID
// "client-hat", so two items of one code share both until a test changes one. Rarity and category
// take object IDs such as "r1", not codes such as "common". An empty string leaves the field unset
// rather than set to an empty ID.
std::shared_ptr<InventoryItem> MakeItem(const std::string& code, const std::string& rarity = "",
                                        const std::string& category = "")
{
    auto item = std::make_shared<InventoryItem>();
    item->objectID = "item-" + code;
    item->code = code;
    item->clientID = "client-" + code;
    if (!rarity.empty()) item->itemRarityID = rarity;
    if (!category.empty()) item->categoryID = category;
    return item;
}

// Each call builds a new document under the same object ID, so successive answers speak of one
// inventory rather than of several.
std::shared_ptr<VTServer::Inventory> Balances(std::map<std::string, std::int32_t, std::less<>> balances)
{
    auto inventory = std::make_shared<VTServer::Inventory>();
    inventory->objectID = "inventory";
    inventory->balances = std::move(balances);
    return inventory;
}

VTServer::Product Product(const std::string& code,
                          std::vector<std::tuple<std::string, std::string, int>> effects,
                          bool consumable = true)
{
    VTServer::Product product;
    product.code = code;
    product.consumable = consumable;
    // The list of side effects is optional. It has to exist before the loop reaches through it
    // with push_back, and a product built with no effects still carries an empty list rather than
    // none.
    product.sideEffects.emplace();
    for (const auto& [type, related, quantity] : effects)
    {
        VTServer::Product::SideEffect effect;
        effect.relatedObjectType = type;
        effect.relatedCode = related;
        effect.quantity = quantity;
        product.sideEffects->push_back(effect);
    }
    return product;
}

class InventoryTest : public MarketTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the market starts on the server, the facade and the
        // analytics that it builds.
        MarketTest::SetUp();
        StartMarket();
    }
};

TEST_F(InventoryTest, QuantityAddsThePendingLogAndOwnershipAlsoCountsStorePurchases)
{
    struct Case
    {
        // No value means that no inventory answer is handed over for the row, which is a different
        // case from a balance of 0.
        std::optional<int> backend;
        std::vector<int> pending;
        bool boughtInStore;
        int quantity;
        bool owned;
    };
    // Row one: balance 3 and pending -1 + 2 give 4. Row two holds 0 but is owned through the store
    // purchase, which leaves the quantity alone. In row three 1 - 1 cancels out, so nothing is
    // owned. Row four has no balance and -2 pending: the quantity goes below zero and the item
    // still counts as owned, so ownership is not a test for a positive quantity.
    const std::vector<Case> cases = {
        {3, {-1, 2}, false, 4, true},
        {0, {}, true, 0, true},
        {std::nullopt, {1, -1}, false, 0, false},
        {std::nullopt, {-2}, false, -2, true},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        // The rows run in one market, where the log entries and purchases of earlier rows stay. A
        // code of its own for each row (hat0, hat1 and so on) keeps them apart.
        const std::string code = "hat" + std::to_string(n++);
        const auto item = MakeItem(code);
        if (c.backend) Inventory().InventorySuccess(Answer({Balances({{code, *c.backend}})}));
        for (int amount : c.pending)
            Log().DoInventoryTransaction(code, amount);
        if (c.boughtInStore)
        {
            // Made non-consumable on purpose: a consumable one would leave the row unowned, as the
            // next test shows.
            const VTServer::Product product = Product("pack", {{"item", code, 1}}, false);
            Inventory().AddProductSideEffectsToPlayerInventory(&product);
        }
        EXPECT_EQ(Inventory().GetPlayerInventoryQuantityOfInventoryItem(item.get()), c.quantity) << code;
        EXPECT_EQ(Inventory().GetPlayerOwnsInventoryItem(item.get()), c.owned) << code;
    }
    // A null item is answered with false, so callers may pass on a failed lookup.
    EXPECT_FALSE(Inventory().GetPlayerOwnsInventoryItem(nullptr));
}

TEST_F(InventoryTest, AProductGrantsItsSideEffectsAsLogEntriesAndReportsEach)
{
    Inventory().PurchaseInventoryItemsAndCurrenciesFromProduct(
        Product("bundle", {{"currency", "coin", 5}, {"item", "hat", 0}, {"item", "cup", 2}}));
    std::vector<std::string> entries;
    for (const auto& mutation : Log().GetPendingMutations())
        entries.push_back(std::to_string(static_cast<int>(mutation.objectType)) + mutation.objectKey +
                          std::to_string(mutation.amount));
    // Each string is object type, key and amount: "0coin5" is type 0 (bank), key coin, amount 5.
    // The hat is absent because the log takes no entry with an amount of 0.
    EXPECT_EQ(entries, (std::vector<std::string>{"0coin5", "1cup2"}));
    // Three events for two log entries: a side effect is reported even when its quantity of 0
    // leaves nothing to log. This has to be an ASSERT, since the next line reads the second event.
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"game_item", "game_item", "game_item"}));
    const Variant hat(analytics->events[1].parameters);
    // Searches the values only, so the test holds the reason text fixed but not the name of the
    // parameter that carries it.
    bool found = false;
    for (const auto& [key, value] : hat.AsTable())
        found = found || value == Variant("purchase from product bundle");
    EXPECT_TRUE(found);
    // A consumable product adds nothing to the owned set.
    const VTServer::Product consumable = Product("bundle", {{"item", "cup", 2}});
    Inventory().AddProductSideEffectsToPlayerInventory(&consumable);
    // The current index is the one the next entry will get, so one less covers all entries made so
    // far: coin took 1 and cup took 2, the current index is 3, and 2 is acknowledged. Without this
    // the pending cups from the purchase above would make the cup owned and hide what is being
    // checked.
    Log().ClearQueue(Log().GetCurrentMutationIndex() - 1);
    EXPECT_FALSE(Inventory().GetPlayerOwnsInventoryItem(MakeItem("cup").get()));
}

TEST_F(InventoryTest, TheItemCatalogueKeepsTheFirstOfTwoItemsOfACodeAndTheLastRarityOfACode)
{
    auto common = std::make_shared<VTServer::ItemRarity>();
    common->objectID = "r1";
    common->code = "common";
    auto alsoCommon = std::make_shared<VTServer::ItemRarity>();
    alsoCommon->objectID = "r2";
    alsoCommon->code = "common";
    auto hats = std::make_shared<VTServer::InventoryCategory>();
    hats->objectID = "c1";
    hats->code = "hats";
    const auto first = MakeItem("hat", "r1", "c1");
    auto second = MakeItem("hat", "r2", "c1");
    // Only the client ID is changed. The two hats still share code and object ID, so this is the
    // key that can tell them apart at the end of the test.
    second->clientID = "second";
    const auto cup = MakeItem("cup", "r2");
    int fetched = 0;
    VTMarket::Events::MarketEvents::InventoryItemsFetched.Add([&] { ++fetched; });
    // Before a catalogue is set, lookups answer with an empty list or null instead of failing.
    EXPECT_TRUE(Inventory().GetInventoryItemsByCategory("hats").empty());
    EXPECT_EQ(Inventory().GetInventoryItem("hat"), nullptr);

    // The null entry is dropped, which leaves three items. Both hats stay in the list and in their
    // category, although a lookup by code finds only the first. The whole call raises the fetched
    // event once.
    Inventory().SetInventoryItems({first, nullptr, second, cup}, {}, {hats}, {common, alsoCommon});
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(Inventory().GetInventoryItem("hat"), first);
    EXPECT_EQ(Inventory().GetInventoryItems()->size(), 3u);
    EXPECT_EQ(Inventory().GetInventoryItemsByCategory("hats"),
              (std::vector<std::shared_ptr<InventoryItem>>{first, second}));
    // Two rarities claim the code "common" and the later one, r2, wins. The result is therefore
    // the items pointing at r2; the first hat, which points at r1, is not among them, though r1
    // can still be found by its ID.
    EXPECT_EQ(Inventory().GetInventoryItemsByRarity("common"),
              (std::vector<std::shared_ptr<InventoryItem>>{second, cup}));
    EXPECT_EQ(Inventory().GetCategoryCode("c1"), "hats");
    // An unknown category ID gives an empty string.
    EXPECT_EQ(Inventory().GetCategoryCode("c9"), "");
    EXPECT_EQ(Inventory().GetInventoryItemRarietyWithClientID("client-cup"), alsoCommon);
    EXPECT_EQ(Inventory().GetInventoryItemRarietyWithID("r1"), common);
    EXPECT_EQ(Inventory().GetInventoryItemWithClientID("second"), second);
}

// Lootboxes at the stand-in backend.
class LootboxTest : public InventoryTest
{
protected:
    void SetUp() override
    {
        // The player creation queues its request on the server made by the base set-up, so it can
        // only follow it.
        InventoryTest::SetUp();
        CreatePlayerThroughTheCache();
    }
    // Builds the resources of a backend answer: documents keyed by object ID under "hits", their
    // sequence under "order", further documents under "helper_objects". The number of hats is the
    // balance after the operation, not a change to it.
    static Variant InventoryResources(int hats, Variant helpers = Variant::MakeTable())
    {
        const std::int64_t now = 1;
        return Variant(Variant::Table{
            {"hits",
             Variant::Table{{"inventory", Variant::Table{{"object_id", "inventory"},
                                                         {"object_type", "base_inventory"},
                                                         {"created_on", now},
                                                         {"updated_on", now},
                                                         {"balances", Variant::Table{{"hat", hats}}}}}}},
            {"order", Variant::List{"inventory"}},
            {"helper_objects", std::move(helpers)}});
    }
};

TEST_F(LootboxTest, APurchaseRefreshesTheInventoryAndASecondOneMeanwhileIsDropped)
{
    backend.Script("POST", "products/box/purchase",
                   testsupport::StandInBackend::Answer::Envelope(200, InventoryResources(2)));
    int fetched = 0;
    VTMarket::Events::MarketEvents::InventoryFetched.Add([&] { ++fetched; });
    std::vector<std::string> heard;
    market->GetLootboxManager()->Purchase("box", [&](const std::string& code, bool ok)
                                          { heard.push_back(code + (ok ? ":ok" : ":failed")); });
    // No frame has run since the first call, so that one is still in flight. This callback must
    // stay silent; if it ran, its "dropped" text would show up in the exact comparison below.
    market->GetLootboxManager()->Purchase("other", [&](const std::string& code, bool)
                                          { heard.push_back("dropped " + code); });
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<std::string>{"box:ok"});
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(Inventory().GetPlayerInventoryQuantityOfInventoryItem(MakeItem("hat").get()), 2);
    EXPECT_TRUE(CallsTo("products/other/purchase").empty());

    // A failing one: false, and nothing refreshed.
    backend.Script("POST", "products/crate/purchase",
                   testsupport::StandInBackend::Answer::Envelope(500, Variant::MakeTable(), "Error"));
    // Accepted although "other" was not: the answer to the first purchase has ended the block.
    market->GetLootboxManager()->Purchase("crate", [&](const std::string& code, bool ok)
                                          { heard.push_back(code + (ok ? ":ok" : ":failed")); });
    // Waits for the second report, since the list already holds "box:ok" and a check for non-empty
    // would pass at once.
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard.back(), "crate:failed");
    EXPECT_EQ(fetched, 1);
}

TEST_F(LootboxTest, AConsumptionReportsEveryTransactionOfEveryOperationInOrder)
{
    const auto transaction = [](const std::string& code, int from, int to) {
        return Variant::Table{{"resource_code", code}, {"original_quantity", from}, {"new_quantity", to}};
    };
    // The inventory comes back as a hit while the operations travel beside it as a helper
    // document. Each operation has its own transactions, and the manager is expected to flatten
    // them: both of the box, then both of the chest.
    const Variant helpers(Variant::Table{
        {"ops",
         Variant::Table{
             {"object_id", "ops"},
             {"object_type", "consume_response_operation"},
             {"created_on", 1},
             {"updated_on", 1},
             {"operations",
              Variant::List{Variant::Table{{"item_code", "box"},
                                           {"transactions", Variant::List{transaction("box", 2, 1),
                                                                          transaction("hat", 0, 1)}}},
                            Variant::Table{{"item_code", "chest"},
                                           {"transactions", Variant::List{transaction("chest", 1, 0),
                                                                          transaction("cup", 3, 5)}}}}}}}});
    backend.Script("POST", "inventory/consume",
                   testsupport::StandInBackend::Answer::Envelope(200, InventoryResources(1, helpers)));
    std::optional<std::vector<InventoryTransaction>> reported;
    bool success = false;
    int calls = 0;
    const auto callback = [&](const std::vector<std::string>&, bool ok,
                              const std::optional<std::vector<InventoryTransaction>>& list)
    {
        ++calls;
        success = ok;
        reported = list;
    };
    market->GetLootboxManager()->Consume({"box", "chest"}, true, callback);
    // Started while the first consumption is in flight and dropped like a second purchase. The
    // single call seen by the backend carries is_reward_type true, which shows that it was the
    // first one.
    market->GetLootboxManager()->Consume({"box"}, false, callback);
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    ASSERT_TRUE(success);
    ASSERT_TRUE(reported.has_value());
    std::vector<std::string> records;
    // Writes code, old quantity and new quantity, so cup going from 3 to 5 reads "cup3>5". The
    // numbers are totals before and after, not differences.
    for (const InventoryTransaction& t : *reported)
        records.push_back(t.itemCode + std::to_string(t.originalQuantity) + ">" +
                          std::to_string(t.newQuantity));
    EXPECT_EQ(records, (std::vector<std::string>{"box2>1", "hat0>1", "chest1>0", "cup3>5"}));
    EXPECT_EQ(Inventory().GetPlayerInventoryQuantityOfInventoryItem(MakeItem("hat").get()), 1);
    const auto consumed = CallsTo("inventory/consume");
    ASSERT_EQ(consumed.size(), 1u);
    EXPECT_EQ(consumed[0].args()["is_reward_type"], Variant(true));
}

} // namespace
} // namespace markettest
