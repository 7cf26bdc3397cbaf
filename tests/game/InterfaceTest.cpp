/*
 * Plays through the café's interface: the daily loyalty card, station prices and pages, the arrows
 * to affordable stations, reward dialogs, purchases and windows. Tests store preferences or
 * settings before the café starts, act through UIManager or a page's CheckPurchase, and read the
 * outcome from the game manager, the widgets and the preferences. A claimed currency goes to the
 * installed reward effects, or straight to the balances when none are installed. Many tests also
 * follow controlsActive, which dialogs and windows switch off and which must come back when the
 * last of them closes.
 */
#include "CafeFixture.h"

#include "engine/packages/formats/DateRules.h"
#include "engine/rendering/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/glue/GameplayEvents.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/CheckPurchase.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Tazzaroll::CheckPurchase;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::UIManager;
using Type = UIManager::RewardPopUpType;

// Uses the engine's own date format, so that a stored date and an expected one can be compared as
// plain text.
std::string DateText(int64_t epochMs)
{
    return engine::DateRules::FormatDateTime(engine::DateTime(
        std::chrono::duration_cast<engine::DateTimeTicks>(std::chrono::milliseconds(epochMs))));
}

std::string TodayText()
{
    // Based on local midnight, so the text stays the same at whatever hour of the day the test
    // runs.
    return DateText(engine::DateRules::TodayLocalMidnight());
}

// Records the fly-to-HUD effects the claims start, in place of the effects manager.
struct RecordedEffects : UIManager::IRewardEffects
{
    // Kept in call order, so a test can check the order of the payouts as well as their amounts.
    // Recording changes no balance.
    std::vector<std::pair<Type, int>> calls;
    void SpawnCashUIFX(int amount) override { calls.emplace_back(Type::Cash, amount); }
    void SpawnCoffeeCoinUIFX(int amount) override { calls.emplace_back(Type::CoffeeCoin, amount); }
    void SpawnAdPassUIFX(int amount) override { calls.emplace_back(Type::AdPass, amount); }
};

class InterfaceTest : public gametest::CafeTest
{
protected:
    void TearDown() override
    {
        // The interface holds a pointer to this fixture's member, so it is taken back before the
        // fixture goes away.
        UIManager::ClearRewardEffects(&effects);
        CafeTest::TearDown();
    }

    UIManager& UI() { return *UIManager::instance; }
    // Pages 0 to 3 are the stations and page 4 is the next café.
    CheckPurchase& Buy(int page) { return *UI().trackUnlockPurchaseControllers[page]; }
    // The path must exist below the root, as the found transform is used without a check.
    engine::GameObject& Object(engine::GameObject* root, const char* path)
    {
        return *root->transform()->Find(path)->gameObject();
    }
    void SetCash(float cash) { GameManagerInGame::instance->money->SetValue(cash); }
    bool ControlsOn() const { return GameManagerInGame::instance->controlsActive; }
    bool PopUpShown() { return UI().rewardPopup()->activeInHierarchy(); }

    RecordedEffects effects;
};

TEST_F(InterfaceTest, PreGameCheckOpensTheLoyaltyCardOnANewDayAndWritesTheDate)
{
    struct Case
    {
        const char* name;
        // Empty means the key is not written at all, as on a first launch; that differs from a
        // stored date of today.
        std::optional<std::string> storedDate;
        bool cardOpens;
        bool cafeHasCard = true;
    };
    // 86,400,000 ms are 24 hours, which puts the stored date before today.
    const int64_t yesterday = engine::DateRules::TodayLocalMidnight() - 86'400'000;
    for (const Case& c : {Case{"first launch", std::nullopt, false}, Case{"same day", TodayText(), false},
                          Case{"new day", DateText(yesterday), true},
                          Case{"new day, café without the card", DateText(yesterday), false, false}})
    {
        SCOPED_TRACE(c.name);
        // All cases share one store, so the date written by the case before has to be removed
        // first.
        Prefs().DeleteAll();
        if (c.storedDate) Prefs().SetString(UIManager::KEY_CURRENT_DATE, *c.storedDate);
        StartCafe();
        engine::GameObject* card = engine::GameObject::Create("Loyalty Card");
        // The card starts hidden, so finding it active later proves that the interface opened it.
        // It is put in place before time moves on, because the check for a new day runs during the
        // seconds stepped below.
        card->SetActive(false);
        UI().loyaltyCardWindow = c.cafeHasCard ? card : nullptr;
        StepSeconds(4.5, DT);
        EXPECT_EQ(UI().loyaltyCardWindowIsUp, c.cardOpens);
        EXPECT_EQ(card->activeSelf(), c.cardOpens);
        // The card owns the screen: the tutorial start leaves the controls off.
        EXPECT_EQ(ControlsOn(), !c.cardOpens);
        // The date is written in every case, even when no card opens, so the next launch on the
        // same day counts as the same day.
        EXPECT_EQ(Prefs().GetString(UIManager::KEY_CURRENT_DATE), TodayText());
    }
}

TEST_F(InterfaceTest, StationPricesGrowWithTheCafe)
{
    struct Case
    {
        int level;
        std::vector<std::pair<int, std::string>> costs; // pages 1 to 4
    };
    // Each café level multiplies the prices by 1.2: at level 3 the factor is 1.728, so 1000
    // becomes 1,728 and 15000 becomes 25,920.
    for (const Case& c : {Case{0, {{1000, "1,000"}, {5000, "5,000"}, {9000, "9,000"}, {15000, "15,000"}}},
                          Case{3, {{1728, "1,728"}, {8640, "8,640"}, {15552, "15,552"}, {25920, "25,920"}}}})
    {
        SCOPED_TRACE(c.level);
        Prefs().DeleteAll();
        // The level has to be stored before the start, because the prices are worked out from it
        // when the café loads.
        Prefs().SetInt(GameManagerInGame::KEY_CURRENT_LEVEL, c.level);
        StartCafe();
        for (int page = 1; page <= 4; ++page)
        {
            EXPECT_EQ(Buy(page).cost, c.costs[page - 1].first) << "page " << page;
            EXPECT_EQ(UI().trackPurchasePriceText[page]->text(), c.costs[page - 1].second) << "page " << page;
        }
        // The first station is never sold.
        EXPECT_EQ(UI().trackPurchasePriceText[0]->text(), "");
    }
}

TEST_F(InterfaceTest, StationPricesRoundHalvesToEvenAndShowNothingForZero)
{
    UseSettings(R"({"gameplaySettings":{"economy":{"cityPriceMultiplier":1.5,)"
                R"("stations":{"station2":5,"station3":3,"station4":0,"station5":1000}}}})");
    Prefs().SetInt(GameManagerInGame::KEY_CURRENT_LEVEL, 1);
    StartCafe();
    // At level 1 the factor 1.5 applies once. 5 gives 7.5 and rounds up to 8, while 3 gives 4.5
    // and rounds down to 4, the even neighbour both times. A price of zero leaves the text empty.
    const std::pair<int, std::string> costs[] = {{8, "8"}, {4, "4"}, {0, ""}, {1500, "1,500"}};
    for (int page = 1; page <= 4; ++page)
    {
        EXPECT_EQ(Buy(page).cost, costs[page - 1].first) << "page " << page;
        EXPECT_EQ(UI().trackPurchasePriceText[page]->text(), costs[page - 1].second) << "page " << page;
    }
}

TEST_F(InterfaceTest, PurchaseScreensNameTheStationsAndTheNextCafe)
{
    StartCafe();
    const auto& texts = UI().purchaseScreenTexts;
    EXPECT_EQ(texts[0]->text(), "Black Coffee");
    EXPECT_EQ(texts[4]->text(), "New Store");
    // Only station 0 is bought: its page shows the upgrades, the others their purchase.
    EXPECT_TRUE(UI().upgradeScreens[0]->activeSelf());
    EXPECT_FALSE(UI().purchaseScreens[0]->activeSelf());
    for (int page = 1; page < 4; ++page)
    {
        EXPECT_TRUE(UI().purchaseScreens[page]->activeSelf());
        EXPECT_FALSE(Buy(page).alreadyPurchased);
    }
    EXPECT_TRUE(Buy(0).alreadyPurchased);
}

TEST_F(InterfaceTest, LastCafeOfTheListSellsNoNextCafe)
{
    // Level 4 is the last café of the list, so page 4 has nothing left to sell.
    Prefs().SetInt(GameManagerInGame::KEY_CURRENT_LEVEL, 4);
    StartCafePastIntro();
    EXPECT_EQ(UI().purchaseScreenTexts[4]->text(), "Coming soon");
    // Marking the page as bought keeps it out of the offers, although nothing was paid for it.
    EXPECT_TRUE(Buy(4).alreadyPurchased);
    SetCash(1e9f);
    UI().GoToNextUnlockableStationRight();
    // Station 1 is the first affordable page; the next café never is.
    EXPECT_EQ(GameManagerInGame::instance->pageNo->Value(), 1);
}

TEST_F(InterfaceTest, NextAffordableStationArrows)
{
    auto& manager = StartCafePastIntro();
    // Empty until an event fires, which tells a swipe that never came from a swipe to page 0.
    std::optional<int> right, left;
    const auto r = Tazzaroll::GameplayEvents::RightSwipe.Add([&](int page) { right = page; });
    const auto l = Tazzaroll::GameplayEvents::LeftSwipe.Add([&](int page) { left = page; });

    // Less cash than the cost: no move, but swiping is allowed for good.
    EXPECT_FALSE(manager.panEnabled);
    SetCash(999.f);
    UI().ClickedNextUnlockableNotiRight();
    EXPECT_EQ(manager.pageNo->Value(), 0);
    EXPECT_FALSE(right);
    EXPECT_TRUE(manager.panEnabled);
    // The permission to swipe is also stored, so it outlasts this run of the café.
    EXPECT_EQ(Prefs().GetInt("Shown FTUESwipeEnableFTUE"), 1);
    EXPECT_TRUE(manager.tappingUIButtons);

    // Exactly the cost moves to that station.
    SetCash(1000.f);
    UI().GoToNextUnlockableStationRight();
    EXPECT_EQ(manager.pageNo->Value(), 1);
    EXPECT_EQ(right, 1);

    // Station 2 bought, station 1 still for sale: from page 3 left goes to 1, never to 0.
    Buy(2).alreadyPurchased = true;
    // Page 2 is nearer but already bought, so the search has to pass over it.
    manager.SetPageNo(3);
    SetCash(20000.f);
    UI().GoToNextUnlockableStationLeft();
    EXPECT_EQ(manager.pageNo->Value(), 1);
    EXPECT_EQ(left, 1);
    // Cleared so that a second event would be noticed. From page 1 just the first station lies to
    // the left, and it is not for sale, so nothing may move.
    left.reset();
    UI().GoToNextUnlockableStationLeft();
    EXPECT_EQ(manager.pageNo->Value(), 1);
    EXPECT_FALSE(left);
    manager.SetPageNo(0);
    UI().GoToNextUnlockableStationLeft();
    EXPECT_EQ(manager.pageNo->Value(), 0);
    EXPECT_FALSE(left);

    // With the controls off the arrows only mark the touch as the interface's.
    manager.controlsActive = false;
    UI().ClickedNextUnlockableNotiRight();
    EXPECT_EQ(manager.pageNo->Value(), 0);
    // The listeners refer to local variables of this test, so they must be removed before it
    // returns.
    Tazzaroll::GameplayEvents::RightSwipe.Remove(r);
    Tazzaroll::GameplayEvents::LeftSwipe.Remove(l);
}

TEST_F(InterfaceTest, ArrowsPointAtAffordableStationsBesideThePageOnScreen)
{
    auto& manager = StartCafePastIntro();
    engine::GameObject& right = Object(UI().inGameUI.Get(), "Next Station Arrows/Noti Right");
    engine::GameObject& left = Object(UI().inGameUI.Get(), "Next Station Arrows/Noti Left");
    struct Case
    {
        int page;
        float cash;
        bool right;
        bool left;
    };
    // Station 1 costs 1000, station 2 5000; the next café 15000.
    for (const Case& c :
         {Case{0, 999.f, false, false}, Case{0, 1000.f, true, false}, Case{1, 1000.f, false, false},
          Case{1, 5000.f, true, false}, Case{3, 5000.f, false, true}, Case{3, 15000.f, true, true}})
    {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", cash " << c.cash);
        manager.SetPageNo(c.page);
        SetCash(c.cash);
        // No frame is stepped after the change, so the arrows have to follow the page and the cash
        // at once.
        EXPECT_EQ(right.activeSelf(), c.right);
        EXPECT_EQ(left.activeSelf(), c.left);
    }
}

TEST_F(InterfaceTest, EventCafeShowsTheHomeButtonAndItsCurrency)
{
    Prefs().SetInt(GameManagerInGame::KEY_LOAD_EVENT_LEVEL, 1);
    StartCafePastIntro();
    engine::Button* home = UI().m_leaderboardHomeButton.Get();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->gameObject()->activeSelf());
    // One listener means that a click on the button is handled once.
    EXPECT_EQ(home->onClick.GetListenerCount(), 1u);
    EXPECT_EQ(UI().m_moneyIconImage->spriteName(), "Event Currency");
    for (const auto& text : UI().purchaseScreenTexts)
        EXPECT_NE(text->text(), "New Store");

    // Stored as zero first, so the 321 read below can come from nothing but the click.
    Prefs().SetFloat(GameManagerInGame::EVENT_LEVEL_CURRENCY, 0.f);
    SetCash(321.f);
    EXPECT_TRUE(home->Click());
    // Clearing the flag makes the next load a normal café, and the event cash is saved under its
    // own key.
    EXPECT_EQ(Prefs().GetInt(GameManagerInGame::KEY_LOAD_EVENT_LEVEL), 0);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(GameManagerInGame::EVENT_LEVEL_CURRENCY), 321.f);
}

TEST_F(InterfaceTest, NormalCafeHidesTheHomeButton)
{
    StartCafePastIntro();
    EXPECT_FALSE(UI().m_leaderboardHomeButton->gameObject()->activeSelf());
    EXPECT_EQ(UI().m_moneyIconImage->spriteName(), "Cash");
}

TEST_F(InterfaceTest, RewardLooksByKind)
{
    StartCafePastIntro();
    struct Case
    {
        Type type;
        bool amountShown;
        float scale;
        const char* title;
        const char* sprite;
        bool coinInfo;
    };
    for (const Case& c :
         {Case{Type::CoffeeCoin, true, 1.f, "Reward", "Coffee Coin", true},
          Case{Type::Cash, true, 1.f, "Reward", "Cash", false},
          Case{Type::FastBelt, false, 2.f, "Fast Belt Unlocked", "Fast Belt", false},
          Case{Type::AutoCups, false, 2.f, "Auto Cups Unlocked", "Auto Cups", false},
          Case{Type::InfiniteCups, false, 2.f, "Infinite Cups Unlocked", "Infinite Cups", false},
          Case{Type::AdPass, true, 1.f, "Ad Passes Added", "Ad Pass", false}})
    {
        SCOPED_TRACE(UIManager::RewardPopUpTypeName(c.type));
        UI().ShowRewardPopUp(12500, c.type);
        EXPECT_TRUE(PopUpShown());
        EXPECT_FALSE(ControlsOn());
        EXPECT_EQ(UI().rewards().views().rewardPopUpText->gameObject()->activeSelf(), c.amountShown);
        // The amount is written for every kind, even where its text is hidden, and without the
        // thousands separators the prices have.
        EXPECT_EQ(UI().rewards().views().rewardPopUpText->text(), "12500");
        EXPECT_FLOAT_EQ(UI().rewards().views().rewardPopUpImageIcon->transform()->localScale().x, c.scale);
        EXPECT_EQ(UI().rewards().views().rewardTitle->text(), c.title);
        EXPECT_EQ(UI().rewards().views().rewardPopUpImageIcon->spriteName(), c.sprite);
        EXPECT_EQ(UI().rewards().views().coinInfoText->activeSelf(), c.coinInfo);
        UI().ClaimedReward();
        // Covers the 1.5 s a currency dialog takes to close. A dialog still open would make the
        // next reward wait instead of showing.
        StepSeconds(1.6, DT);
        EXPECT_FALSE(PopUpShown());
    }
}

TEST_F(InterfaceTest, CurrencyClaimFliesTheRewardAndClosesAfterOneAndAHalfSeconds)
{
    StartCafePastIntro();
    UIManager::SetRewardEffects(&effects);
    UI().ShowRewardPopUp(3, Type::CoffeeCoin);
    UI().ClaimedReward();
    ASSERT_EQ(effects.calls.size(), 1u);
    EXPECT_EQ(effects.calls[0], std::make_pair(Type::CoffeeCoin, 3));
    EXPECT_TRUE(GameManagerInGame::instance->tappingUIButtons);
    // The two steps lie on either side of the 1.5 s: at 1.4 s the dialog still holds the controls,
    // at 1.6 s it has let them go.
    StepSeconds(1.4, DT);
    EXPECT_TRUE(PopUpShown());
    EXPECT_FALSE(ControlsOn());
    StepSeconds(0.2, DT);
    EXPECT_FALSE(PopUpShown());
    EXPECT_TRUE(ControlsOn());
}

TEST_F(InterfaceTest, BoosterClaimClosesAtTheFramesEndAndCreditsNothing)
{
    StartCafePastIntro();
    UIManager::SetRewardEffects(&effects);
    UI().ShowRewardPopUp(1, Type::AutoCups);
    UI().ClaimedReward();
    // A booster has nothing to fly to the HUD, so one frame is enough and the recorder stays
    // empty.
    Step(1, DT);
    EXPECT_FALSE(PopUpShown());
    EXPECT_TRUE(effects.calls.empty());
    EXPECT_TRUE(ControlsOn());
}

TEST_F(InterfaceTest, WithoutEffectsTheClaimCreditsAtOnce)
{
    auto& manager = StartCafePastIntro();
    // With no effects installed the claim itself has to change the balances, or the reward would
    // be lost.
    UIManager::SetRewardEffects(nullptr);
    const int coins = manager.coffeeCoins->Value();
    const int passes = manager.rvSkipIts->Value();
    SetCash(10.f);
    for (const auto& [type, amount] : {std::pair{Type::CoffeeCoin, 2}, {Type::Cash, 250}, {Type::AdPass, 3}})
    {
        UI().ShowRewardPopUp(amount, type);
        UI().ClaimedReward();
        // Read before any time is stepped: the coins are credited by the claim, not by the closing
        // of the dialog.
        if (type == Type::CoffeeCoin)
        {
            EXPECT_EQ(manager.coffeeCoins->Value(), coins + 2);
        }
        StepSeconds(1.6, DT);
    }
    EXPECT_EQ(manager.coffeeCoins->Value(), coins + 2);
    // 10 in hand plus the reward of 250.
    EXPECT_FLOAT_EQ(manager.money->Value(), 260.f);
    EXPECT_EQ(manager.rvSkipIts->Value(), passes + 3);
    EXPECT_EQ(Prefs().GetInt(GameManagerInGame::KEY_COFFEE_COINS), coins + 2);
}

TEST_F(InterfaceTest, ChainKeepsTheControlsOffToItsEnd)
{
    StartCafePastIntro();
    UIManager::SetRewardEffects(&effects);
    // The follow-up runs as the first dialog closes and opens another one. The controls must not
    // come back in between, or the player could act behind the new dialog.
    UI().ShowRewardPopUp(10000, Type::Cash, [this] { UI().ShowRewardPopUp(1, Type::FastBelt); });
    UI().ClaimedReward();
    StepSeconds(1.6, DT);
    EXPECT_TRUE(PopUpShown());
    EXPECT_EQ(UI().rewards().rewardPopUpType(), Type::FastBelt);
    EXPECT_FALSE(ControlsOn());
    UI().ClaimedReward();
    Step(1, DT);
    EXPECT_FALSE(PopUpShown());
    EXPECT_TRUE(ControlsOn());
}

TEST_F(InterfaceTest, SecondRewardWaitsItsTurnAndIsPaid)
{
    StartCafePastIntro();
    UIManager::SetRewardEffects(&effects);
    int firstFollowUps = 0;
    UI().ShowRewardPopUp(5, Type::CoffeeCoin, [&] { ++firstFollowUps; });
    // A reward shown while another is up does not replace it. It joins the queue, whose count
    // leaves out the one on screen.
    UI().ShowRewardPopUp(2, Type::AdPass);
    EXPECT_EQ(UI().rewards().rewardAmount(), 5);
    EXPECT_EQ(UI().RewardsWaiting(), 1u);

    UI().ClaimedReward();
    StepSeconds(1.6, DT);
    // The follow-up of the first reward runs once, even though another reward is already waiting.
    EXPECT_EQ(firstFollowUps, 1);
    // The waiting reward shows next, with the controls still off.
    EXPECT_TRUE(PopUpShown());
    EXPECT_EQ(UI().rewards().rewardPopUpType(), Type::AdPass);
    EXPECT_EQ(UI().rewards().rewardAmount(), 2);
    EXPECT_FALSE(ControlsOn());

    UI().ClaimedReward();
    StepSeconds(1.6, DT);
    EXPECT_FALSE(PopUpShown());
    EXPECT_EQ(effects.calls, (std::vector<std::pair<Type, int>>{{Type::CoffeeCoin, 5}, {Type::AdPass, 2}}));
    EXPECT_TRUE(ControlsOn());
}

TEST_F(InterfaceTest, DoubleClaimPaysOnce)
{
    StartCafePastIntro();
    UIManager::SetRewardEffects(&effects);
    UI().ShowRewardPopUp(250, Type::Cash);
    // Goes through the real button, so its wiring to the claim is tested too.
    engine::Button& claim = *Object(UI().rewardPopup(), "Panel/Claim Button").GetComponent<engine::Button>();
    EXPECT_TRUE(claim.Click());
    claim.Click();
    StepSeconds(0.5, DT);
    // Half a second after the first claim the dialog is still closing, so this claim reaches an
    // open dialog and must pay nothing.
    UI().ClaimedReward();
    // 1.7 s after the first claim. Had a later claim started the wait again at 0.5 s, the dialog
    // would still be open until 2.0 s.
    StepSeconds(1.2, DT);
    EXPECT_EQ(effects.calls.size(), 1u);
    EXPECT_FALSE(PopUpShown());
    // No claim is taken once the dialog has closed.
    UI().ClaimedReward();
    EXPECT_EQ(effects.calls.size(), 1u);
}

TEST_F(InterfaceTest, StationPurchaseTakesTheCashAndHandsOutItsCoin)
{
    auto& manager = StartCafePastIntro();
    UIManager::SetRewardEffects(&effects);
    manager.SetPageNo(1);
    // One short of the price: the purchase must be refused with the cash untouched.
    SetCash(999.f);
    Buy(1).TryPurchase();
    EXPECT_FLOAT_EQ(manager.money->Value(), 999.f);
    EXPECT_TRUE(Track(1).isLocked);

    SetCash(1000.f);
    Buy(1).TryPurchase();
    EXPECT_FLOAT_EQ(manager.money->Value(), 0.f);
    EXPECT_FALSE(Track(1).isLocked);
    // The key joins the station and the café level, so the same station of another café has its
    // own entry.
    EXPECT_EQ(Prefs().GetInt("Track Unlocked1 Level 0"), 1);
    EXPECT_TRUE(Buy(1).alreadyPurchased);
    EXPECT_FALSE(UI().purchaseScreens[1]->activeSelf());
    EXPECT_TRUE(UI().upgradeScreens[1]->activeSelf());
    // The coin comes through the reward dialog, so the controls stay off until it is claimed and
    // closed.
    EXPECT_TRUE(PopUpShown());
    EXPECT_EQ(UI().rewards().rewardAmount(), 1);
    EXPECT_FALSE(ControlsOn());

    UI().ClaimedReward();
    StepSeconds(1.6, DT);
    EXPECT_EQ(effects.calls, (std::vector<std::pair<Type, int>>{{Type::CoffeeCoin, 1}}));
    EXPECT_TRUE(ControlsOn());
}

TEST_F(InterfaceTest, SecondStationOfTheFirstCafeLeadsToTheSleeveShop)
{
    auto& manager = StartCafePastIntro();
    engine::GameObject* sleeveButton = engine::GameObject::Create("Sleeve Shop Button");
    // Hidden at first, so that seeing it active later shows that the purchase brought it up.
    sleeveButton->SetActive(false);
    UI().sleeveShopButton = sleeveButton;
    manager.SetPageNo(2);
    SetCash(5000.f);
    Buy(2).TryPurchase();
    UI().ClaimedReward();
    StepSeconds(1.6, DT);
    // The reward dialog has closed by now, but the controls are kept off because the sleeve-shop
    // step is still to come.
    EXPECT_FALSE(ControlsOn());
    EXPECT_FALSE(sleeveButton->activeSelf());
    // The button appears between 1.6 s and 3.7 s after the claim.
    StepSeconds(2.1, DT);
    EXPECT_TRUE(sleeveButton->activeSelf());
    // The sleeve-shop step holds the screen until the shop opens; closing it gives the café back.
    const auto step = Tazzaroll::FTUEController::FTUEType::SleeveShop;
    ASSERT_TRUE(Tazzaroll::FTUEController::instance->IsFTUEUp(step));
    EXPECT_FALSE(ControlsOn());
    UI().OpenSleeveShop();
    EXPECT_FALSE(Tazzaroll::FTUEController::instance->IsFTUEUp(step));
    UI().CloseSleeveShop();
    EXPECT_TRUE(ControlsOn());
}

TEST_F(InterfaceTest, NextCafePurchaseShowsTheMapScreen)
{
    auto& manager = StartCafePastIntro();
    manager.SetPageNo(4);
    SetCash(15000.f);
    Buy(4).TryPurchase();
    EXPECT_TRUE(manager.alreadyPurchasedNextCafe);
    EXPECT_TRUE(Buy(4).alreadyPurchased);
    EXPECT_FALSE(UI().purchaseScreens[4]->activeSelf());
    // The map screen comes a moment after the purchase, and no reward dialog opens, unlike when a
    // station is bought.
    StepSeconds(0.2, DT);
    EXPECT_TRUE(UI().openMapScreens[4]->activeSelf());
    EXPECT_FALSE(PopUpShown());
}

TEST_F(InterfaceTest, CafeFinishedBeforeStartsOnTheNextCafePage)
{
    // The number in the key is the café level. It is stored before the start, so the café must
    // open on page 4 with the map screen in place of the purchase screen.
    Prefs().SetString("0 Finished Cafe", "true");
    auto& manager = StartCafePastIntro();
    EXPECT_TRUE(UI().metaWindows().purchasedNextCafeAlready());
    EXPECT_TRUE(manager.alreadyPurchasedNextCafe);
    EXPECT_EQ(manager.pageNo->Value(), 4);
    EXPECT_FALSE(UI().purchaseScreens[4]->activeInHierarchy());
    EXPECT_TRUE(UI().openMapScreens[4]->activeInHierarchy());
    EXPECT_TRUE(Buy(4).alreadyPurchased);
}

TEST_F(InterfaceTest, EventCafeIsNotTheFinishedNormalCafe)
{
    Prefs().SetString("0 Finished Cafe", "true");
    // The finished mark belongs to the normal café with the same number, so an event café has to
    // ignore it and start on one of its stations.
    Prefs().SetInt(GameManagerInGame::KEY_LOAD_EVENT_LEVEL, 1);
    auto& manager = StartCafePastIntro();
    EXPECT_FALSE(UI().metaWindows().purchasedNextCafeAlready());
    EXPECT_LT(manager.pageNo->Value(), manager.LevelStationCount);
}

TEST_F(InterfaceTest, WindowsSwitchTheControlsAndTheLastOperationWins)
{
    auto& manager = StartCafePastIntro();
    // Panning is switched on first, so the test can see the window turn it off and give it back.
    manager.EnablePan();
    UI().OpenSleeveShop();
    EXPECT_TRUE(UI().sleeveShopUp);
    EXPECT_FALSE(manager.controlsActive);
    EXPECT_FALSE(manager.panEnabled);
    UI().CloseSleeveShop();
    EXPECT_FALSE(UI().sleeveShopUp);
    EXPECT_TRUE(manager.controlsActive);
    EXPECT_TRUE(manager.panEnabled);

    // Two windows up, one closed: the controls stay off until the last one closes.
    UI().loyaltyCardWindow = engine::GameObject::Create("Loyalty Card");
    UI().ShowLoyaltyCardForTheDay();
    UI().OpenSleeveShop();
    EXPECT_FALSE(manager.controlsActive);
    // The sleeve shop is still open: closing the card brings the in-game interface back but must
    // leave the controls off.
    UI().CloseLoyaltyCardWindow();
    EXPECT_FALSE(manager.controlsActive);
    EXPECT_TRUE(UI().inGameUI->activeSelf());
    UI().CloseSleeveShop();
    EXPECT_TRUE(manager.controlsActive);
}

} // namespace
