/*
 * Plays the restock menus of a started café and checks their texts, the cash, the refilled stock
 * and the control flags. The tests put a station's stock at a chosen count, open a menu through
 * UIManager or by taking cups and tapping the counter, then pay, decline, watch a video or claim.
 * The menus share one open flag and one station ID, which need not be the station the page shows.
 * Two tutorial keys in the preferences steer a low stock or a tap to the free restock first, so
 * their state matters before a cup is taken.
 */
#include "CafeFixture.h"

#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/RVManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/CupResourceController.h"
#include "game/ui/UIManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
using Tazzaroll::CupResourceController;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::RestockMenus;
using Tazzaroll::TrackSystem;
using Tazzaroll::UIManager;

// The helpers are called after StartCafePastIntro: UI and Price go straight through singletons of
// the running café without a null check.
class RestockMenuTest : public gametest::CafeTest
{
protected:
    UIManager& UI() { return *UIManager::instance; }

    // Station `station`'s stock of `maximum` cups holding `count`, its refill frozen.
    CupResourceController& Stock(int station, int maximum = 20, int count = 20)
    {
        // The count is written after UpdateCupResourceCount, so whatever that call leaves in it is
        // overwritten. The saved count is deleted before the call, so that an earlier value cannot
        // play a part.
        CupResourceController* stock = Track(station).GetCupCounter();
        EXPECT_NE(stock, nullptr);
        auto skill = std::make_shared<Tazzaroll::Skill>();
        skill->baseValue = static_cast<float>(maximum);
        stock->cupResourceCountSkill = skill;
        stock->timerSpeed = 0.f;
        Prefs().DeleteKey(stock->playerPrefsForCupCount);
        stock->UpdateCupResourceCount();
        stock->resourceCount = count;
        stock->UpdateText();
        return *stock;
    }

    // Past the tutorial's first free restock: a low stock opens the low menu.
    void FinishRestockTutorial()
    {
        // The first low stock writes the first key and the claim of the free restock the second,
        // as FirstLowStockLeadsToTheFreeRestockThenToTheLowMenu plays it out.
        Prefs().SetInt(CupResourceController::KEY_SHOWN_RESTOCK_TAP, 1);
        Prefs().SetInt(CupResourceController::KEY_FINISHED_RESTOCK, 1);
    }

    // With 2.5 and 1.5 a missing cup costs 3.75 at station 0, 7.50 at station 1 and 11.25 at
    // station 2.
    void Price(float base, float multiplier)
    {
        GameManagerInGame::instance->cupStock().SetRestockPricing(base, multiplier);
    }

    // Takes the cups one by one instead of writing the count, because the low-stock reaction hangs
    // on DecreaseResourceByOne. A stock already at or below `count` is left alone.
    void TakeDownTo(CupResourceController& stock, int count)
    {
        while (stock.resourceCount > count)
            stock.DecreaseResourceByOne();
    }

    // An unset reference counts as not shown. The object's own flag is read, so a hidden parent
    // makes no difference.
    static bool Shown(const engine::Ref<engine::GameObject>& object)
    {
        return object && object->activeSelf();
    }
};

TEST_F(RestockMenuTest, PaidMenuPricesAndNamesTheStationThatOpenedIt)
{
    auto& manager = StartCafePastIntro();
    ASSERT_EQ(manager.GetSelectedTrackNo(), 0);
    Stock(2, 20, 12);
    Price(2.5f, 1.5f);
    UI().OpenRestockCupMenuClicked(2);
    // 2.5 x 8 missing cups x (2 + 1) x 1.5, although the page shows station 0.
    EXPECT_EQ(UI().restockMenus().views().restockTextWithCupCount->text(), "Restock 8");
    EXPECT_EQ(UI().restockMenus().views().priceToRestockText->text(), "90.00");
    EXPECT_FLOAT_EQ(UI().GetRestockPrice(), 90.f);
    EXPECT_TRUE(UI().restockMenuOpen());
    EXPECT_TRUE(Shown(UI().restockMenus().views().restockCupMenuClicked));
    // An open menu takes the controls from the café; the closing tests look for their return.
    EXPECT_FALSE(manager.controlsActive);
    EXPECT_TRUE(manager.tappingUIButtons);
}

TEST_F(RestockMenuTest, IconsFollowTheDishOfTheMenuStation)
{
    StartCafePastIntro();
    struct Icons
    {
        TrackSystem::DishType type;
        // Pointers to members let a row name its two icons once; they are applied to the current
        // views at each check.
        engine::Ref<engine::GameObject> RestockMenus::Views::*paid;
        engine::Ref<engine::GameObject> RestockMenus::Views::*low;
    };
    const Icons table[] = {
        {TrackSystem::DishType::HotCup, &RestockMenus::Views::hotCupRestock,
         &RestockMenus::Views::hotCupRestockLow},
        {TrackSystem::DishType::IceCup, &RestockMenus::Views::iceCupRestock,
         &RestockMenus::Views::iceCupRestockLow},
        {TrackSystem::DishType::Plate, &RestockMenus::Views::plateRestock,
         &RestockMenus::Views::plateRestockLow},
        {TrackSystem::DishType::Bowl, &RestockMenus::Views::bowlRestock,
         &RestockMenus::Views::bowlRestockLow},
    };
    for (const auto& track : GameManagerInGame::instance->tracks)
    {
        // Opening the paid menu has to set the icons of the low menu too, which is never opened
        // here.
        UI().OpenRestockCupMenuClicked(track->trackID);
        for (const Icons& row : table)
        {
            // All four rows are checked for each station, so the icons of the other dishes must be
            // hidden as well as the right one shown.
            const bool expected = row.type == track->dishType;
            EXPECT_EQ(Shown(UI().restockMenus().views().*row.paid), expected) << track->trackID;
            EXPECT_EQ(Shown(UI().restockMenus().views().*row.low), expected) << track->trackID;
        }
        UI().CloseRestockCupMenus();
    }
}

TEST_F(RestockMenuTest, PayingNeedsMoreCashThanThePrice)
{
    auto& manager = StartCafePastIntro();
    Price(2.5f, 1.5f);
    struct Case
    {
        float cash;
        bool pays;
    };
    // The price is 11.25 x 8 = 90. Cash of exactly 90 is refused, so the comparison is strict, and
    // 90.01 pays and leaves about 0.01.
    for (const Case c : {Case{90.f, false}, Case{90.01f, true}})
    {
        // Stocked anew in each pass, so both cases start at 12 cups and the same price.
        auto& stock = Stock(2, 20, 12);
        manager.money->SetValue(c.cash);
        UI().OpenRestockCupMenuClicked(2);
        UI().TryPayToRestockCups();
        EXPECT_EQ(stock.resourceCount, c.pays ? 20 : 12) << c.cash;
        // A tolerance is needed because 90.01 has no exact float value.
        EXPECT_NEAR(manager.money->Value(), c.pays ? c.cash - 90.f : c.cash, 1e-3f) << c.cash;
        EXPECT_EQ(UI().restockMenuOpen(), !c.pays) << c.cash;
        EXPECT_EQ(Shown(UI().restockMenus().views().restockCupMenuClicked), !c.pays) << c.cash;
        EXPECT_EQ(manager.controlsActive, c.pays) << c.cash;
        // The refused payment leaves its menu up, and the next case must start with none.
        UI().CloseRestockCupMenus();
    }
}

TEST_F(RestockMenuTest, DecliningClosesEveryMenu)
{
    auto& manager = StartCafePastIntro();
    Stock(0, 20, 10);
    // Opened one after another with no closing between, so the decline has to cover all three and
    // not just the last.
    UI().OpenRestockCupMenuClicked(0);
    UI().OpenRestockCupMenuLow(0);
    UI().OpenFreeRestockMenu(0);
    UI().DeclineRestockCup();
    EXPECT_FALSE(UI().restockMenuOpen());
    EXPECT_FALSE(Shown(UI().restockMenus().views().restockCupMenuClicked));
    EXPECT_FALSE(Shown(UI().restockMenus().views().restockCupMenuLow));
    EXPECT_FALSE(Shown(UI().restockMenus().views().restockCupMenuFree));
    EXPECT_TRUE(manager.controlsActive);
    EXPECT_EQ(Track(0).GetCupCounter()->resourceCount, 10) << "declining refills nothing";
}

TEST_F(RestockMenuTest, NoLowMenuWhileAWindowIsUpOrTheLevelLoads)
{
    auto& manager = StartCafePastIntro();
    FinishRestockTutorial();
    struct Case
    {
        bool offline, loyalty, loading, opens;
    };
    // Each blocker is tried alone. The row that opens the menu comes last, because nothing closes
    // it again and the rows before expect no menu.
    const Case cases[] = {
        {true, false, false, false},
        {false, true, false, false},
        {false, false, true, false},
        {false, false, false, true},
    };
    for (const Case& c : cases)
    {
        // A fresh capture in each pass keeps the log check to that pass's own lines.
        testsupport::LogCapture log;
        UI().offlineEarningsUp = c.offline;
        UI().loyaltyCardWindowIsUp = c.loyalty;
        manager.loadingGame = c.loading;
        UI().OpenRestockCupMenuLow(1);
        EXPECT_EQ(UI().restockMenuOpen(), c.opens);
        EXPECT_EQ(Shown(UI().restockMenus().views().restockCupMenuLow), c.opens);
        EXPECT_EQ(log.Contains("Open restock menu low"), c.opens);
        // The ID is -1 until a menu has opened; a refused call must not leave its station behind.
        EXPECT_EQ(UI().restockMenus().restockMenuStationID(), c.opens ? 1 : -1);
    }
}

TEST_F(RestockMenuTest, LowPromptFromAnUnselectedStationRefillsThatStation)
{
    auto& manager = StartCafePastIntro();
    FinishRestockTutorial();
    Price(2.5f, 1.5f);
    auto* rv = engine::GameObject::Create("RV Manager")->AddComponent<Tazzaroll::RVManager>();
    // Holds the video's callback so that the test picks the moment and the result. The lambda
    // refers to this local, which must therefore outlive every request.
    std::function<void(VTAds::VideoResult)> finish;
    rv->showRewardAd = [&finish](const std::string&, std::function<void(VTAds::VideoResult)> finished)
    { finish = std::move(finished); };
    testsupport::LogCapture log;
    // 2 of 20 leaves 18 missing here, and station 1 reaches the same 18 when it goes from 3 to 2.
    // A menu that compared the count alone would keep station 0's 67.50 instead of writing 135.00.
    auto& selected = Stock(0, 20, 2);
    auto& other = Stock(1, 20, 3);
    // The selected station's menu was up before with as many missing cups.
    UI().OpenRestockCupMenuClicked(0);
    EXPECT_EQ(UI().restockMenus().views().priceToRestockText->text(), "67.50");
    UI().CloseRestockCupMenus();

    // Station 0 is still the selected one; the cup taken at station 1 must open the menu for
    // station 1 by itself.
    other.DecreaseResourceByOne();
    ASSERT_TRUE(Shown(UI().restockMenus().views().restockCupMenuLow));
    EXPECT_EQ(UI().restockMenus().restockMenuStationID(), 1);
    // The texts are written by the next frame: 18 missing cups at station 1, at its price.
    Step(1, DT);
    EXPECT_EQ(UI().restockMenus().views().restockTextWithCupCount->text(), "Restock 18");
    EXPECT_EQ(UI().restockMenus().views().priceToRestockText->text(), "135.00");
    // Unchanged count: nothing rewritten.
    UI().restockMenus().views().priceToRestockText->SetText("kept");
    Step(1, DT);
    EXPECT_EQ(UI().restockMenus().views().priceToRestockText->text(), "kept");

    UI().WatchRestockCupRV();
    ASSERT_TRUE(finish);
    finish(VTAds::VideoResult::Skipped);
    Step(1, DT);
    EXPECT_TRUE(UI().restockMenuOpen()) << "a skipped video changes nothing";
    // The menu is still up after the skip, so the player can ask for another video from it.
    UI().WatchRestockCupRV();
    finish(VTAds::VideoResult::Finished);
    Step(1, DT);
    EXPECT_EQ(other.resourceCount, 20);
    // The reward belongs to the menu's station, so the selected one stays at its 2 cups.
    EXPECT_EQ(selected.resourceCount, 2);
    EXPECT_FALSE(UI().restockMenuOpen());
    EXPECT_TRUE(manager.controlsActive);
    // Station 1 is not bought: its stock waits for the purchase to refill, without a warning.
    EXPECT_FALSE(log.Contains("Coroutine couldn't be started", engine::LogLevel::Warning));
}

TEST_F(RestockMenuTest, FirstLowStockLeadsToTheFreeRestockThenToTheLowMenu)
{
    StartCafePastIntro();
    // Neither tutorial key is set here, unlike in the other low-stock tests. Setting the count
    // does not count as running low; the button stays off until a cup is taken.
    auto& stock = Stock(0, 20, 3);
    const auto* counterButton = stock.gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(counterButton, nullptr);
    EXPECT_FALSE(counterButton->interactable()) << "before the cup-counter step";

    stock.DecreaseResourceByOne();
    EXPECT_EQ(Prefs().GetInt(CupResourceController::KEY_SHOWN_RESTOCK_TAP), 1);
    EXPECT_TRUE(counterButton->interactable());
    EXPECT_FALSE(UI().restockMenuOpen()) << "the low menu waits for the free restock";

    // The same tap leads to the free menu before the claim and to the paid one after it.
    stock.OpenRestockMenuClicked();
    EXPECT_TRUE(Shown(UI().restockMenus().views().restockCupMenuFree));
    EXPECT_FALSE(Shown(UI().restockMenus().views().restockCupMenuClicked));
    UI().FreeRestockCupsClaim();
    EXPECT_EQ(Prefs().GetInt(CupResourceController::KEY_FINISHED_RESTOCK), 1);
    EXPECT_EQ(stock.resourceCount, 20);
    EXPECT_FALSE(UI().restockMenuOpen());

    // A later tap opens the paid menu, and a later low stock the low menu.
    stock.OpenRestockMenuClicked();
    EXPECT_TRUE(Shown(UI().restockMenus().views().restockCupMenuClicked));
    EXPECT_FALSE(Shown(UI().restockMenus().views().restockCupMenuFree));
    UI().CloseRestockCupMenus();
    // Eighteen cups go one by one, from 20 to 2. The stock was low once before, so this also shows
    // that a refill lets it ask again.
    TakeDownTo(stock, 2);
    EXPECT_TRUE(Shown(UI().restockMenus().views().restockCupMenuLow));
}

TEST_F(RestockMenuTest, InfiniteCupsVideoClosesTheMenus)
{
    auto& manager = StartCafePastIntro();
    Stock(0, 20, 5);
    UI().OpenRestockCupMenuClicked(0);
    // Called on the manager and not on a menu, so the grant itself has to close the menu and give
    // the controls back.
    manager.SetInfiniteCups();
    EXPECT_FALSE(UI().restockMenuOpen());
    EXPECT_FALSE(Shown(UI().restockMenus().views().restockCupMenuClicked));
    EXPECT_TRUE(manager.controlsActive);
}

} // namespace
