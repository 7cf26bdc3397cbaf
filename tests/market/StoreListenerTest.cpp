/*
 * Checks how AppStore registers products, starts purchases and passes the service's answers to its
 * delegate. Recorder turns each callback into a short string, so a test can compare both the
 * content and the order of what arrived. Requests are answered on a later frame: a first fetch or
 * a purchase needs a Step before its callback. The purchase service is reached through static
 * calls, so outcomes are set before the purchase they apply to.
 */
#include "market/AppStore.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace platform::iap;
using VTMarket::Market::AppStore;

// What the listener forwarded, in order: "fetched:<ids>", "complete:<id>", "failed:<reason>".
struct Recorder : AppStore::IDelegate
{
    void OnFetchedAppStoreProducts(const ProductCollection& products) override
    {
        std::string ids;
        // A trailing "?" marks a product that cannot be bought: gems for sale and retired not for
        // sale give "gems,retired?".
        for (const Product& product : products.all())
            ids += (ids.empty() ? "" : ",") + product.id + (product.availableToPurchase ? "" : "?");
        heard.push_back("fetched:" + ids);
    }
    void OnAppStorePurchasedComplete(const Product& product) override
    {
        heard.push_back("complete:" + product.id);
    }
    void OnAppStorePurchasedFailed(const std::string& reason) override
    {
        heard.push_back("failed:" + reason);
    }
    std::vector<std::string> heard;
};

class StoreListenerTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        PurchaseService::SetStoreProduct("gems", {"$1.99", "USD", 1.99});
        PurchaseService::SetStoreProduct("noads", {"$4.99", "USD", 4.99});
        PurchaseService::SetStoreProduct("vip", {"$9.99", "USD", 9.99});
        // The last argument makes this product known to the store but not for sale. The ID
        // "unknown" used below is not set up at all; both end up marked as unavailable.
        PurchaseService::SetStoreProduct("retired", {"$0.99", "USD", 0.99}, false);
        store.Initialise(&recorder);
    }
    void FetchAndInitialise()
    {
        store.FetchProducts({"noads"}, {"gems", "retired", "unknown"}, {"vip"});
        Step();
    }

    // Declared before the store, so it is destroyed after it and the delegate pointer stays valid
    // for the store's whole life.
    Recorder recorder;
    AppStore store;
};

TEST_F(StoreListenerTest, RegistersByTypeAndDeliversTheCollectionOnceInitialised)
{
    // The argument decides the type: first non-consumables, then consumables, then subscriptions.
    // Products are registered in that order too, which is why noads leads the list and vip has
    // index 4.
    store.FetchProducts({"noads"}, {"gems", "retired", "unknown"}, {"vip"});
    EXPECT_TRUE(recorder.heard.empty());
    EXPECT_FALSE(AppStore::IsInitialized());
    Step();
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"fetched:noads,gems,retired?,unknown?,vip"});
    const auto configuration = PurchaseService::LastConfiguration();
    ASSERT_EQ(configuration.size(), 5u);
    EXPECT_EQ(configuration[0].type, ProductType::NonConsumable);
    EXPECT_EQ(configuration[1].type, ProductType::Consumable);
    EXPECT_EQ(configuration[4].type, ProductType::Subscription);
    ASSERT_NE(AppStore::GetProduct("gems"), nullptr);
    EXPECT_EQ(AppStore::GetProduct("gems")->metadata.localizedPriceString, "$1.99");

    // Initialised: delivered at once, and the new lists are not registered again.
    store.FetchProducts({}, {"vip"}, {});
    EXPECT_EQ(recorder.heard.back(), "fetched:noads,gems,retired?,unknown?,vip");
    EXPECT_EQ(PurchaseService::InitializationCount(), 1);
}

TEST_F(StoreListenerTest, PurchasesTheServiceCannotSellStartNothing)
{
    store.BuyProductID("gems"); // before initialisation
    FetchAndInitialise();
    store.BuyProductID("unknown");
    store.BuyProductID("retired");
    // This ID was not in the fetched lists, unlike the two above, which were fetched but are
    // unavailable.
    store.BuyProductID("missing");
    Step();
    EXPECT_TRUE(PurchaseService::PurchasesStarted().empty());
    // The one entry is the fetch itself, so a refused purchase is not reported as a failure
    // either.
    EXPECT_EQ(recorder.heard.size(), 1u);
}

TEST_F(StoreListenerTest, ForwardsCompletionsAndTheNamesOfFailures)
{
    // Only noads and vip are given an outcome; gems has none and completes by default.
    PurchaseService::SetPurchaseOutcome("noads",
                                        PurchaseOutcome::Fail(PurchaseFailureReason::USER_CANCELLED));
    PurchaseService::SetPurchaseOutcome("vip",
                                        PurchaseOutcome::Fail(PurchaseFailureReason::SERVICE_UNAVAILABLE));
    FetchAndInitialise();
    store.BuyProductID("gems");
    store.BuyProductID("noads");
    store.BuyProductID("vip");
    // Three purchases are under way, but only the fetch has been heard: results arrive with the
    // next frame, in the order of the calls.
    EXPECT_EQ(recorder.heard.size(), 1u);
    Step();
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"fetched:noads,gems,retired?,unknown?,vip", "complete:gems",
                                        "failed:USER_CANCELLED", "failed:SERVICE_UNAVAILABLE"}));
    EXPECT_TRUE(PurchaseService::PendingPurchases().empty());
}

TEST_F(StoreListenerTest, AFailedInitialisationIsSilentAndTheNextFetchTriesAgain)
{
    PurchaseService::SetInitializationFailure(InitializationFailureReason::PurchasingUnavailable);
    FetchAndInitialise();
    EXPECT_TRUE(recorder.heard.empty());
    EXPECT_FALSE(AppStore::IsInitialized());
    // The failure stays set until it is cleared, so without this line the second attempt would
    // fail as well.
    PurchaseService::SetInitializationFailure(std::nullopt);
    PurchaseService::AddPendingPurchase("gems");
    FetchAndInitialise();
    // A completion the store kept arrives with the next initialisation.
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"fetched:noads,gems,retired?,unknown?,vip", "complete:gems"}));
    // The count includes the failed attempt, so one failure and one success make 2.
    EXPECT_EQ(PurchaseService::InitializationCount(), 2);
}

TEST_F(StoreListenerTest, TheRunsDefaultOutcomeOutlivesANewEngine)
{
    PurchaseService::SetRunDefaultPurchaseOutcome(
        PurchaseOutcome::Fail(PurchaseFailureReason::USER_CANCELLED));
    RestartEngine();
    // The store's products are set again for the new engine; only the default outcome is expected
    // to carry over.
    PurchaseService::SetStoreProduct("gems", {"$1.99", "USD", 1.99});
    FetchAndInitialise();
    store.BuyProductID("gems");
    Step();
    // Put back before the check, because this default outlives the engine and would otherwise fail
    // purchases in later tests.
    PurchaseService::SetRunDefaultPurchaseOutcome(PurchaseOutcome::Complete());
    EXPECT_EQ(recorder.heard.back(), "failed:USER_CANCELLED");
}

TEST_F(StoreListenerTest, TheCommandLineOutcomesParse)
{
    EXPECT_FALSE(PurchaseOutcome::Parse("complete")->failure.has_value());
    EXPECT_EQ(PurchaseOutcome::Parse("cancel")->failure, PurchaseFailureReason::USER_CANCELLED);
    EXPECT_EQ(PurchaseOutcome::Parse("fail")->failure, PurchaseFailureReason::PAYMENT_DECLINED);
    // Two optionals are at play: an unknown word gives no outcome at all, while "complete" gives
    // an outcome that holds no failure.
    EXPECT_FALSE(PurchaseOutcome::Parse("later").has_value());
}

} // namespace
