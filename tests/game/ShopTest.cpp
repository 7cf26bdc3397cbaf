/*
 * Calls the shop's controllers directly in a started café and follows each grant through its
 * reward pop-ups to the balances, preferences and boosters it changes. The pack tests compare the
 * list of pop-ups that ClaimAll collects with the expected one, while the coin, station and store
 * button tests look at when a purchase is refused. The daily reward tests at the end set a stored
 * date against the local day and move the clock. Settings, reachability and stored dates that the
 * café reads at its start are put in place before StartCafePastIntro.
 */
#include "CafeFixture.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/packages/formats/DateRules.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ads/InterstitialManager.h"
#include "game/ui/CheckPurchase.h"
#include "game/ui/ClaimDailyReward.h"
#include "game/ui/ConsumablePurchase.h"
#include "game/ui/PurchasePackButton.h"
#include "game/ui/PurchasePackPanelController.h"
#include "game/ui/PurchaseWithCoffeeCoins.h"
#include "game/ui/ShopController.h"
#include "game/ui/UIManager.h"
#include "platform/iap/PurchaseService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace gametest
{
namespace
{
using Tazzaroll::ClaimDailyReward;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::PurchaseWithCoffeeCoins;
using Tazzaroll::ShopController;
using Tazzaroll::UIManager;
using Kind = UIManager::RewardPopUpType;

// One pop-up as ClaimAll noted it. The defaulted comparison lets whole vectors be compared, so the
// order and the number of pop-ups count as well as kind and amount.
struct Shown
{
    Kind kind;
    int amount;
    friend bool operator==(const Shown&, const Shown&) = default;
};

class ShopTest : public CafeTest
{
protected:
    UIManager& UI() { return *UIManager::instance; }
    ShopController& Shop() { return *UI().ShopController; }
    bool PopUpUp() { return UI().rewardPopup() && UI().rewardPopup()->activeSelf(); }

    // Claims every pop-up as it comes, noting each, until none is left.
    std::vector<Shown> ClaimAll()
    {
        std::vector<Shown> shown;
        // The limit of 10 ends a chain that never stops; the list is then longer than expected,
        // and the caller's comparison fails.
        for (int guard = 0; guard < 10 && PopUpUp(); ++guard)
        {
            // Noted before the claim, because claiming moves on to the next reward.
            shown.push_back({UI().rewards().rewardPopUpType(), UI().rewards().rewardAmount()});
            EXPECT_FALSE(GameManagerInGame::instance->controlsActive) << "pop-up " << guard;
            UI().ClaimedReward();
            // The loop ends at the first check that finds no pop-up, so this wait has to be long
            // enough for the next one of the chain to appear. A shorter step could cut the list
            // off early.
            StepSeconds(1.6, DT);
        }
        return shown;
    }

    template <typename T> std::vector<T*> InShop()
    {
        return UI().shopWindow->GetComponentsInChildren<T>(true);
    }
};

TEST_F(ShopTest, LargeDrinkPackChainsItsFourRewards)
{
    auto& manager = StartCafePastIntro();
    // Balances are compared with what the café starts with, so the test does not depend on the
    // starting amounts.
    const float cash = manager.money->Value();
    const int coins = manager.coffeeCoins->Value();
    Shop().PurchaseDrinkPackLarge();
    const std::vector<Shown> expected{
        {Kind::Cash, 10000}, {Kind::CoffeeCoin, 3}, {Kind::AutoCups, 1}, {Kind::FastBelt, 1}};
    EXPECT_EQ(ClaimAll(), expected);
    // The auto cups run from their pop-up on, and may sell a dish or two before the claims.
    EXPECT_GE(manager.money->Value(), cash + 10000.f);
    // With 500 at the start the balance must lie from 10500 to just under 10600: room for a few
    // sales, but not for a second payment of the pack.
    EXPECT_LT(manager.money->Value(), cash + 10100.f);
    EXPECT_EQ(manager.coffeeCoins->Value(), coins + 3);
    EXPECT_TRUE(manager.controlsActive);

    Shop().PurchaseDrinkPackXLarge();
    const std::vector<Shown> extraLarge{
        {Kind::Cash, 30000}, {Kind::CoffeeCoin, 5}, {Kind::AutoCups, 1}, {Kind::FastBelt, 1}};
    EXPECT_EQ(ClaimAll(), extraLarge);
    Shop().PurchaseDrinkPackMedium();
    // The medium pack has no boosters, so its chain ends after the coins.
    EXPECT_EQ(ClaimAll(), (std::vector<Shown>{{Kind::Cash, 5000}, {Kind::CoffeeCoin, 2}}));
}

TEST_F(ShopTest, PacksPayWhatTheirTableSays)
{
    StartCafePastIntro();
    struct Case
    {
        const char* name;
        std::function<void(ShopController&)> grant;
        std::vector<Shown> shown;
    };
    // The mini coin pack is listed twice, once through its own method and once by size, and both
    // ways must pay 2 coins. The ad-pass case checks that the argument 10 reaches the pop-up as
    // its amount.
    const Case cases[] = {
        {"small drink", [](ShopController& s) { s.PurchaseDrinkPackSmall(); }, {{Kind::Cash, 500}}},
        {"mini coins", [](ShopController& s) { s.PurchaseCoffeeCoinPackMini(); }, {{Kind::CoffeeCoin, 2}}},
        {"mini coins by size",
         [](ShopController& s) { s.PuchaseCoinPack(ShopController::CoffeeCoinPackSize::mini); },
         {{Kind::CoffeeCoin, 2}}},
        {"small coins", [](ShopController& s) { s.PurchaseCoffeeCoinPackSmall(); }, {{Kind::CoffeeCoin, 10}}},
        {"standard coins",
         [](ShopController& s) { s.PurchaseCoffeeCoinPackStandard(); },
         {{Kind::CoffeeCoin, 25}}},
        {"deluxe coins",
         [](ShopController& s) { s.PurchaseCoffeeCoinPackDeluxe(); },
         {{Kind::CoffeeCoin, 50}}},
        {"mega coins", [](ShopController& s) { s.PurchaseCoffeeCoinPackMega(); }, {{Kind::CoffeeCoin, 150}}},
        {"beginner cash", [](ShopController& s) { s.PurchaseBeginnerCashPack(); }, {{Kind::Cash, 1000}}},
        {"ad passes", [](ShopController& s) { s.PurchaseSkipItPack(10); }, {{Kind::AdPass, 10}}},
        {"infinite cups", [](ShopController& s) { s.AddInfiniteCupBoost({}); }, {{Kind::InfiniteCups, 1}}},
    };
    // All cases share one café. ClaimAll empties the chain after each grant, otherwise a pop-up
    // left open would turn up in the list of the next case.
    for (const Case& c : cases)
    {
        c.grant(Shop());
        EXPECT_EQ(ClaimAll(), c.shown) << c.name;
        EXPECT_TRUE(GameManagerInGame::instance->controlsActive) << c.name;
    }
    // Written by the ad-pass case above. The stored 1 only marks that passes were bought; it is
    // not their number, which was 10.
    EXPECT_EQ(Prefs().GetInt(ShopController::KEY_PURCHASE_AD_PASSES_BEFORE), 1);
    EXPECT_TRUE(UI().adPassCounter->activeSelf());
}

TEST_F(ShopTest, CafeOwnerPackPaysWithoutAPopUp)
{
    auto& manager = StartCafePastIntro();
    const float cash = manager.money->Value();
    const int coins = manager.coffeeCoins->Value();
    ASSERT_TRUE(Tazzaroll::InterstitialManager::instance);
    EXPECT_FALSE(Tazzaroll::InterstitialManager::instance->adsDisabled);
    // The ads are off as soon as the call returns. The money and coins are checked only after a
    // further 1.1 seconds.
    Shop().WaitPurchaseCafeOwnerPack();
    EXPECT_FALSE(PopUpUp());
    EXPECT_TRUE(Tazzaroll::InterstitialManager::instance->adsDisabled);
    StepSeconds(1.1, DT);
    EXPECT_FLOAT_EQ(manager.money->Value(), cash + 10000.f);
    EXPECT_EQ(manager.coffeeCoins->Value(), coins + 10);
    // The panel shows it owned and sells it no more.
    EXPECT_FALSE(Shop().cafeOwnerPanelPackController->gameObject()->GetComponentInChildren<engine::Button>());
}

TEST_F(ShopTest, BaristaPackOpensFourPopUpsAndUnlocksThePermanentBoosters)
{
    auto& manager = StartCafePastIntro();
    Shop().WaitPurchaseBaristaPack();
    ASSERT_TRUE(PopUpUp());
    EXPECT_TRUE(Tazzaroll::InterstitialManager::instance->adsDisabled);
    // Both keys are read before the first claim, so the permanent boosters depend on the purchase
    // alone and not on the player going through the pop-ups.
    EXPECT_EQ(Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_FAST_BELT), 1);
    EXPECT_EQ(Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_AUTO_CUPS), 1);
    // Here the fast belt comes before the auto cups, the reverse of the large drink packs, and the
    // comparison holds to that order.
    const std::vector<Shown> expected{
        {Kind::Cash, 10000}, {Kind::CoffeeCoin, 10}, {Kind::FastBelt, 1}, {Kind::AutoCups, 1}};
    EXPECT_EQ(ClaimAll(), expected);
    EXPECT_TRUE(manager.controlsActive);
}

TEST_F(ShopTest, CoinExchangeNeedsThePriceAndGrantsOnlyCash)
{
    auto& manager = StartCafePastIntro();
    auto offers = InShop<PurchaseWithCoffeeCoins>();
    ASSERT_EQ(offers.size(), 3u);
    PurchaseWithCoffeeCoins& offer = *offers[0];
    ASSERT_EQ(offer.price, 5);

    // One coin short of the price of 5: the button takes its refusing colour, and the attempt
    // takes no coins and opens no pop-up.
    manager.coffeeCoins->SetValue(4);
    offer.CheckEnoughCoins();
    EXPECT_EQ(offer.baseButton->color(), offer.cantPurchaseColor);
    offer.TryPurchase();
    EXPECT_EQ(manager.coffeeCoins->Value(), 4);
    EXPECT_FALSE(PopUpUp());

    // Exactly the price is enough and leaves 0 coins.
    manager.coffeeCoins->SetValue(5);
    offer.CheckEnoughCoins();
    EXPECT_EQ(offer.baseButton->color(), offer.canPurchaseColor);
    const float cash = manager.money->Value();
    offer.TryPurchase();
    EXPECT_EQ(manager.coffeeCoins->Value(), 0);
    // CheckEnoughCoins is not called again here, so the purchase itself has to bring the colour up
    // to date.
    EXPECT_EQ(offer.baseButton->color(), offer.cantPurchaseColor);
    EXPECT_EQ(ClaimAll(), (std::vector<Shown>{{Kind::Cash, 2500}}));
    EXPECT_FLOAT_EQ(manager.money->Value(), cash + 2500.f);

    // An offer of another kind could not pay: it keeps the coins.
    manager.coffeeCoins->SetValue(50);
    // 50 coins are well above the price of 5, so only the changed kind can be the reason for the
    // refusal.
    offer._rewardPopUpType = Kind::CoffeeCoin;
    offer.TryPurchase();
    EXPECT_EQ(manager.coffeeCoins->Value(), 50);
    EXPECT_FALSE(PopUpUp());

    // In the scene the colours follow the balance.
    manager.coffeeCoins->SetValue(1);
    // No check is called on this offer. Setting the balance alone must recolour it, to refusing at
    // 1 coin and to buying at 20.
    EXPECT_EQ(offers[1]->baseButton->color(), offers[1]->cantPurchaseColor);
    manager.coffeeCoins->SetValue(20);
    EXPECT_EQ(offers[1]->baseButton->color(), offers[1]->canPurchaseColor);
}

TEST_F(ShopTest, OpeningScrollsToTheTopAndClosingGivesTheControlsBack)
{
    auto& manager = StartCafePastIntro();
    ShopController& shop = Shop();
    // Moved to the bottom first, since a list already at the top would pass the check below
    // without OpenShop doing anything. 0 is the bottom and 1 the top.
    shop._scrollRect->SetVerticalNormalizedPosition(0.f);
    UI().OpenShop();
    EXPECT_FLOAT_EQ(shop._scrollRect->verticalNormalizedPosition(), 1.f);
    EXPECT_TRUE(shop.IsOpen());
    EXPECT_FALSE(manager.controlsActive);
    EXPECT_FALSE(manager.panEnabled);
    // Half a second for the fade. The scroll position, the open flag and the locked controls were
    // checked before this without stepping a frame, so OpenShop sets them at once.
    StepSeconds(0.5, DT);
    // The window's animation faded it in.
    EXPECT_FLOAT_EQ(shop._canvasGroup->alpha(), 1.f);

    shop.CloseShop();
    // Closing has no fade to wait for: the window is transparent and the controls are back when
    // the call returns. The animator is off as well, and the second opening below shows that this
    // does not keep the fade from running again.
    EXPECT_FALSE(shop.IsOpen());
    EXPECT_FLOAT_EQ(shop._canvasGroup->alpha(), 0.f);
    EXPECT_FALSE(shop.anim->enabled());
    EXPECT_TRUE(manager.controlsActive);

    // Opened again, it fades in once more.
    UI().OpenShop();
    StepSeconds(0.5, DT);
    EXPECT_TRUE(shop.IsOpen());
    EXPECT_FLOAT_EQ(shop._canvasGroup->alpha(), 1.f);
}

TEST_F(ShopTest, AVideoOfferSwitchedOffRemotelyStaysHiddenForTheScene)
{
    // Has to come before the café starts, as the offers are already hidden or shown when it is up.
    // The loot entry belongs to the medium drink offer, the other two to the mini coins and the
    // beginner cash.
    UseSettings(R"({"adRewardSettings":{"rvClaimShopLootReward":{"canShow":false},
                    "rvClaimShopCoinReward":{"canShow":true},"rvClaimShopCashReward":{"canShow":true}}})");
    StartCafePastIntro();
    ShopController& shop = Shop();
    EXPECT_FALSE(shop.mediumDrinkRV->activeSelf());
    EXPECT_TRUE(shop.miniCoinPackRV->activeSelf());
    EXPECT_TRUE(shop.beginnerCashPackRV->activeSelf());
    // Opening hides, never shows.
    shop.mediumDrinkRV->SetActive(true);
    // The offer was switched on by hand just above, so the opening has to apply the setting again
    // to hide it.
    UI().OpenShop();
    EXPECT_FALSE(shop.mediumDrinkRV->activeSelf());
    EXPECT_TRUE(shop.miniCoinPackRV->activeSelf());
}

TEST_F(ShopTest, StationButtonBuysWithExactlyItsCost)
{
    auto& manager = StartCafePastIntro();
    // Index 1 is the button of the station that Track(1) returns further down.
    Tazzaroll::CheckPurchase& buy = *UI().trackUnlockPurchaseControllers[1];
    // A minimal controller built for the test: one state, and the bool that CheckEnoughMoney sets.
    // It gives the test a place to read that result from, and the parameter has to be added before
    // the bool can be used.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", 1.f);
    controller->AddParameter(Tazzaroll::CheckPurchase::ANIM_ENOUGH,
                             engine::AnimatorControllerParameterType::Bool);
    auto* anim = buy.gameObject()->AddComponent<engine::Animator>();
    anim->SetController(controller);
    buy.buttonAnim = anim;

    // One below the cost: the flag stays false, the money is untouched and the station remains
    // off.
    manager.money->SetValue(static_cast<float>(buy.cost - 1));
    buy.CheckEnoughMoney();
    EXPECT_FALSE(anim->GetBool(Tazzaroll::CheckPurchase::ANIM_ENOUGH));
    buy.TryPurchase();
    EXPECT_FLOAT_EQ(manager.money->Value(), static_cast<float>(buy.cost - 1));
    EXPECT_FALSE(Track(1).enabled());

    manager.money->SetValue(static_cast<float>(buy.cost));
    buy.CheckEnoughMoney();
    EXPECT_TRUE(anim->GetBool(Tazzaroll::CheckPurchase::ANIM_ENOUGH));
    buy.TryPurchase();
    // A balance equal to the cost is enough, and the purchase takes all of it.
    EXPECT_FLOAT_EQ(manager.money->Value(), 0.f);
    // The purchase event bought the station, whose coffee coin the pop-up offers.
    EXPECT_TRUE(Track(1).enabled());
    EXPECT_EQ(ClaimAll(), (std::vector<Shown>{{Kind::CoffeeCoin, 1}}));
}

TEST_F(ShopTest, StoreButtonsTakeTheirOwnPriceAndPurchase)
{
    // Set to reachable because ShowLoadingScreen leaves the overlay hidden without a connection,
    // as the end of this test shows.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    StartCafePastIntro();
    // The shop sells through the market's store buttons; these two serve a scene that binds them
    // to a store button of its own.
    Tazzaroll::PurchasePackButton& pack =
        *engine::GameObject::Create("Pack")->AddComponent<Tazzaroll::PurchasePackButton>();
    pack.productId = "tazzaroll_coins_10";
    pack.text = engine::GameObject::Create("Price", pack.transform())->AddComponent<engine::Text>();
    // A known text to begin with, so that it can be seen to stay when a price for another product
    // arrives.
    pack.text->SetText("-");
    Tazzaroll::ConsumablePurchase& passes =
        *engine::GameObject::Create("Passes")->AddComponent<Tazzaroll::ConsumablePurchase>();
    passes.productId = "tazzaroll_ad_pass_10";
    passes.priceText = engine::GameObject::Create("Price", passes.transform())->AddComponent<engine::Text>();
    // Only the id and the price text differ between calls. The labels are expected to show that
    // text as given; the currency code and the number stay the same throughout.
    const auto product = [](const std::string& id, const char* price)
    {
        platform::iap::Product p;
        p.id = id;
        p.metadata.localizedPriceString = price;
        p.metadata.isoCurrencyCode = "EUR";
        p.metadata.localizedPrice = 0.99;
        return p;
    };
    // The pack compares the product id: the price of "someone_else" leaves "-" standing, and the
    // one for its own id replaces it.
    pack.SetCurrencyPrice(product("someone_else", "9,99 EUR"));
    EXPECT_EQ(pack.text->text(), "-");
    pack.SetCurrencyPrice(product(pack.productId, "0,99 EUR"));
    EXPECT_EQ(pack.text->text(), "0,99 EUR");
    // The consumable's label takes whatever price the store names.
    passes.SetCurrencyPrice(product("someone_else", "2,99 EUR"));
    EXPECT_EQ(passes.priceText->text(), "2,99 EUR");

    engine::GameObject* loading = UI().loadingScreen.Get();
    ASSERT_TRUE(loading);
    pack.ShowLoadingScreen();
    EXPECT_TRUE(loading->activeSelf());
    // An event for another product must leave the overlay up, as the pack's own purchase would
    // still be running. The overlay is shared, so the other button's event for its own id then
    // closes it.
    pack.PurchasedEvent(product("someone_else", "1"));
    EXPECT_TRUE(loading->activeSelf());
    passes.PurchasedEvent(product(passes.productId, "1"));
    EXPECT_FALSE(loading->activeSelf());

    // Without internet the overlay is not shown and no purchase starts.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    pack.ShowLoadingScreen();
    EXPECT_FALSE(loading->activeSelf());
    // Called while offline. A purchase that went through would show itself as a pop-up.
    pack.OnPurchaseItemPressed();
    EXPECT_FALSE(PopUpUp());
}

// ---- daily free reward ------------------------------------------------------------------------

class DailyRewardTest : public ShopTest
{
protected:
    // Finds the reward by its placement name. It returns a reference and so throws when there is
    // none, which the test framework reports as a failure. After a restart it has to be called
    // again, since the earlier objects are gone.
    ClaimDailyReward& Daily(const std::string& placement)
    {
        for (ClaimDailyReward* daily : InShop<ClaimDailyReward>())
            if (daily->playerPrefsPlacementName == placement) return *daily;
        throw std::runtime_error("no daily reward " + placement);
    }

    // The stored text of a local midnight `days` from today.
    static std::string Midnight(int days)
    {
        // For days = -1 the sum is -24 h + 12 h, noon of yesterday, which LocalMidnight takes back
        // to yesterday's 00:00. A day of 23 or 25 hours moves that noon by one hour and still
        // leaves it on the same date.
        int64_t ms = engine::DateRules::TodayLocalMidnight();
        // Noon keeps daylight-saving shifts off the day boundary.
        ms = engine::DateRules::LocalMidnight(ms + days * 86'400'000LL + 43'200'000LL);
        return engine::DateRules::FormatDateTime(engine::DateTime(
            std::chrono::duration_cast<engine::DateTimeTicks>(std::chrono::milliseconds(ms))));
    }
};

TEST_F(DailyRewardTest, StoredDateDecidesWhetherTodayCanClaim)
{
    // A reward can be claimed unless the stored date is today or later. A missing key and a text
    // that cannot be read as a date both count as never claimed. The dates are worked out once,
    // before the loop restarts the engine.
    const struct
    {
        const char* name;
        std::optional<std::string> stored;
        bool claimable;
    } cases[] = {
        {"no key", std::nullopt, true},
        {"claimed yesterday", Midnight(-1), true},
        {"claimed today", Midnight(0), false},
        {"a future date", Midnight(2), false},
        {"a text that is no date", std::string("yesterday-ish"), true},
    };
    for (const auto& c : cases)
    {
        // Each case gets an engine of its own, and its date is stored before the café starts, so
        // the reward already has its state when it is looked up.
        RestartEngine();
        tazzaroll::app::RegisterCafe();
        if (c.stored) Prefs().SetString("LastDateDailyFreeCash", *c.stored);
        StartCafePastIntro();
        ClaimDailyReward& daily = Daily("DailyFreeCash");
        EXPECT_EQ(daily.canClaim, c.claimable) << c.name;
        EXPECT_EQ(daily.claimText->text(), c.claimable ? "CLAIM" : "CLAIMED") << c.name;
        EXPECT_EQ(daily.claimButton->interactable(), c.claimable) << c.name;
        // Checking again changes nothing on the same day.
        daily.CheckClaimedRewardToday();
        EXPECT_EQ(daily.canClaim, c.claimable) << c.name;
    }
}

TEST_F(DailyRewardTest, AClaimPaysOnceAndHoldsUntilTheNextDay)
{
    auto& manager = StartCafePastIntro();
    ClaimDailyReward& cash = Daily("DailyFreeCash");
    ClaimDailyReward& coin = Daily("DailyFreeCoin");
    ASSERT_TRUE(cash.canClaim && coin.canClaim);
    const float before = manager.money->Value();

    // The date is written by the attempt itself, before the pop-up is claimed. That is what stops
    // a second attempt while the first reward is still waiting.
    cash.TryClaim();
    EXPECT_EQ(Prefs().GetString("LastDateDailyFreeCash"), Midnight(0));
    EXPECT_EQ(cash.claimText->text(), "CLAIMED");
    // A second attempt with the pop-up still open. It adds nothing to the chain: one pop-up is
    // noted and 300 is paid once.
    cash.TryClaim();
    EXPECT_EQ(ClaimAll(), (std::vector<Shown>{{Kind::Cash, 300}}));
    EXPECT_FLOAT_EQ(manager.money->Value(), before + 300.f);
    // The other placement is untouched.
    EXPECT_TRUE(coin.canClaim);
    // Each placement stores its date under its own key, "LastDate" followed by the placement name,
    // so claiming the cash leaves the coin free.
    EXPECT_FALSE(Prefs().HasKey("LastDateDailyFreeCoin"));

    // The next local day it can be claimed again, however few hours have passed.
    m_clock.SetNow(engine::DateRules::TodayLocalMidnight() + 86'400'000LL + 3'600'000LL);
    // The clock now stands 25 hours after today's midnight, at 01:00 on the next day if the day
    // has its usual length. The date decides, not 24 hours since the claim, and the reward is
    // checked again by hand here.
    cash.CheckClaimedRewardToday();
    EXPECT_TRUE(cash.canClaim);
}

} // namespace
} // namespace gametest
