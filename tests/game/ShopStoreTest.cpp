/*
 * Boots the whole game and buys packs through the buttons of its shop, then checks the loading
 * overlay, the reward pop-ups, ownership and what a restart keeps. A press invokes the button's
 * handler, the purchase service answers, and the reward reaches the player through UIManager,
 * mostly as a pop-up to claim. Outcomes and pending purchases have to be set before the press or
 * the boot that uses them. The last fixture makes the service fail to initialise and waits for the
 * shop without prices.
 */
#include "app/BootScene.h"
#include "engine/core/Application.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsLocation.h"
#include "game/ads/InterstitialManager.h"
#include "game/progression/AutoCupPurchase.h"
#include "game/progression/LoopSpeedRV.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/ui/PurchasePackPanelController.h"
#include "game/ui/ShopController.h"
#include "game/ui/StoreButtons.h"
#include "game/ui/StorePurchaseGrants.h"
#include "game/ui/UIManager.h"
#include "market/MarketEvents.h"
#include "platform/iap/PurchaseService.h"
#include "server/documents/Product.h"
#include "support/EngineTest.h"
#include "support/ScriptedControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace
{

using platform::iap::PurchaseFailureReason;
using platform::iap::PurchaseOutcome;
using platform::iap::PurchaseService;
using Tazzaroll::PurchaseItemTazzarollAppImplementation;
using Tazzaroll::UIManager;
using Kind = UIManager::RewardPopUpType;

// One frame at 30 frames a second. The boot loops below allow 60 * 30 frames, which is 60 seconds
// of game time.
constexpr float DT = 1.f / 30.f;

// The whole game booted offline to the café: the market's packaged catalogue with the store
// stand-in's listing behind the shop's store packs. The connection comes back once the café runs,
// so that presses reach the store.
class ShopStoreTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        BootToPricedShop();
    }

    // Kept apart from SetUp so that tests can call it again after RestartEngine. When a test calls
    // it, a failed ASSERT in here ends this method only, and the test itself runs on.
    void BootToPricedShop()
    {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        tazzaroll::app::RegisterGame();
        engine::SceneManager::Get().LoadScene(tazzaroll::app::kFirstScene);
        // Prices arrive some frames after the scene is loaded, so the loop polls and stops at the
        // first frame that has one. The network is switched on only after that.
        for (int frame = 0; frame < 60 * 30 && !Priced("tazzaroll_coins_10"); ++frame)
            Step(1, DT);
        ASSERT_TRUE(Priced("tazzaroll_coins_10")) << "the shop's packs never got their store prices";
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    static UIManager& UI() { return *UIManager::instance; }
    static PurchaseItemTazzarollAppImplementation* Pack(const std::string& productId)
    {
        // Returns null while there is no UI or shop window yet, which lets the boot loops call it
        // from the first frame on.
        UIManager* ui = UIManager::instance.Get();
        if (!ui || !ui->shopWindow) return nullptr;
        for (auto* button :
             ui->shopWindow->GetComponentsInChildren<PurchaseItemTazzarollAppImplementation>(true))
            if (button->productID == productId) return button;
        return nullptr;
    }
    static bool Priced(const std::string& productId)
    {
        PurchaseItemTazzarollAppImplementation* pack = Pack(productId);
        // The label reads "-" until the store names a price. A missing pack or label also counts
        // as not priced, so the caller keeps waiting.
        return pack && pack->price && pack->price->text() != "-";
    }
    static bool Loading() { return UI().loadingScreen && UI().loadingScreen->activeSelf(); }
    static bool PopUpUp() { return UI().rewardPopup() && UI().rewardPopup()->activeSelf(); }
    // Presses the pack's button; the store answers on a later frame.
    void Press(PurchaseItemTazzarollAppImplementation& pack)
    {
        // Calls the button's handlers directly, without an input event. The overlay is checked
        // before any frame passes, so it must be raised within the call; the three frames after it
        // give the store time to answer.
        pack.gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
        EXPECT_TRUE(Loading()) << pack.productID << ": the overlay covers the purchase";
        Step(3, DT);
    }
};

TEST_F(ShopStoreTest, PacksShowTheStorePricesAndCloseTheOverlayAfterEveryResult)
{
    // The dereference relies on the boot, which has already found this pack with its price.
    PurchaseItemTazzarollAppImplementation& coins = *Pack("tazzaroll_coins_10");
    EXPECT_EQ(coins.price->text(), "$4.99");
    const auto* reference = coins.gameObject()->GetComponentInChildren<Tazzaroll::SetPriceBasedOnIAP>(true);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->gameObject()->GetComponent<engine::Text>()->text(), "$25.05");

    // Two failures come first, then the same pack is completed twice, since a coin pack can be
    // bought again and again. `granted` says both whether a pop-up is expected and whether there
    // is a reward to claim.
    const struct
    {
        const char* label;
        PurchaseOutcome outcome;
        bool granted;
    } cases[] = {
        {"cancelled", PurchaseOutcome::Fail(PurchaseFailureReason::USER_CANCELLED), false},
        {"declined", PurchaseOutcome::Fail(PurchaseFailureReason::PAYMENT_DECLINED), false},
        {"completed", PurchaseOutcome::Complete(), true},
        {"completed again", PurchaseOutcome::Complete(), true},
    };
    for (const auto& c : cases)
    {
        PurchaseService::SetPurchaseOutcome(coins.productID, c.outcome);
        Press(coins);
        EXPECT_FALSE(Loading()) << c.label;
        // An ASSERT, because the lines below would otherwise read and claim a pop-up that is not
        // there.
        ASSERT_EQ(PopUpUp(), c.granted) << c.label;
        if (!c.granted) continue;
        EXPECT_EQ(UI().rewards().rewardPopUpType(), Kind::CoffeeCoin) << c.label;
        EXPECT_EQ(UI().rewards().rewardAmount(), 10) << c.label;
        UI().ClaimedReward();
        // 60 frames are two seconds, which let the claim run its course before the next press.
        Step(60, DT);
    }
    // Failed purchases count as started too: two failures and two completions make 4.
    EXPECT_EQ(PurchaseService::PurchasesStarted().size(), 4u);
}

TEST_F(ShopStoreTest, AOneTimePackIsOwnedAfterItsPurchaseAndSellsNoMore)
{
    PurchaseItemTazzarollAppImplementation& owner = *Pack("tazzaroll_cafe_owner_pack01");
    Tazzaroll::PurchasePackPanelController* panel = UI().ShopController->cafeOwnerPanelPackController.Get();
    ASSERT_NE(panel, nullptr);
    // The panel's button and the pack found in the shop are one object, so the checks on `owner`
    // below also tell what the panel did to it.
    EXPECT_EQ(panel->_purchasePackButton.Get(), &owner);
    EXPECT_EQ(owner.price->text(), "$1.99");

    // No outcome is set for this product, so the test relies on the service completing a purchase
    // by default.
    Press(owner);
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(PopUpUp()) << "the café-owner pack pays without a pop-up";
    EXPECT_TRUE(owner.alreadyPurchased) << "the panel's bought look owns its button";
    EXPECT_FALSE(owner.gameObject()->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_FALSE(owner.gameObject()->activeSelf());

    // Goes straight to the handler, past the button that is now hidden and not interactable. The
    // pack itself has to turn the second purchase down, and the list of started purchases keeps
    // its single entry.
    owner.OnPurchaseItemPressed();
    EXPECT_FALSE(Loading());
    EXPECT_EQ(PurchaseService::PurchasesStarted(), std::vector<std::string>{owner.productID});
}

// The no-ads part of a pack is the player's for good: the gates made after it, in the next café
// scene and after a restart, ask for no interstitial.
TEST_F(ShopStoreTest, NoAdsFromAPackHoldsAfterARestart)
{
    ASSERT_FALSE(Tazzaroll::InterstitialManager::instance->adsDisabled);
    Press(*Pack("tazzaroll_cafe_owner_pack01"));
    EXPECT_TRUE(Tazzaroll::InterstitialManager::instance->adsDisabled);

    RestartEngine();
    BootToPricedShop();
    // The restart replaces the manager, so the instance is fetched anew; its flag can only come
    // from what was stored before.
    Tazzaroll::InterstitialManager* gate = Tazzaroll::InterstitialManager::instance.Get();
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->adsDisabled);
    int completed = 0;
    // With ads disabled the callback runs within the call, as no frame is stepped before the
    // check. It must run exactly once: a caller that goes on in this callback would stall with
    // none and go on twice with two.
    gate->CheckShowAd(Tazzaroll::AdsLocation::InterstitialLocation::NEW_CAFE, [&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(gate->showingAd);
}

TEST_F(ShopStoreTest, TheBaristaPackIsOwnedAtBothPricePoints)
{
    // Both buttons are looked up before the purchase. Only the first is pressed, yet both must end
    // up owned and hidden, as they sell one pack under two product ids.
    PurchaseItemTazzarollAppImplementation& first = *Pack("tazzaroll_barista_pack_01");
    PurchaseItemTazzarollAppImplementation& second = *Pack("tazzaroll_barista_pack_02");
    Press(first);
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(PopUpUp()) << "the barista pack pays through its pop-ups";
    for (PurchaseItemTazzarollAppImplementation* pack : {&first, &second})
    {
        EXPECT_TRUE(pack->alreadyPurchased) << pack->productID;
        EXPECT_FALSE(pack->gameObject()->activeSelf()) << pack->productID;
    }
}

// A purchase the store completes with no button waiting for it is granted by its product code:
// one delivered at the store's start after a restart, and one completed while no café was up,
// which waits in the stored profile for the next café.
TEST_F(ShopStoreTest, PurchasesCompletedWithoutAWaitingButtonAreGranted)
{
    RestartEngine();
    // Queued before the boot so that the store finds it when it starts. No button is pressed in
    // this test, so nothing in the shop is waiting for the answer.
    PurchaseService::AddPendingPurchase("tazzaroll_coins_10");
    BootToPricedShop();
    Step(30, DT);
    ASSERT_TRUE(PopUpUp()) << "the purchase delivered at the store's start was not granted";
    EXPECT_EQ(UI().rewards().rewardPopUpType(), Kind::CoffeeCoin);
    EXPECT_EQ(UI().rewards().rewardAmount(), 10);

    RestartEngine();
    // Only the listener runs here, as no scene has been loaded since the restart. The purchase
    // event is sent by hand, and with no café to show a pop-up the purchase has to be stored under
    // KEY_UNGRANTED.
    Tazzaroll::StorePurchaseGrants::Listen();
    VTServer::Product product;
    product.code = "tazzaroll_coins_25";
    VTMarket::Events::MarketEvents::SendProductPurchasedWithProduct(product);
    EXPECT_TRUE(Engine().Prefs().HasKey(Tazzaroll::StorePurchaseGrants::KEY_UNGRANTED));
    RestartEngine();
    BootToPricedShop();
    Step(30, DT);
    ASSERT_TRUE(PopUpUp()) << "the purchase kept in the profile was not granted";
    EXPECT_EQ(UI().rewards().rewardPopUpType(), Kind::CoffeeCoin);
    EXPECT_EQ(UI().rewards().rewardAmount(), 25);
    // The key has to go once the reward is given, or a later start would find the same 25 coins
    // waiting again.
    EXPECT_FALSE(Engine().Prefs().HasKey(Tazzaroll::StorePurchaseGrants::KEY_UNGRANTED));
}

// A pack's boosters run from the moment their pop-ups show, before the player claims them.
TEST_F(ShopStoreTest, PackBoostersRunFromTheirPopUps)
{
    // Claims are made by tapping a screen point instead of calling ClaimedReward, so the test also
    // fails if something covers the button.
    engine::InputSimulator input;
    // An ASSERT inside this lambda leaves the lambda only, not the test. The 60 frames after the
    // tap let the next pop-up of the chain appear.
    const auto claim = [&]
    {
        const auto at =
            testsupport::ReachablePressPoint(testsupport::FindDeep(UI().rewardPopup(), "Claim Button"));
        ASSERT_TRUE(at) << "the pop-up's claim cannot be pressed";
        input.Tap(*at);
        Step(60, DT);
    };
    // One active button is enough. The objects are searched anew on each call, so the result is
    // the state at that moment.
    const auto autoCups = []
    {
        const auto buttons = engine::FindObjectsOfType<Tazzaroll::AutoCupPurchase>(true);
        return std::any_of(buttons.begin(), buttons.end(), [](const auto* b) { return b->boosterActive; });
    };
    const auto fastBelt = []
    {
        const auto buttons = engine::FindObjectsOfType<Tazzaroll::LoopSpeedRV>(true);
        return std::any_of(buttons.begin(), buttons.end(), [](const auto* b) { return b->speedBoostActive; });
    };
    // The pack's pop-ups come as cash, coins, auto cups, fast belt. Each booster is seen off one
    // pop-up early and on at its own, which ties its start to the pop-up and neither to the
    // purchase nor to the claim.
    Press(*Pack("tazzaroll_tall_01"));
    ASSERT_TRUE(PopUpUp());
    EXPECT_EQ(UI().rewards().rewardPopUpType(), Kind::Cash);
    claim();
    ASSERT_TRUE(PopUpUp());
    EXPECT_EQ(UI().rewards().rewardPopUpType(), Kind::CoffeeCoin);
    EXPECT_FALSE(autoCups());
    claim();
    ASSERT_TRUE(PopUpUp());
    ASSERT_EQ(UI().rewards().rewardPopUpType(), Kind::AutoCups);
    EXPECT_TRUE(autoCups()) << "the auto cups wait for the claim";
    EXPECT_FALSE(fastBelt());
    claim();
    ASSERT_TRUE(PopUpUp());
    ASSERT_EQ(UI().rewards().rewardPopUpType(), Kind::FastBelt);
    EXPECT_TRUE(fastBelt()) << "the fast belt waits for the claim";
    claim();
    EXPECT_FALSE(PopUpUp());

    // The infinite-cups step (no pack calls it) starts infinite cups with its pop-up.
    UI().ShopController->AddInfiniteCupBoost({});
    ASSERT_TRUE(PopUpUp());
    EXPECT_EQ(UI().rewards().rewardPopUpType(), Kind::InfiniteCups);
    // With no tracks the loop below would pass without checking anything.
    ASSERT_FALSE(Tazzaroll::GameManagerInGame::instance->tracks.empty());
    for (const auto& track : Tazzaroll::GameManagerInGame::instance->tracks)
        EXPECT_TRUE(track->GetCupCounter()->infiniteCups) << track->trackID;
}

// The store never starts: the catalogue answers every store purchase at once, with an error.
class ShopWithoutStoreTest : public ShopStoreTest
{
protected:
    // Calls EngineTest::SetUp and skips the one of ShopStoreTest, whose boot waits for prices that
    // do not come without a store. The failure is set before the scene loads, so it is in place
    // when the store would start.
    void SetUp() override
    {
        EngineTest::SetUp();
        PurchaseService::SetInitializationFailure(
            platform::iap::InitializationFailureReason::PurchasingUnavailable);
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        tazzaroll::app::RegisterGame();
        engine::SceneManager::Get().LoadScene(tazzaroll::app::kFirstScene);
        // Waits for the pack's button alone, where the other fixture waits for its price.
        for (int frame = 0; frame < 60 * 30 && !Pack("tazzaroll_coins_10"); ++frame)
            Step(1, DT);
        ASSERT_TRUE(Pack("tazzaroll_coins_10")) << "the café's shop never came";
        Step(30, DT);
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
};

TEST_F(ShopWithoutStoreTest, APurchaseAnsweredAtOnceLeavesNoOverlayOverTheShop)
{
    PurchaseItemTazzarollAppImplementation& coins = *Pack("tazzaroll_coins_10");
    // Press() is no use here, since it expects the overlay right after the click. The answer comes
    // within the click itself, so the overlay must already be gone when the call returns; raised
    // after the answer, it would have nothing left to close it.
    coins.gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(Loading());
    Step(3, DT);
    // Looked at again three frames later to catch an overlay that comes up late.
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(PopUpUp());
    EXPECT_TRUE(PurchaseService::PurchasesStarted().empty());
}

} // namespace
