/*
 * Runs the product catalogue, purchases and the market facade against a fixture market and a
 * scripted store. Rows become product documents, the fixture hands them to the product manager as
 * a server answer, and the next frame lets the store reply, so that prices merge and store
 * purchases become possible. Purchase callbacks append to one shared list of strings, which the
 * tests compare whole so that order and stray extra calls both count. Soft purchases are judged by
 * the pending log entries, store purchases by what the purchase service recorded, and both by the
 * analytics events. The last group of tests goes through the facade and needs it installed before
 * use.
 */
#include "MarketFixture.h"

#include "engine/core/Application.h"
#include "market/MarketAccess.h"
#include "settings/SettingsManagerFixture.h"
#include "support/SettingsFeed.h"

#include "market/MarketEvents.h"
#include "platform/iap/PurchaseService.h"
#include "server/documents/InventoryItem.h"
#include "server/documents/ProductCategory.h"

namespace markettest
{
namespace
{

using platform::iap::PurchaseFailureReason;
using platform::iap::PurchaseOutcome;
using platform::iap::PurchaseService;
using ProductPtr = std::shared_ptr<VTServer::Product>;
using Result = VTMarket::Market::ProductManager::PurchaseResult;

// A catalogue product: its code, whether the store sells it, its order and the rest as named.
struct Row
{
    using Costs = std::vector<std::pair<std::string, int>>;
    using Effects = std::vector<std::tuple<std::string, std::string, int>>;
    // The defaults give an active consumable sold for soft currency and shown in the shop.
    // Arguments are positional, so a row that sets a late one, such as the category, must spell
    // out all those before it. The constructor is not explicit, which lets tests write rows as
    // plain braces.
    Row(std::string code, bool store = false, int order = 0, bool consumable = true, std::string type = "",
        Costs costs = {}, Effects effects = {}, bool showInShop = true, bool active = true,
        std::string category = "")
        : code(std::move(code)), store(store), order(order), consumable(consumable), type(std::move(type)),
          costs(std::move(costs)), effects(std::move(effects)), showInShop(showInShop), active(active),
          category(std::move(category))
    {
    }
    std::string code;
    bool store;
    int order;
    bool consumable;
    std::string type;
    // Currency code and amount for each cost, in the order they are to be charged.
    Costs costs;
    // Object type, code and quantity for each thing the purchase grants.
    Effects effects;
    bool showInShop;
    bool active;
    // Matched against a category's objectID, not its code.
    std::string category;
};

// Builds the document a row describes. Object ID, client ID and name are derived from the code, so
// "gems" becomes "product-gems", "client-gems" and "The gems", and tests can look products up by
// any of these without setting them.
ProductPtr MakeProduct(const Row& row)
{
    auto product = std::make_shared<VTServer::Product>();
    product->objectID = "product-" + row.code;
    product->code = row.code;
    product->clientID = "client-" + row.code;
    product->name = "The " + row.code;
    product->requiresStoreReceipt = row.store;
    product->order = row.order;
    product->consumable = row.consumable;
    // An empty type leaves the field as the document's own default rather than storing an empty
    // string.
    if (!row.type.empty()) product->productType = row.type;
    product->showInShop = row.showInShop;
    product->active = row.active;
    if (!row.category.empty()) product->category = row.category;
    // A soft product gets a cost list even when it has no costs, while a store product without
    // costs keeps the field unset. The "free" row below therefore tests an empty list, not a
    // missing one.
    if (!row.costs.empty() || !row.store) product->costs.emplace();
    for (const auto& [currency, value] : row.costs)
    {
        VTServer::Product::Cost cost;
        cost.relatedCode = currency;
        cost.value = value;
        product->costs->push_back(cost);
    }
    // The list is present even when the row grants nothing.
    product->sideEffects.emplace();
    for (const auto& [type, code, quantity] : row.effects)
    {
        VTServer::Product::SideEffect effect;
        effect.relatedObjectType = type;
        effect.relatedCode = code;
        effect.quantity = quantity;
        product->sideEffects->push_back(effect);
    }
    return product;
}

// Reduces products to their codes in the same order, so one comparison checks membership and
// ordering together. A product without a code shows as an empty string instead of failing.
std::vector<std::string> Codes(const std::vector<ProductPtr>& products)
{
    std::vector<std::string> codes;
    for (const ProductPtr& product : products)
        codes.push_back(product->code.value_or(""));
    return codes;
}

// Whether the recorded event carries this value under any parameter.
bool Carries(const testsupport::RecordedEvent& event, const Variant& value)
{
    // The key is ignored, so a match proves that the value was reported but not under which name.
    // Expected values need to be distinctive within their event.
    for (const auto& [key, held] : event.parameters)
        if (held == value) return true;
    return false;
}

// Starts the market with four known store products and gives the tests helpers to deliver a
// catalogue, buy from it and read back the results.
class ProductTest : public MarketTest
{
protected:
    void SetUp() override
    {
        MarketTest::SetUp();
        // The store's products are set before the market starts, and a catalogue code matches one
        // of them by its ID. The euro price is written with a comma, so its text cannot be
        // confused with the numeric 4.99. The final false makes "retired" known to the store but
        // not available.
        PurchaseService::SetStoreProduct("gems", {"$1.99", "USD", 1.99});
        PurchaseService::SetStoreProduct("noads", {"4,99 €", "EUR", 4.99});
        PurchaseService::SetStoreProduct("vip", {"$9.99", "USD", 9.99});
        PurchaseService::SetStoreProduct("retired", {"$0.99", "USD", 0.99}, false);
        StartMarket();
        // Counts finished fetches, not answers: the count is still 0 straight after an answer and
        // rises once the store has replied in the next frame.
        VTMarket::Events::MarketEvents::ProductsFetched.Add([this] { ++productsFetched; });
    }

    // A catalogue answer, then a frame for the store to answer.
    void Catalogue(const std::vector<Row>& rows,
                   const std::vector<std::shared_ptr<VTServer::ServerObjectDocument>>& helpers = {},
                   bool fromCache = false)
    {
        std::vector<std::shared_ptr<VTServer::ServerObjectDocument>> hits;
        for (const Row& row : rows)
            hits.push_back(MakeProduct(row));
        VTServer::ResponseObjectHandler* answer = Answer(hits, helpers);
        // The cached and the fresh answer enter through different methods but are expected to
        // build the same kind of catalogue.
        if (fromCache)
            Products().GetProductsCacheSuccess(answer);
        else
            Products().GetProductsSuccess(answer);
        // Without this frame the store products would still show "-" as their price and the fetch
        // would not have been announced.
        Step();
    }
    // Buys the product; the results the callback heard, as "code:result" (none: "-").
    void Buy(const std::string& code)
    {
        // The callback may run inside this call, as it does for soft products and for ones the
        // store cannot sell, or in a later frame when the store has to answer. Tests of store
        // purchases therefore step before reading the results.
        Products().BuyProduct(Products().GetProductWithCode(code),
                              [this](const ProductPtr& product, Result result)
                              {
                                  // A null product is recorded as "-", while a product lacking a
                                  // code leaves the part before the colon empty.
                                  heard.push_back((product ? product->code.value_or("") : "-") + ":" +
                                                  std::to_string(static_cast<int>(result)));
                              });
    }
    // Builds the expected string in the format the purchase callbacks record. The two must stay
    // alike, or comparisons fail whatever the market does.
    static std::string Heard(const std::string& code, Result result)
    {
        return code + ":" + std::to_string(static_cast<int>(result));
    }
    // Renders the pending log entries as text, oldest first, for example "bank coin -10". Entries
    // a test seeded itself are included.
    std::vector<std::string> Entries()
    {
        std::vector<std::string> entries;
        // Any object type other than BANK is printed as "inventory", so an entry of a third type
        // would not stand out here.
        for (const auto& mutation : Log().GetPendingMutations())
            entries.push_back((mutation.objectType == ObjectType::BANK ? "bank " : "inventory ") +
                              mutation.objectKey + " " + std::to_string(mutation.amount));
        return entries;
    }

    int productsFetched = 0;
    // Each callback result in the order it arrived, across all purchases of the test.
    std::vector<std::string> heard;
};

TEST_F(ProductTest, AStoreProductShowsNoPriceUntilTheStoreMergesItsOwn)
{
    // A price text left from an earlier merge stays, unless the price is the placeholder 0.01.
    const ProductPtr placeholder = MakeProduct({"noads", true});
    placeholder->localizedPrice = "$0.01";
    placeholder->price = 0.01;
    const ProductPtr kept = MakeProduct({"vip", true});
    kept->localizedPrice = "$9.99";
    kept->price = 9.99;
    // The answer is delivered directly instead of through Catalogue, because the checks below need
    // the state before the store's frame.
    Products().GetProductsSuccess(
        Answer({MakeProduct({"gems", true}), MakeProduct({"coins", false}), placeholder, kept}));
    EXPECT_EQ(Products().GetProductWithCode("gems")->localizedPrice, "-");
    EXPECT_EQ(placeholder->localizedPrice, "-");
    EXPECT_EQ(kept->localizedPrice, "$9.99");
    // A soft product gets no price text at all, not even the dash that marks a store price still
    // to come.
    EXPECT_FALSE(Products().GetProductWithCode("coins")->localizedPrice.has_value());
    EXPECT_EQ(productsFetched, 0);
    Step();
    const ProductPtr gems = Products().GetProductWithCode("gems");
    EXPECT_EQ(gems->localizedPrice, "$1.99");
    EXPECT_EQ(gems->currencyCode, "USD");
    EXPECT_DOUBLE_EQ(gems->price, 1.99);
    // Lookup by code, by client ID and among verified products all lead to the same object, so a
    // merged price is visible through each of them.
    EXPECT_EQ(Products().GetStoreVerifiedProduct("gems"), gems);
    EXPECT_EQ(Products().GetProductWithClientID("client-gems"), gems);
    // The merge writes into the existing product object, which is why the pointer held by the test
    // sees "-" turn into the store's text.
    EXPECT_EQ(placeholder->localizedPrice, "4,99 €");
    EXPECT_EQ(productsFetched, 1);
}

// Non-consumables register (and come back from the store) before consumables.
class MergeOrderTest : public ProductTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(MergeOrderTest, UnverifiedProductsComeFirstThenVerifiedOnesInStoreOrderAndTheShopSortsByOrder)
{
    // The parameter only changes whether "vip" is consumable, and with it the order in which the
    // store returns "vip" and "gems".
    const bool vipConsumable = GetParam();
    Catalogue({{"A", false, 2, true, "", {{"coin", 1}}},
               {"gems", true, 1},
               {"retired", true, 0},
               {"vip", true, 3, vipConsumable},
               {"D", false, 2, true, "", {{"coin", 1}}}});
    // "A", "retired" and "D" are not verified by the store and keep their catalogue order in
    // front. When both verified products are consumable, "gems" stays ahead of "vip" as listed; a
    // non-consumable "vip" moves ahead of it.
    EXPECT_EQ(Codes(Products().GetProducts()),
              vipConsumable ? (std::vector<std::string>{"A", "retired", "D", "gems", "vip"})
                            : (std::vector<std::string>{"A", "retired", "D", "vip", "gems"}));
    // Equal orders keep catalogue order.
    EXPECT_EQ(Codes(Products().GetAllShopProducts(false)),
              (std::vector<std::string>{"retired", "gems", "A", "D", "vip"}));
    // Being unavailable keeps "retired" out of the verified lookup and leaves its price a dash,
    // yet it stays in the catalogue and in the shop list.
    EXPECT_EQ(Products().GetProductWithCode("retired")->localizedPrice, "-");
    EXPECT_EQ(Products().GetStoreVerifiedProduct("retired"), nullptr);
}

// Bool supplies false and true, so the test runs once for each kind of "vip".
INSTANTIATE_TEST_SUITE_P(Registration, MergeOrderTest, ::testing::Bool());

TEST_F(ProductTest, ASubscriptionRegistersAsOneEvenWhenMarkedConsumable)
{
    // The rows are listed in the reverse of the expected registration order, so passing requires a
    // real regrouping. "vip" is flagged consumable as well, which its subscription type must
    // override.
    Catalogue({{"vip", true, 0, true, "subscription"}, {"gems", true, 0, true}, {"noads", true, 0, false}});
    const auto configuration = PurchaseService::LastConfiguration();
    // Stops the test here if the size is wrong, since the lines below index up to 2.
    ASSERT_EQ(configuration.size(), 3u);
    EXPECT_EQ(configuration[0].id, "noads");
    EXPECT_EQ(configuration[0].type, platform::iap::ProductType::NonConsumable);
    EXPECT_EQ(configuration[1].id, "gems");
    EXPECT_EQ(configuration[1].type, platform::iap::ProductType::Consumable);
    EXPECT_EQ(configuration[2].id, "vip");
    EXPECT_EQ(configuration[2].type, platform::iap::ProductType::Subscription);
}

TEST_F(ProductTest, EveryAnswerRebuildsTheCatalogueAndMergesAgain)
{
    // The first answer comes from the cache and the second as a fresh one, and each is expected to
    // announce a fetch.
    Catalogue({{"gems", true, 0}, {"A", false, 0}}, {}, true);
    EXPECT_EQ(productsFetched, 1);
    // "A" is missing from this answer and must vanish, while "gems" appears twice, with orders 0
    // and 5.
    Catalogue({{"gems", true, 0}, {"B", false, 0}, {"gems", true, 5}});
    EXPECT_EQ(productsFetched, 2);
    EXPECT_EQ(Codes(Products().GetProducts()), (std::vector<std::string>{"B", "gems"}));
    EXPECT_EQ(Products().GetProductWithCode("gems")->order, 0)
        << "the first of two products of one code is kept";
    EXPECT_EQ(Products().GetProductWithCode("gems")->localizedPrice, "$1.99");
    // The second merge reuses the store connection: two answers, but one initialisation.
    EXPECT_EQ(PurchaseService::InitializationCount(), 1);
    // A failed request changes nothing.
    Products().GetProductsFail();
    EXPECT_TRUE(Products().HasProducts());
}

TEST_F(ProductTest, TheShopListsOnlyProductsShownInTheShopByCategoryAndActivity)
{
    // Both categories share one objectID under different codes. The first one wins, so "hats"
    // finds the products and "other" finds none.
    auto hats = std::make_shared<VTServer::ProductCategory>();
    hats->objectID = "cat-hats";
    hats->code = "hats";
    auto again = std::make_shared<VTServer::ProductCategory>();
    again->objectID = "cat-hats";
    again->code = "other";
    // Each row differs in one respect: not shown in the shop, inactive, ordinary, or pointing at a
    // category that was not delivered.
    Catalogue({{"hidden", false, 0, true, "", {{"coin", 1}}, {}, false, true, "cat-hats"},
               {"sleeping", false, 1, true, "", {{"coin", 1}}, {}, true, false, "cat-hats"},
               {"shown", false, 2, true, "", {{"coin", 1}}, {}, true, true, "cat-hats"},
               {"loose", false, 3, true, "", {{"coin", 1}}, {}, true, true, "cat-none"}},
              {hats, again});
    // The flag decides whether inactive products are included. It never brings back "hidden", and
    // an unknown category does not keep "loose" out of the unfiltered list.
    EXPECT_EQ(Codes(Products().GetAllShopProducts(false)), (std::vector<std::string>{"shown", "loose"}));
    EXPECT_EQ(Codes(Products().GetAllShopProducts(true)),
              (std::vector<std::string>{"sleeping", "shown", "loose"}));
    EXPECT_EQ(Codes(Products().GetAllShopProducts("hats", false)), std::vector<std::string>{"shown"});
    EXPECT_EQ(Codes(Products().GetAllShopProducts("hats", true)),
              (std::vector<std::string>{"sleeping", "shown"}));
    EXPECT_TRUE(Products().GetAllShopProducts("other", true).empty());
}

TEST_F(ProductTest, ASoftProductTakesItsCostsAfterGrantingItsSideEffects)
{
    Catalogue({{"pack", false, 0, true, "", {{"coin", 10}}, {{"item", "hat", 1}, {"currency", "gem", 2}}}});
    // Seeds exactly the price, so the purchase is just affordable and leaves 0.
    Log().DoBankTransaction("coin", 10, "seed");
    // Clears the recorded events so that the indexes below count only those of the purchase. The
    // seed's log entry is untouched and still heads the entry list.
    analytics->events.clear();
    Buy("pack");
    EXPECT_EQ(heard, std::vector<std::string>{Heard("pack", Result::SUCCESS)});
    EXPECT_EQ(market->GetBalanceForCurrency("coin"), 0);
    // Side effects are logged in their listed order and the cost comes last. Reversing that would
    // change the sequence that this comparison fixes.
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"bank coin 10", "inventory hat 1", "bank gem 2", "bank coin -10"}));
    // The log entry for the cost is described as "none"; the readable reason appears only in the
    // event checked below.
    EXPECT_EQ(Log().GetPendingMutations().back().description, "none");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"game_item", "game_item", "currency_transaction",
                                                      "currency_transaction"}));
    // Event 2 is the gem grant, which names the product as its source. Event 3 is the coin cost,
    // which carries a fixed reason and the negative amount.
    EXPECT_TRUE(Carries(analytics->events[2], Variant("The pack")));
    EXPECT_TRUE(Carries(analytics->events[3], Variant("purchase_with_soft_currency")));
    EXPECT_TRUE(Carries(analytics->events[3], Variant(std::int64_t{-10})));
}

TEST_F(ProductTest, ASoftProductThatCannotBeAffordedChangesNothing)
{
    Catalogue({{"pack", false, 0, true, "", {{"coin", 10}}, {{"item", "hat", 1}}},
               {"free", false, 0, true, "", {}, {{"item", "hat", 1}}}});
    // One coin short of the price of 10.
    Log().DoBankTransaction("coin", 9, "seed");
    analytics->events.clear();
    Buy("pack");
    // A product with an empty cost list is refused too: no cost means not for sale for soft
    // currency, rather than free.
    Buy("free");
    EXPECT_EQ(heard, (std::vector<std::string>{Heard("pack", Result::CANNOT_AFFORD),
                                               Heard("free", Result::CANNOT_AFFORD)}));
    // Only the seed remains, so neither refusal granted the hat or took coins.
    EXPECT_EQ(Entries(), std::vector<std::string>{"bank coin 9"});
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(ProductTest, AffordabilityComparesEveryNamedCurrencyAgainstItsClampedBalance)
{
    struct Case
    {
        std::vector<std::pair<std::string, int>> costs;
        bool affordable;
    };
    // Balances of 5 and 2, and a negative sum of -3 that reads as 0.
    Log().DoBankTransaction("coin", 5, "");
    Log().DoBankTransaction("gem", 2, "");
    Log().DoBankTransaction("debt", -3, "");
    // A cost equal to the balance is affordable, and one currency falling short refuses the whole
    // product. A cost without a currency name is skipped when a named one stands beside it, but
    // alone it leaves nothing to compare and the answer is no. The debt of -3 counts as 0, so a
    // cost of 0 passes and a cost of 1 does not.
    const std::vector<Case> cases = {
        {{{"coin", 5}, {"gem", 2}}, true},
        {{{"coin", 5}, {"gem", 3}}, false},
        {{{"", 0}}, false},
        {{{"", 0}, {"coin", 1}}, true},
        {{{"debt", 0}}, true},
        {{{"debt", 1}}, false},
    };
    for (const Case& c : cases)
    {
        const ProductPtr product = MakeProduct({"p", false, 0, true, "", c.costs});
        // The message gives the number of costs and the last currency, which tells the cases apart
        // when one fails.
        EXPECT_EQ(market->CanAffordProduct(*product), c.affordable) << c.costs.size() << c.costs.back().first;
    }
    EXPECT_EQ(market->GetBalanceForCurrency("debt"), 0);
    // A product that was never given costs is refused like one whose list is empty.
    EXPECT_FALSE(market->CanAffordProduct(VTServer::Product()));
}

TEST_F(ProductTest, ACurrencyTransactionOfZeroAddsNoEntryButIsReported)
{
    Log().DoBankTransaction("coin", 4, "");
    const std::size_t entries = Log().GetPendingMutations().size();
    market->DoCurrencyTransaction("coin", 0, "nothing");
    EXPECT_EQ(Log().GetPendingMutations().size(), entries);
    ASSERT_EQ(EventNames(), std::vector<std::string>{"currency_transaction"});
    // The amount is 0, so the 4 found in the event is the balance reported with it.
    EXPECT_TRUE(Carries(analytics->events[0], Variant(std::int64_t{4})));
    EXPECT_TRUE(Carries(analytics->events[0], Variant("soft_currency_coin")));
}

TEST_F(ProductTest, AStorePurchaseCompletesThroughTheStoreAndIsAnnounced)
{
    Catalogue({{"noads", true, 0, false, "", {}, {{"item", "noads_flag", 1}}}});
    int purchased = 0;
    std::vector<std::string> purchasedProducts;
    VTMarket::Events::MarketEvents::ProductPurchased.Add([&] { ++purchased; });
    VTMarket::Events::MarketEvents::ProductPurchasedWithProduct.Add(
        [&](const VTServer::Product& product) { purchasedProducts.push_back(product.code.value_or("")); });
    // The second request arrives while the first is still in progress. It is dropped without a
    // callback, which is why one result and one started purchase are expected below.
    Buy("noads");
    Buy("noads");
    EXPECT_TRUE(heard.empty());
    // The store answers in this frame; until then no callback has run.
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{Heard("noads", Result::SUCCESS)});
    EXPECT_EQ(PurchaseService::PurchasesStarted(), std::vector<std::string>{"noads"});
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(purchasedProducts, std::vector<std::string>{"noads"});
    // An item carrying nothing but the code is enough to ask about ownership.
    auto flag = std::make_shared<VTServer::InventoryItem>();
    flag->code = "noads_flag";
    EXPECT_TRUE(Inventory().GetPlayerOwnsInventoryItem(flag.get()));
    // A store purchase grants its item without adding a pending entry, unlike the soft purchase
    // above, which logs each grant.
    EXPECT_TRUE(Log().GetPendingMutations().empty());
    ASSERT_EQ(EventNames(), std::vector<std::string>{"iap_complete"});
    EXPECT_TRUE(Carries(analytics->events[0], Variant("EUR")));
    // The event holds the price as a float, so the expected value is written as one instead of the
    // double set in the store.
    EXPECT_TRUE(Carries(analytics->events[0], Variant(4.99f)));
}

TEST_F(ProductTest, AFailedStorePurchaseAnswersErrorAndReportsTheReason)
{
    // The outcome is scripted per product ID and must be in place before the store handles the
    // purchase.
    PurchaseService::SetPurchaseOutcome("gems",
                                        PurchaseOutcome::Fail(PurchaseFailureReason::PAYMENT_DECLINED));
    Catalogue({{"gems", true, 0}});
    Buy("gems");
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{Heard("gems", Result::ERROR)});
    ASSERT_EQ(EventNames(), std::vector<std::string>{"iap_failed"});
    // The reason reaches the event as the name of the enumerator.
    EXPECT_TRUE(Carries(analytics->events[0], Variant("PAYMENT_DECLINED")));
    // A failure with nothing in progress does nothing.
    Products().OnAppStorePurchasedFailed("UNKNOWN");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(EventNames().size(), 1u);
}

TEST_F(ProductTest, AProductTheStoreCannotSellAnswersErrorAtOnce)
{
    // "retired" is unavailable, "ghost" unknown to the store; "late" asks before the store is up.
    Catalogue({{"retired", true, 0}, {"ghost", true, 0}});
    Buy("retired");
    Buy("ghost");
    // Checked before any further frame: these refusals come back inside the call, without waiting
    // for the store.
    EXPECT_EQ(heard,
              (std::vector<std::string>{Heard("retired", Result::ERROR), Heard("ghost", Result::ERROR)}));
    // The extra frame shows that nothing was queued, since no purchase starts and no second result
    // follows.
    Step();
    EXPECT_TRUE(PurchaseService::PurchasesStarted().empty());
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(ProductTest, ACompletionWithNothingInProgressStillGrantsAndAnnounces)
{
    // A purchase finished after a restart: the store delivers it at initialisation.
    PurchaseService::AddPendingPurchase("noads");
    int purchased = 0;
    VTMarket::Events::MarketEvents::ProductPurchased.Add([&] { ++purchased; });
    Catalogue({{"noads", true, 0, false, "", {}, {{"item", "noads_flag", 1}}}});
    EXPECT_EQ(purchased, 1);
    // No purchase was requested in this run, so there is no callback to answer; the grant and the
    // announcement do not depend on one.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(EventNames(), std::vector<std::string>{"iap_complete"});
    // Handling the purchase also confirms it with the store, which then no longer lists it as
    // pending.
    EXPECT_TRUE(PurchaseService::PendingPurchases().empty());
    // A completion for a product the catalogue does not hold is ignored.
    platform::iap::Product elsewhere;
    elsewhere.id = "elsewhere";
    Products().OnAppStorePurchasedComplete(elsewhere);
    EXPECT_EQ(purchased, 1);
}

// The facade's store operations answer from the market manager installed with it.
class MarketManagerTest : public ProductTest
{
protected:
    // The settings manager joins the facade after the services the fixture starts.
    void SetUp() override
    {
        ProductTest::SetUp();
        feed = std::make_unique<testsupport::SettingsFeed>();
    }
    void TearDown() override
    {
        // The feed is created last and also released last, so it is still alive while the base
        // fixture tears down.
        ProductTest::TearDown();
        feed.reset();
    }
    // The parsed result is dereferenced at once, so the text must be valid settings JSON.
    void Settings(std::string_view json) { feed->Deliver(*settingstest::ParseSettings(json)); }
    // Buys through the facade and steps a frame for the store. Results go into the same list and
    // format as those of Buy, so Heard applies here as well.
    void BuyNoAds()
    {
        Zirodadu::Market()->BuyNoAds(
            [this](const ProductPtr& product, Result result)
            {
                heard.push_back((product ? product->code.value_or("") : "-") + ":" +
                                std::to_string(static_cast<int>(result)));
            });
        Step();
    }
    std::unique_ptr<testsupport::SettingsFeed> feed;
};

TEST_F(MarketManagerTest, NoAdsIsBoughtOnlyThroughTheSettingsClientID)
{
    Zirodadu::InitialiseMarketZirodadu(market.get());
    Catalogue({{"noads", true, 0, false}});
    // Three silent refusals in a row: no settings delivered yet, an empty client ID, and an ID
    // that matches no product. In none of them does the callback run.
    BuyNoAds();
    Settings(R"({"marketSettings":{"noAdsClientID":""}})");
    BuyNoAds();
    Settings(R"({"marketSettings":{"noAdsClientID":"client-missing"}})");
    BuyNoAds();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(PurchaseService::PurchasesStarted().empty());
    Settings(R"({"marketSettings":{"noAdsClientID":"client-noads"}})");
    BuyNoAds();
    EXPECT_EQ(heard, std::vector<std::string>{Heard("noads", Result::SUCCESS)});
}

TEST_F(MarketManagerTest, TheSubscriptionLinkOpensOnlyWhenSet)
{
    Zirodadu::InitialiseMarketZirodadu(market.get());
    // The list of opened links is static and may already hold some, so the test compares against
    // the count at its start.
    const std::size_t opened = engine::Application::openedURLs().size();
    Zirodadu::Market()->OpenAppSubscriptions();
    Settings(R"({"subscriptionSettings":{"subscriptionLink":""}})");
    Zirodadu::Market()->OpenAppSubscriptions();
    EXPECT_EQ(engine::Application::openedURLs().size(), opened);
    Settings(R"({"subscriptionSettings":{"subscriptionLink":"https://example.com/manage"}})");
    Zirodadu::Market()->OpenAppSubscriptions();
    ASSERT_EQ(engine::Application::openedURLs().size(), opened + 1);
    EXPECT_EQ(engine::Application::openedURLs().back(), "https://example.com/manage");
}

TEST_F(MarketManagerTest, TheFacadeForwardsBalancesLookupsAndInventoryTransactions)
{
    Zirodadu::MarketAccess* access = nullptr;
    Zirodadu::InitialiseMarketZirodadu(market.get());
    access = Zirodadu::Market();
    ASSERT_TRUE(access);
    Catalogue({{"gems", true, 1}, {"pack", false, 2, true, "", {{"coin", 5}}}});
    EXPECT_EQ(access->GetProductWithClientID("client-pack"), Products().GetProductWithCode("pack"));
    EXPECT_FALSE(access->GetProductWithClientID("client-none"));
    EXPECT_EQ(Codes(access->GetAllShopProducts(false)), Codes(Products().GetAllShopProducts(false)));
    // The stored sum becomes -5 but reads as 0. Adding 12 later gives 7, not 12, which shows that
    // the clamp applies to reading and not to the sum. The pack costs 5, so it turns affordable at
    // that point.
    Log().DoBankTransaction("coin", -5, "");
    EXPECT_EQ(access->GetBalanceForCurrency("coin"), 0);
    EXPECT_FALSE(access->CanAffordProduct(*Products().GetProductWithCode("pack")));
    access->DoCurrencyTransaction("coin", 12, "gift");
    EXPECT_EQ(access->GetBalanceForCurrency("coin"), 7);
    EXPECT_TRUE(access->CanAffordProduct(*Products().GetProductWithCode("pack")));

    auto item = std::make_shared<VTServer::InventoryItem>();
    item->code = "hat";
    const std::size_t entries = Log().GetPendingMutations().size();
    // A null item and a quantity of 0 are both ignored without an entry.
    access->DoInventoryTransaction(nullptr, 3);
    access->DoInventoryTransaction(item.get(), 0);
    EXPECT_EQ(Log().GetPendingMutations().size(), entries);
    access->DoInventoryTransaction(item.get(), 3);
    ASSERT_EQ(Log().GetPendingMutations().size(), entries + 1);
    EXPECT_EQ(Log().GetPendingMutations().back().objectType, ObjectType::INVENTORY);
    EXPECT_EQ(Log().GetPendingMutations().back().objectKey, "hat");
    EXPECT_EQ(Log().GetPendingMutations().back().amount, 3);
    // Logging a transaction for an item does not make the item itself available for lookup by
    // code.
    EXPECT_FALSE(access->GetInventoryItemWithCode("hat"));
}

} // namespace
} // namespace markettest
