/*
 * Checks when the subscription pop-up opens, what it shows and what it buys. Json builds the
 * settings with the thresholds, BootCheck places the game at a given boot, and Opened reports and
 * closes a pop-up so that the next check starts from none. Boot counts and games played are
 * compared with values in the save store, so the steps of a test build on each other and their
 * order matters.
 */
#include "StoreFrontFixture.h"

#include "core/events/CoreEvents.h"
#include "core/events/UIEvents.h"
#include "core/save/buckets/BucketSubscription.h"
#include "core/ui/PopUpBase.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "market/SubscriptionFullScreenPopUp.h"
#include "market/SubscriptionManager.h"
#include "platform/iap/PurchaseService.h"
#include "services/localisation/LocalisationAccess.h"

namespace markettest
{
namespace
{

using Bucket = VTCore::BucketSubscription;
using VTMarket::UI::SubscriptionFullScreenPopUp;

class SubscriptionTest : public StoreFrontTest
{
protected:
    VTMarket::Market::SubscriptionManager& Subscriptions() { return *market->GetSubscriptionManager(); }

    // Thresholds a test does not care about are set to 99, out of reach of the few boots and games
    // used here. The trial length of 3 and the two client IDs are fixed, and the pop-up test
    // relies on them.
    static std::string Json(int firstBoots, int firstBootsThisVersion, int loopBoots, int firstGames = 0,
                            int loopGames = 0)
    {
        return R"({"subscriptionSettings":{"subscriptionEnabledAndroid":true,"firstShowAfterXBoots":)" +
               std::to_string(firstBoots) + R"(,"firstShowAfterXBootsThisVersion":)" +
               std::to_string(firstBootsThisVersion) + R"(,"loopShowAfterXBoots":)" +
               std::to_string(loopBoots) + R"(,"firstShowAfterXGames":)" + std::to_string(firstGames) +
               R"(,"loopShowAfterXGames":)" + std::to_string(loopGames) +
               R"(,"trialPeriodLength":3,"subscriptionProductClientIDWeekly":"client-week",)"
               R"("subscriptionProductClientIDMonthly":"client-month"}})";
    }
    // Whether a subscription pop-up is open; closes it.
    bool Opened()
    {
        SubscriptionFullScreenPopUp* popup = engine::FindObjectOfType<SubscriptionFullScreenPopUp>();
        if (!popup) return false;
        // Destroyed at once and not at the end of the frame, so a second call in the same frame
        // does not find the old pop-up again.
        engine::DestroyImmediate(popup->gameObject());
        return true;
    }
    void BootCheck(int boot, int bootThisVersion)
    {
        // Both counts are written before the check runs, since the first showing depends on the
        // two together.
        SetBoots(boot);
        m_save->SetInt(VTCore::BucketUseStats::STATS_BOOT_COUNT_THIS_VERSION, "", bootThisVersion);
        Subscriptions().TryShowBootPopUp();
    }
};

TEST_F(SubscriptionTest, TheBootPopUpFirstFollowsBothBootCountsThenTheLoopOnly)
{
    // First showing at boot 1 of both counts, then one every 3 boots.
    Settings(Json(1, 1, 3));
    BootCheck(1, 1);
    EXPECT_TRUE(Opened()) << "first boot";
    // Counted from the showing at boot 1, boots 2 and 3 are only 1 and 2 boots later, short of the
    // loop's 3. Boot 4 is 3 later and is due.
    for (int boot : {2, 3})
    {
        BootCheck(boot, boot);
        EXPECT_FALSE(Opened()) << "boot " << boot;
    }
    // An update reset the per-version count: only the loop counts now.
    BootCheck(4, 0);
    EXPECT_TRUE(Opened()) << "fourth boot";
    EXPECT_EQ(Zirodadu::Core()->GetInt(Bucket::BOOT_POPUP_TIMES_SHOWN, 0), 2);
    EXPECT_EQ(Zirodadu::Core()->GetInt(Bucket::BOOT_POPUP_BOOT_COUNT_LAST_SHOWN, 0), 4);
}

// One row of the queue test: the threshold and the two switches that decide whether the pop-up
// opens, and the expected result.
struct QueueCase
{
    const char* name;
    int firstShowAfterXBoots;
    bool enabledInSettings;
    bool clientSwitch;
    bool opens;
};

class SubscriptionQueueTest : public SubscriptionTest, public ::testing::WithParamInterface<QueueCase>
{
};

TEST_P(SubscriptionQueueTest, TheBootCheckReleasesTheStartUpQueue)
{
    const QueueCase& c = GetParam();
    std::string json = Json(c.firstShowAfterXBoots, 1, 3);
    // The 33 is the length of the text searched for: 28 for the quoted key, 1 for the colon and 4
    // for true. It has to change with that text; if the text is not found, replace throws.
    if (!c.enabledInSettings)
        json.replace(json.find("\"subscriptionEnabledAndroid\":true"), 33,
                     "\"subscriptionEnabledAndroid\":false");
    Settings(json);
    m_interface->m_subscriptionsClientSwitchEnabled = c.clientSwitch;
    SetBoots(1);
    m_save->SetInt(VTCore::BucketUseStats::STATS_BOOT_COUNT_THIS_VERSION, "", 1);
    int next = 0;
    // Stands in for whatever waits behind the boot check. It has to run exactly once in every
    // case, or a pop-up that is not due would hold up the start.
    m_queue->Subscribe(VTCore::EventsQueue::Event(this, "Next", [&next] { ++next; }), 6);
    // The end of the splash screen sets the queue going; the Step then lets the check and the next
    // entry run.
    VTCore::Events::CoreEvents::SendOnSplashScreenCompleted(true);
    Step();
    // This also closes the pop-up, so in the Due case the count below is read after closing.
    EXPECT_EQ(Opened(), c.opens);
    EXPECT_EQ(next, 1);
}

// The boot count is 1 in each case. NotDue fails on its threshold of 5, while the last two would
// be due and are held back by one switch each.
INSTANTIATE_TEST_SUITE_P(Cases, SubscriptionQueueTest,
                         ::testing::Values(QueueCase{"Due", 1, true, true, true},
                                           QueueCase{"NotDue", 5, true, true, false},
                                           QueueCase{"ClientSwitchOff", 1, true, false, false},
                                           QueueCase{"SettingsSwitchOff", 1, false, true, false}),
                         [](const ::testing::TestParamInfo<QueueCase>& info) { return info.param.name; });

TEST_F(SubscriptionTest, GamesPlayedThresholdsAndTheRequestedPopUpShareTheSpacing)
{
    // The boot thresholds are out of reach, so only games count: the first showing needs 0 games
    // and each later one needs 2 more.
    Settings(Json(99, 99, 99, 0, 2));
    EXPECT_TRUE(Zirodadu::Market()->TryShowGameSubscriptionPopUp()) << "first threshold 0";
    EXPECT_TRUE(Opened());
    // No game has been played since the showing, and one is still too few; the second play below
    // makes it due.
    EXPECT_FALSE(Zirodadu::Market()->TryShowGameSubscriptionPopUp());
    m_stats->RecordANewPlay();
    EXPECT_FALSE(Zirodadu::Market()->TryShowGameSubscriptionPopUp());
    m_stats->RecordANewPlay();
    EXPECT_TRUE(Zirodadu::Market()->TryShowGameSubscriptionPopUp()) << "two more games";
    EXPECT_TRUE(Opened());
    EXPECT_EQ(Zirodadu::Core()->GetInt(Bucket::GAME_POPUP_TIMES_SHOWN, 0), 2);

    // The third play comes one game after the last showing, too early for an automatic pop-up, but
    // a request by the user ignores the spacing.
    m_stats->RecordANewPlay();
    EXPECT_TRUE(Zirodadu::Market()->ShowUserRequestedSubscriptionFullScreenPopUp());
    EXPECT_TRUE(Opened());
    EXPECT_EQ(Zirodadu::Core()->GetInt(Bucket::GAME_POPUP_TIMES_SHOWN, 0), 2) << "no counter changes";
    // Four games are played by now, 2 after the last automatic showing but only 1 after the
    // request at 3. The refusal shows that spacing runs from the request, so the next showing is
    // due at 5.
    m_stats->RecordANewPlay();
    EXPECT_FALSE(Zirodadu::Market()->TryShowGameSubscriptionPopUp()) << "spacing restarted by the request";
    m_stats->RecordANewPlay();
    EXPECT_TRUE(Zirodadu::Market()->TryShowGameSubscriptionPopUp());
    EXPECT_TRUE(Opened());

    // Without a prefab path nothing can be opened, and the request reports that by returning
    // false.
    m_interface->m_prefabSubscriptionFullScreen.clear();
    EXPECT_FALSE(Zirodadu::Market()->ShowUserRequestedSubscriptionFullScreenPopUp());
    EXPECT_FALSE(Zirodadu::Market()->GetSubscriptionsEnabled() && Opened());
}

TEST_F(SubscriptionTest, ThePopUpShowsPricesTrialAndTermsAndBuysThePickedProduct)
{
    Settings(Json(99, 99, 99));
    auto product = [](const std::string& code, const std::string& price)
    {
        auto p = std::make_shared<VTServer::Product>();
        p->objectID = "product-" + code;
        p->code = code;
        p->clientID = "client-" + code;
        p->requiresStoreReceipt = true;
        p->consumable = false;
        p->productType = "subscription";
        // Passed as an empty string below, so the prices the pop-up shows must come from the
        // purchase service after the merge.
        p->localizedPrice = price;
        return p;
    };
    platform::iap::PurchaseService::SetStoreProduct("week", {"$1.99", "USD", 1.99});
    platform::iap::PurchaseService::SetStoreProduct("month", {"$5.99", "USD", 5.99});
    // The answer must come before the pop-up opens, and the Step lets the market merge the store
    // prices that the labels read.
    Products().GetProductsSuccess(Answer({product("week", ""), product("month", "")}));
    Step();
    int opened = 0;
    int closed = 0;
    VTCore::Events::UIEvents::SubscriptionOpened.Add([&] { ++opened; });
    VTCore::Events::UIEvents::SubscriptionClosed.Add([&] { ++closed; });
    ASSERT_TRUE(Zirodadu::Market()->ShowUserRequestedSubscriptionFullScreenPopUp());
    Step();
    SubscriptionFullScreenPopUp* popup = engine::FindObjectOfType<SubscriptionFullScreenPopUp>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(opened, 1);
    // The trial of 3 days from the settings appears in the weekly text only; the monthly text is
    // the bare price.
    EXPECT_EQ(popup->m_priceStringWeekly->text(), "3 days free, then $1.99 / week");
    EXPECT_EQ(popup->m_priceStringMonthly->text(), "$5.99 / month");
    EXPECT_EQ(popup->m_tryForFreeForXDays->text(), "Try 3 days for free");
    EXPECT_EQ(popup->m_termsAndPrivacyLink->text(), "Privacy policy, Terms of use >");
    EXPECT_EQ(popup->m_smallPrint->text(),
              Zirodadu::Localisation()->GetLocalisedString("SubscriptionPopup.SmallPrintAndroid"));

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The same press is made offline and then online. The first must not reach the service, so the
    // list later holds a single "month".
    popup->OnSubscribeMonthlyPressed();
    EXPECT_TRUE(platform::iap::PurchaseService::PurchasesStarted().empty()) << "offline: the info pop-up";
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    popup->OnSubscribeMonthlyPressed();
    EXPECT_EQ(platform::iap::PurchaseService::PurchasesStarted(), std::vector<std::string>{"month"});
    // Leaves many frames for the purchase result to arrive and for the pop-up to close after it.
    Step(120);
    EXPECT_FALSE(engine::FindObjectOfType<SubscriptionFullScreenPopUp>()) << "closed on success";
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace markettest
