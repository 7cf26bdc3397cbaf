/*
 * Tests the ad pop-ups, the banner widgets and the no-ads button by stepping simulated time. The
 * ad-break and no-ads tests feed JSON settings first, then create the object, press a button or
 * wait, and read the result. Callbacks of the ad-break pop-up are written to one shared list, so
 * their order is checked as well as their number. Balances come from the fixture's bank, and
 * failures reported to the player are read back as info pop-ups. The no-ads tests add a market
 * with a one-product catalogue on top of the same fixture.
 */
#include "ads/AdEvents.h"
#include "ads/AdSystemsFixture.h"
#include "ads/popups/AdBreakPopup.h"
#include "ads/popups/BannerBackgroundScaler.h"
#include "ads/popups/ClearInterstitialPopUp.h"
#include "ads/popups/NoAdsButton.h"
#include "core/ui/PopUpBase.h"
#include "engine/ui/Button.h"
#include "market/MarketAccess.h"
#include "market/MarketEvents.h"
#include "market/MarketManager.h"
#include "market/ProductManager.h"
#include "server/cache/ServerCache.h"
#include "server/documents/Product.h"
#include "server/response/ResponseObjectHandler.h"
#include "services/localisation/LocalisationAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Tazzaroll::AdPopUpPrefabs;
using VTAds::AdBreakPopup;
using VTAds::ClearInterstitialPopUp;
using VTAds::VideoResult;

// Takes the inner members without braces and closes the three objects it opens:
// "enableCollectButton":true becomes
// {"adSettings":{"adBreakPopupSettings":{"enableCollectButton":true}}}.
std::string AdBreakJson(const std::string& values)
{
    return R"({"adSettings":{"adBreakPopupSettings":{)" + values + "}}}";
}

std::string Localised(const std::string& key)
{
    return VTCore::Zirodadu::Localisation()->GetLocalisedString(key);
}

std::string TextOf(const engine::Ref<engine::Text>& label)
{
    return label.Get() ? label.Get()->text() : std::string("<none>");
}

// A missing object counts as inactive, so a false result does not prove that the object exists.
bool Active(const engine::Ref<engine::GameObject>& object)
{
    return object.Get() && object.Get()->activeSelf();
}

// Fixture for the ad-break tests; the no-ads tests derive from it too.
class AdPopUpsTest : public adstest::AdSystemsTest
{
protected:
    // The ad-break pop-up as the interstitial system shows it, over a balance.
    AdBreakPopup* ShowAdBreak(const std::string& values, std::int64_t balance)
    {
        // Settings go in before the pop-up is created, so that it is built from this case's
        // values.
        ReceiveSettings(AdBreakJson(values));
        // Sets an absolute balance, so rewards paid in earlier cases of a loop do not carry over.
        m_bank->OverrideMoney(balance, "");
        // Drops entries of an earlier pop-up, which lets the tests compare the whole list.
        trace.clear();
        AdBreakPopup* popup = VTCore::PopUpBase::ShowPopup<AdBreakPopup>(
            AdPopUpPrefabs::AD_BREAK_POPUP_PATH, [this] { trace.push_back("closed"); });
        // EXPECT rather than ASSERT, since the gtest ASSERT macros cannot be used in a function
        // that returns a value. Callers assert on the returned pointer themselves.
        EXPECT_TRUE(popup);
        if (popup)
            popup->Initialize([this] { trace.push_back("interstitial"); },
                              [this] { trace.push_back("requester"); });
        return popup;
    }
    std::int64_t Balance() { return m_bank->FetchCurrentMoney(""); }

    // Records "interstitial", "requester" and "closed" in the order in which the pop-up calls
    // back.
    std::vector<std::string> trace;
};

// Rounding goes to the nearest ten with ties to the even ten. 10% of 12345 is 1234.5, giving 1230;
// 125 is a tie and goes down to 120, while 135 goes up to 140. For 300 the share of 30 is lifted
// to the minimum of 100.
TEST_F(AdPopUpsTest, AmountsAreTensOfTheBalanceShareHalvesToEvenThenTheMinimum)
{
    struct Case
    {
        std::int64_t balance;
        float percentage;
        int minimum;
        const char* amount;
    };
    for (const Case c : {Case{12345, 10.f, 100, "1230"}, Case{1250, 10.f, 0, "120"},
                         Case{1350, 10.f, 0, "140"}, Case{300, 10.f, 100, "100"}, Case{0, 0.f, 0, "0"}})
    {
        // std::to_string writes the float as 10.000000, which is still a valid JSON number.
        const std::string values = R"("enableCollectButton":true,"rewardPercentageInt":)" +
                                   std::to_string(c.percentage) + R"(,"minRewardAmountInt":)" +
                                   std::to_string(c.minimum);
        AdBreakPopup* popup = ShowAdBreak(values, c.balance);
        ASSERT_TRUE(popup);
        EXPECT_EQ(TextOf(popup->m_interstitialRewardText), c.amount) << c.balance;
        popup->OnCollectButtonPressed();
        // The shown text is parsed back into a number, so the payment has to match what the player
        // was promised.
        EXPECT_EQ(Balance(), c.balance + std::stoll(c.amount)) << c.balance;
        StepSeconds(1.0, DT);
    }
}

// Runs each layout with the same balance and checks which buttons show, first at once and then
// after ten seconds.
TEST_F(AdPopUpsTest, LayoutsFollowTheSettings)
{
    struct Case
    {
        const char* name;
        std::string values;
        bool coins, reward, collect;
        std::string collectLabel;
    };
    const std::vector<Case> cases = {
        // Without a reward to offer, the rewarded layout gives way to the collect button.
        {"rewarded option, no reward",
         R"("enableRVOption":true,"noRewardOffered":true,"enableCollectButton":true)", false, false, true,
         Localised(AdBreakPopup::TEXT_CONTINUE)},
        {"rewarded option", R"("enableRVOption":true,"rewardPercentageRV":20,"delayUntilNoThanksMs":2000)",
         false, true, false, Localised(AdBreakPopup::TEXT_COLLECT)},
        {"collect", R"("enableCollectButton":true)", true, false, true,
         Localised(AdBreakPopup::TEXT_COLLECT)},
        {"continue", R"("enableCollectButton":true,"noRewardOffered":true)", false, false, true,
         Localised(AdBreakPopup::TEXT_CONTINUE)},
    };
    // If both keys gave the same text, the label checks below could not tell collect from
    // continue.
    ASSERT_NE(Localised(AdBreakPopup::TEXT_COLLECT), Localised(AdBreakPopup::TEXT_CONTINUE));
    for (const Case& c : cases)
    {
        AdBreakPopup* popup = ShowAdBreak(c.values, 1000);
        ASSERT_TRUE(popup) << c.name;
        EXPECT_EQ(Active(popup->m_interstitialRewardCoinDisplayUI), c.coins) << c.name;
        EXPECT_EQ(Active(popup->m_rewardButton), c.reward) << c.name;
        EXPECT_EQ(Active(popup->m_collectButton), c.collect) << c.name;
        // No thanks starts hidden in every case, the rewarded one included.
        EXPECT_FALSE(Active(popup->m_noThanksButton)) << c.name;
        if (!c.collectLabel.empty())
        {
            EXPECT_EQ(TextOf(popup->m_collectButtonText), c.collectLabel) << c.name;
        }
        // No autoplay while a button decides; no thanks appears after its delay.
        StepSeconds(10.0, DT);
        EXPECT_TRUE(trace.empty()) << c.name;
        // The reward flag doubles as the expectation here, because no thanks belongs to the
        // rewarded layout. Ten seconds is well past its delay of 2000 ms.
        EXPECT_EQ(Active(popup->m_noThanksButton), c.reward) << c.name;
        // No button was pressed, so the pop-up is still open and has to be removed before the next
        // case.
        engine::Destroy(popup->gameObject());
        Step(1, DT);
    }
}

// Neither a reward nor a collect button: the pop-up must still end on its own, else the player
// would be left without a way out.
TEST_F(AdPopUpsTest, ARewardedOptionWithNoRewardAndNoCollectButtonAutoplays)
{
    AdBreakPopup* popup =
        ShowAdBreak(R"("enableRVOption":true,"noRewardOffered":true,"autoplayIntAfterMs":1000)", 5000);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(Active(popup->m_rewardButton));
    EXPECT_FALSE(Active(popup->m_collectButton));
    // 1.5 seconds passes the autoplay delay of 1000 ms.
    StepSeconds(1.5, DT);
    EXPECT_EQ(trace, (std::vector<std::string>{"interstitial", "closed"}));
    // The settings offer no reward, so autoplay must leave the balance alone.
    EXPECT_EQ(Balance(), 5000);
}

TEST_F(AdPopUpsTest, WithoutButtonsThePopupPlaysTheInterstitialAfterItsDelay)
{
    AdBreakPopup* popup = ShowAdBreak(R"("autoplayIntAfterMs":1500,"rewardPercentageInt":10)", 5000);
    ASSERT_TRUE(popup);
    std::vector<std::int64_t> paid;
    // The handler captures a local list by reference, so it is removed by its token before the
    // test returns.
    const auto token =
        VTAds::AdEvents::AdBreakFinishedEvent.Add([&](std::int64_t amount) { paid.push_back(amount); });
    // 1.25 seconds is short of the 1500 ms delay, so nothing may have happened; the next step
    // brings the total to 2.25 seconds.
    StepSeconds(1.25, DT);
    EXPECT_TRUE(trace.empty());
    StepSeconds(1.0, DT);
    EXPECT_EQ(trace, (std::vector<std::string>{"interstitial", "closed"}));
    // 10% of 5000 is 500, raised once by the event and also added to the bank.
    EXPECT_EQ(paid, std::vector<std::int64_t>{500});
    EXPECT_EQ(Balance(), 5500);
    VTAds::AdEvents::AdBreakFinishedEvent.Remove(token);
}

// A game that keeps the balance itself: the reward is its share of that balance, raised once for
// the game to pay, and the bank's reward currency is left as it was.
TEST_F(AdPopUpsTest, AGameKeepingTheBalanceGetsTheRewardOnceAndTheBankNothing)
{
    // Stands in for a game with 8000 of its own, far from the bank's 70, so the reward shows which
    // balance it was taken from.
    struct Cash : AdBreakPopup::IRewardKeeper
    {
        double RewardBalance() const override { return 8000.0; }
    } cash;
    // Set before the pop-up is shown, because the amount is already read before any time passes.
    // The keeper is a local registered through a static call, so the end of the test clears it for
    // later pop-ups.
    AdBreakPopup::SetRewardKeeper(&cash);
    AdBreakPopup* popup = ShowAdBreak(R"("autoplayIntAfterMs":500,"rewardPercentageInt":10)", 70);
    ASSERT_TRUE(popup);
    EXPECT_FLOAT_EQ(popup->moneyEarnedInt(), 800.f);
    std::vector<std::int64_t> paid;
    const auto token =
        VTAds::AdEvents::AdBreakFinishedEvent.Add([&](std::int64_t amount) { paid.push_back(amount); });
    StepSeconds(1.0, DT);
    EXPECT_EQ(paid, std::vector<std::int64_t>{800});
    // The bank still holds 70: the 800 is announced through the event and left to the game to pay.
    EXPECT_EQ(Balance(), 70);
    VTAds::AdEvents::AdBreakFinishedEvent.Remove(token);
    AdBreakPopup::SetRewardKeeper(nullptr);
}

// Feeds each video result straight to the pop-up. The rewarded share is 20% of 2000, so 400, and
// the interstitial share would be 200; the balance therefore also shows which share was used.
TEST_F(AdPopUpsTest, TheRewardedVideosResultDecidesWhatIsPaidAndShown)
{
    struct Case
    {
        VideoResult result;
        // Names the expected info pop-up: "no ad" for the no-ad text, "default" for the
        // no-connection text, empty for none.
        const char* info;
        std::int64_t paid;
    };
    const std::string noAd = Localised("PopupNoConnection.NoAdToShow");
    const std::string noConnection = Localised("PopupNoConnection.NoConnection");
    for (const Case c :
         {Case{VideoResult::Failed, "no ad", 0}, Case{VideoResult::FailedNoInternet, "default", 0},
          Case{VideoResult::Finished, "", 400}, Case{VideoResult::Skipped, "", 0}})
    {
        AdBreakPopup* popup =
            ShowAdBreak(R"("enableRVOption":true,"rewardPercentageRV":20,"rewardPercentageInt":10)", 2000);
        ASSERT_TRUE(popup);
        std::vector<std::string> order;
        // Writes the balance at the moment of the event, which is how the order of event and
        // payment becomes visible.
        const auto token = VTAds::AdEvents::AdBreakFinishedEvent.Add(
            [&](std::int64_t amount)
            { order.push_back("event " + std::to_string(amount) + " at " + std::to_string(Balance())); });
        popup->OnRewardAdFinished(c.result);
        // A second answer changes nothing.
        popup->OnRewardAdFinished(VideoResult::Finished);
        StepSeconds(1.0, DT);
        VTAds::AdEvents::AdBreakFinishedEvent.Remove(token);
        // A skipped video pays nothing, just like the two failures, but shows no info pop-up.
        EXPECT_EQ(Balance(), 2000 + c.paid) << c.info;
        // The event comes before the bank pays.
        EXPECT_EQ(order, c.paid ? std::vector<std::string>{"event 400 at 2000"} : std::vector<std::string>{})
            << c.info;
        // The requester hears of it, the interstitial is not shown, and the pop-up closes.
        EXPECT_EQ(trace, (std::vector<std::string>{"requester", "closed"})) << c.info;
        const auto infos = InfoPopups();
        ASSERT_EQ(infos.size(), std::string(c.info).empty() ? 0u : 1u) << c.info;
        if (!infos.empty())
        {
            EXPECT_EQ(InfoText(infos[0]), std::string(c.info) == "no ad" ? noAd : noConnection) << c.info;
            // Removed so that the next case counts its own info pop-ups from zero.
            engine::Destroy(infos[0]->gameObject());
        }
        Step(1, DT);
    }
}

// Covers the path from the button to the video request, which the previous test skips by calling
// the result handler directly.
TEST_F(AdPopUpsTest, TheRewardButtonAsksTheFacadeForAVideo)
{
    // Without the ads manager the facade answers Failed at once.
    AdBreakPopup* popup = ShowAdBreak(R"("enableRVOption":true,"rewardPercentageRV":20)", 2000);
    ASSERT_TRUE(popup && popup->m_rewardButton.Get());
    // Fires the button's own click event, so the test also fails if the handler was never
    // attached.
    popup->m_rewardButton.Get()->GetComponent<engine::Button>()->onClick.Invoke();
    StepSeconds(1.0, DT);
    EXPECT_EQ(trace, (std::vector<std::string>{"requester", "closed"}));
    // A failed video still closes the pop-up, tells the player once and leaves the balance as it
    // was.
    EXPECT_EQ(InfoPopups().size(), 1u);
    EXPECT_EQ(Balance(), 2000);
}

// Declining the video still earns the smaller share: 10% of 2000 is 200, against 400 for watching.
TEST_F(AdPopUpsTest, NoThanksPaysTheInterstitialShare)
{
    AdBreakPopup* popup =
        ShowAdBreak(R"("enableRVOption":true,"rewardPercentageRV":20,"rewardPercentageInt":10)", 2000);
    ASSERT_TRUE(popup);
    EXPECT_EQ(TextOf(popup->m_rvRewardText), "400");
    EXPECT_EQ(TextOf(popup->m_noThanksRewardText), "200");
    popup->OnNoThanksButtonPressed();
    // A second press after the decision must be ignored; another payment would raise the balance
    // above 2200, and a second interstitial would show in the list.
    popup->OnCollectButtonPressed();
    StepSeconds(1.0, DT);
    EXPECT_EQ(trace, (std::vector<std::string>{"interstitial", "closed"}));
    EXPECT_EQ(Balance(), 2200);
}

// The class records its current pop-up in a static reference. Showing a second one must close the
// first and run its callback, while the second stays open.
TEST_F(AdPopUpsTest, ANewerClearPopUpEndsTheOlderRequest)
{
    std::vector<std::string> closed;
    auto* first = VTCore::PopUpBase::ShowPopup<ClearInterstitialPopUp>(
        AdPopUpPrefabs::INTERSTITIAL_CLEAR_PATH, [&] { closed.push_back("first"); });
    ASSERT_TRUE(first);
    // The reference is set as soon as ShowPopup returns, with no frame in between.
    EXPECT_EQ(ClearInterstitialPopUp::s_thisPopup.Get(), first);
    auto* second = VTCore::PopUpBase::ShowPopup<ClearInterstitialPopUp>(
        AdPopUpPrefabs::INTERSTITIAL_CLEAR_PATH, [&] { closed.push_back("second"); });
    ASSERT_TRUE(second);
    StepSeconds(1.0, DT);
    EXPECT_EQ(closed, std::vector<std::string>{"first"});
    // The older one going away leaves the newer one recorded.
    EXPECT_EQ(ClearInterstitialPopUp::s_thisPopup.Get(), second);
    // Closing the recorded pop-up must empty the reference, so that it does not keep naming one
    // that is gone.
    second->OnClosePressed();
    StepSeconds(1.0, DT);
    EXPECT_EQ(closed, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(ClearInterstitialPopUp::s_thisPopup.Get());
}

// Checks the height of the banner background and that the mediation background switches itself
// off.
TEST_F(AdPopUpsTest, BannerWidgetsFitTheBannerAndHideTheMediationBackground)
{
    engine::GameObject* background = engine::Resources::Instantiate(AdPopUpPrefabs::BANNER_BACKGROUND_PATH);
    Step(1, DT);
    // Without the ads manager the banners have no height.
    EXPECT_FLOAT_EQ(background->GetComponent<engine::RectTransform>()->sizeDelta().y, 0.f);

    auto* ctrl = engine::GameObject::Create("MediationBackground")
                     ->AddComponent<VTAds::MediationBannerBackgroundCtrl>();
    Step(1, DT);
    EXPECT_FALSE(ctrl->gameObject()->activeSelf());
    ctrl->gameObject()->SetActive(true);
    // No frame is stepped after SetActive(true), so the object has to hide again within that very
    // call, not on a later update.
    EXPECT_FALSE(ctrl->gameObject()->activeSelf());
}

// The no-ads button over the store's catalogue.
class NoAdsButtonTest : public AdPopUpsTest
{
protected:
    // Builds a market with a single product by passing a ready-made response to the product
    // manager, so no request is needed. The market is registered globally after the base fixture
    // is set up.
    void SetUp() override
    {
        AdPopUpsTest::SetUp();
        market.Initialise(nullptr);
        VTCore::Zirodadu::InitialiseMarketZirodadu(&market);
        auto product = std::make_shared<VTServer::Product>();
        product->objectID = "product-noads";
        product->code = "noads";
        // This is the id that the tests put into noAdsClientID; objectID is the separate key used
        // for the cache.
        product->clientID = "noads";
        product->localizedPrice = "$2.99";
        product->costs.emplace();
        m_cache.SetObject("product-noads", product);
        const VTServer::ResponseObjectHandler::Documents hits{product}, helpers;
        m_handler = std::make_unique<VTServer::ResponseObjectHandler>(hits, &helpers, m_cache);
        market.GetProductManager()->GetProductsSuccess(m_handler.get());
    }
    // Builds the button with a child text for the price. The label is assigned before the test
    // steps its first frame, after which its text is read.
    VTAds::NoAdsButton* MakeButton()
    {
        engine::GameObject* object = engine::GameObject::Create("NoAdsButton");
        auto* price = engine::GameObject::Create("Price", object->transform())->AddComponent<engine::Text>();
        auto* button = object->AddComponent<VTAds::NoAdsButton>();
        button->m_productCost = price;
        return button;
    }

    VTMarket::Market::MarketManager market;

private:
    // Declared before the handler that is built on it: members are destroyed in reverse order, so
    // the handler goes first.
    VTServer::ServerCache m_cache;
    std::unique_ptr<VTServer::ResponseObjectHandler> m_handler;
};

// The button needs showNoAds to be true; leaving out gameCoreSettings hides it just like an
// explicit false.
TEST_F(NoAdsButtonTest, ShownOnlyWhenOfferedWithTheProductsPrice)
{
    struct Case
    {
        const char* settings;
        bool shown;
    };
    for (const Case c :
         {Case{R"({"gameCoreSettings":{"showNoAds":true},"marketSettings":{"noAdsClientID":"noads"}})", true},
          Case{R"({"gameCoreSettings":{"showNoAds":false},"marketSettings":{"noAdsClientID":"noads"}})",
               false},
          Case{R"({"marketSettings":{"noAdsClientID":"noads"}})", false}})
    {
        ReceiveSettings(c.settings);
        VTAds::NoAdsButton* button = MakeButton();
        Step(1, DT);
        EXPECT_EQ(button->gameObject()->activeSelf(), c.shown) << c.settings;
        if (c.shown)
        {
            EXPECT_EQ(button->m_productCost.Get()->text(), "$2.99");
        }
        // The catalogue arriving configures it again.
        button->gameObject()->SetActive(!c.shown);
        // The line above flips the button into the wrong state, so the check passes only if the
        // event corrects it. In the shown case the button must react while its object is inactive.
        VTMarket::Events::MarketEvents::SendProductsFetchedEvent();
        EXPECT_EQ(button->gameObject()->activeSelf(), c.shown) << c.settings;
        engine::Destroy(button->gameObject());
        Step(1, DT);
    }
}

// Without a connection a press must give one info pop-up with the no-connection text.
TEST_F(NoAdsButtonTest, AnOfflinePressOnlyShowsTheInfoPopUp)
{
    ReceiveSettings(R"({"gameCoreSettings":{"showNoAds":true},"marketSettings":{"noAdsClientID":"noads"}})");
    VTAds::NoAdsButton* button = MakeButton();
    Step(1, DT);
    // Reachability is set after the button is configured, so it affects the press and not the
    // set-up. It is application-wide state, hence the return to a reachable network at the end.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    button->OnNoAdsPurchasePress();
    const auto infos = InfoPopups();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(InfoText(infos[0]), Localised("PopupNoConnection.NoConnection"));
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

} // namespace
