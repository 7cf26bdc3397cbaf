/*
 * Runs the café and checks how a station's stock of cups falls, refills, is stored and limits the
 * dishes being made. A typical test starts the café, gets the counter through Stock() or
 * FrozenStock(), changes the count and reads back the fields, the label or the stored number.
 * Values put in the preferences or the settings before the start are the ones the café starts
 * from, so that order matters. Game time moves by the steps a test asks for, which lets a refill
 * be checked just before and just after it falls due. Later tests reach the same stocks through
 * the reward videos and the purchase of a station.
 */
#include "CafeFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progression/RVManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/CoffeeCupSpawnPos.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/TimeManager.h"
#include "game/simulation/TrackUpgradesController.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
using Tazzaroll::CoffeeCupSpawnPos;
using Tazzaroll::CupResourceController;
using Tazzaroll::GameManagerInGame;
using Tazzaroll::SetRestockCupsButton;
using Tazzaroll::Skill;

class CupStockTest : public gametest::CafeTest
{
protected:
    // The station must already have a counter, so call this after the café has started. The
    // counter stays the station's own; the reference is just a way to reach it.
    CupResourceController& Stock(int station = 0)
    {
        CupResourceController* stock = Track(station).GetCupCounter();
        EXPECT_NE(stock, nullptr);
        return *stock;
    }

    // A stock of `maximum` cups with its refill frozen, so only the calls under test move it.
    CupResourceController& FrozenStock(int maximum)
    {
        auto& stock = Stock();
        auto skill = std::make_shared<Skill>();
        skill->baseValue = static_cast<float>(maximum);
        stock.cupResourceCountSkill = skill;
        stock.timerSpeed = 0.f;
        // Without a stored count the update below starts the stock full. A count left here would
        // be loaded instead and shift the tests' numbers, such as 17 taken from 20 leaving 3.
        Prefs().DeleteKey(stock.playerPrefsForCupCount);
        stock.UpdateCupResourceCount();
        return stock;
    }

    // Counts spawners of station 0 that are making a dish now; empty slots and locked spawners are
    // left out.
    int Spawning()
    {
        int count = 0;
        for (const auto& spawner : Track(0)._trackSystemInWorldHUD->cupSpawners)
            if (spawner && spawner->unlocked && spawner->spawning) ++count;
        return count;
    }
};

TEST_F(CupStockTest, AuthoredStockOnEveryStation)
{
    StartCafePastIntro();
    auto& stock = Stock();
    EXPECT_FLOAT_EQ(stock.amountCupsSpawnedPerSecond, 0.4f);
    EXPECT_EQ(stock.maxResourceCount, 60);
    // The first dish of the spawner took a cup; the refill brings it back on the café clock.
    EXPECT_EQ(stock.resourceCount, 60);
    EXPECT_EQ(stock.resourceText->text(), "60/60");
    EXPECT_EQ(stock.playerPrefsForCupCount, "Level 0 Track No 0 Cup Resource Count");
    EXPECT_EQ(Prefs().GetInt(stock.playerPrefsForCupCount), 60);
}

// The skill gives a maximum of 20 at level 3: 10 + 5 × 2, the first level adding nothing to the
// base.
TEST_F(CupStockTest, MaximumFromTheSkillAndCupsRegainedWhileAway)
{
    StartCafePastIntro();
    auto& stock = Stock();
    auto skill = std::make_shared<Skill>();
    skill->baseValue = 10.f;
    skill->amountAddedPerLevel = 5.f;
    skill->currentLevel = 3;
    stock.cupResourceCountSkill = skill;
    stock.amountCupsSpawnedPerSecond = 1.f;

    struct Case
    {
        float minutesAway;
        int stored;
        int expected;
    };
    // 1.5 and 0.5 cups round to the even neighbour; a count above the maximum shows the maximum.
    const Case cases[] = {{120.f, 5, 7}, {90.f, 5, 7}, {30.f, 5, 5}, {0.f, 40, 20}};
    for (const Case& c : cases)
    {
        // Both inputs are set again for each case, because the update writes its result back to
        // the store and the next case would otherwise start from it.
        Tazzaroll::TimeManager::instance->minutesElapsedSinceLastLogin = c.minutesAway;
        Prefs().SetInt(stock.playerPrefsForCupCount, c.stored);
        stock.UpdateCupResourceCount();
        EXPECT_EQ(stock.maxResourceCount, 20);
        EXPECT_EQ(stock.resourceCount, c.expected) << c.minutesAway << " min";
        EXPECT_EQ(Prefs().GetInt(stock.playerPrefsForCupCount), c.expected);
        EXPECT_EQ(stock.resourceText->text(), std::to_string(c.expected) + "/20");
    }
}

TEST_F(CupStockTest, LowStateSetOnceUntilALargeRefillOrAFullRestock)
{
    StartCafePastIntro();
    auto& stock = FrozenStock(20);
    // The low state begins between 3 and 2 cups of 20, so the loop stops one cup short of it.
    for (int taken = 0; taken < 17; ++taken)
        stock.DecreaseResourceByOne();
    EXPECT_EQ(stock.resourceCount, 3);
    EXPECT_FALSE(stock.alreadyAskedResourceLow);
    stock.DecreaseResourceByOne();
    EXPECT_EQ(stock.resourceCount, 2);
    EXPECT_TRUE(stock.alreadyAskedResourceLow);

    // The size of a single refill decides, not the total: a third of 20 in whole numbers is 6, so
    // 5 cups leave the flag set at a count of 7, and the 6 that follow clear it at 13.
    stock.AddResources(5);
    EXPECT_TRUE(stock.alreadyAskedResourceLow) << "fewer than a third of the maximum";
    stock.AddResources(6);
    EXPECT_EQ(stock.resourceCount, 13);
    EXPECT_FALSE(stock.alreadyAskedResourceLow);

    // Once cleared, the flag can be set again, and a full restock then clears it as well.
    while (stock.resourceCount > 2)
        stock.DecreaseResourceByOne();
    EXPECT_TRUE(stock.alreadyAskedResourceLow);
    stock.FullyRestock();
    EXPECT_EQ(stock.resourceCount, 20);
    EXPECT_FALSE(stock.alreadyAskedResourceLow);
    EXPECT_EQ(stock.GetAmountToFillUp(), 0);

    // Never below zero.
    for (int taken = 0; taken < 25; ++taken)
        stock.DecreaseResourceByOne();
    EXPECT_EQ(stock.resourceCount, 0);
    EXPECT_EQ(stock.GetAmountToFillUp(), 20);
}

TEST_F(CupStockTest, TakingNothingWhileLoadingOrWithTheStockOff)
{
    StartCafePastIntro();
    auto& stock = FrozenStock(20);
    GameManagerInGame::instance->loadingGame = true;
    stock.DecreaseResourceByOne();
    EXPECT_EQ(stock.resourceCount, 20);
    // Loading ends here so that the second half shows the effect of the infinite cups alone.
    GameManagerInGame::instance->loadingGame = false;

    // The unlock is stored first because the check below takes it from the preferences. It turns
    // the counter's own object off, and taking a cup then leaves the count as it was.
    Prefs().SetInt(GameManagerInGame::KEY_PERMANENT_INFINITE_CUPS, 1);
    stock.CheckPermanentInfiniteCupsUnlocked();
    EXPECT_TRUE(stock.infiniteCups);
    EXPECT_FALSE(stock.gameObject()->activeSelf());
    stock.DecreaseResourceByOne();
    EXPECT_EQ(stock.resourceCount, 20);
}

// A stock below its maximum starts its refill from an empty timer: the stored count stands until
// a refill's time has passed, at every start.
TEST_F(CupStockTest, StoredStockStandsAtTheStartUntilItsFirstRefill)
{
    // Stored before the start, since the stock takes its count from here while the café starts.
    Prefs().SetInt(CupResourceController::CountKey(0, 0), 40);
    StartCafe();
    auto& stock = Stock();
    EXPECT_EQ(stock.resourceCount, 40);
    EXPECT_TRUE(stock.timerActive);
    // The first cup comes one refill period (at the authored rate) after the start.
    const double period = 1.0 / stock.amountCupsSpawnedPerSecond;
    // At 0.4 cups a second a refill takes 2.5 s: 2.35 s in, the count is still 40, and at 2.65 s
    // it is 41.
    StepSeconds(period - 0.15, DT);
    EXPECT_EQ(stock.resourceCount, 40);
    StepSeconds(0.3, DT);
    EXPECT_EQ(stock.resourceCount, 41);
}

TEST_F(CupStockTest, OneRefillTimerPerStockAtTheAuthoredRate)
{
    StartCafePastIntro();
    auto& stock = Stock();
    stock.resourceCount = 10;
    stock.UpdateText();
    // This call takes the cup, 10 to 9. The two CupTaken calls take none, but may ask for a refill
    // again; a timer for each would bring back several cups in one period.
    stock.DecreaseResourceByOne();
    stock.CupTaken();
    stock.CupTaken();
    EXPECT_TRUE(stock.timerActive);
    // One cup per refill period at the authored rate, however often a cup was taken.
    const double period = 1.0 / stock.amountCupsSpawnedPerSecond;
    StepSeconds(period - 0.15, DT);
    EXPECT_EQ(stock.resourceCount, 9);
    StepSeconds(0.3, DT);
    EXPECT_EQ(stock.resourceCount, 10);
    // One more period ends at about 5.15 s, past the second refill at 5 s and well before the
    // third at 7.5 s.
    StepSeconds(period, DT);
    EXPECT_EQ(stock.resourceCount, 11);
}

TEST_F(CupStockTest, InfiniteCupsBoosterLiftsTheLimitUntilItsCountdownEnds)
{
    StartCafePastIntro();
    auto& stock = FrozenStock(20);
    stock.resourceCount = 4;
    stock.UpdateText();
    stock.StartInfiniteCupBoosterRVReward();
    EXPECT_TRUE(stock.infiniteCups);
    EXPECT_TRUE(stock.infiniteSymbol->activeSelf());
    EXPECT_FALSE(stock.resourceText->gameObject()->activeSelf());
    EXPECT_EQ(stock.resourceCount, 4) << "the video reward does not restock";
    stock.DecreaseResourceByOne();
    EXPECT_EQ(stock.resourceCount, 4);

    // Three minutes without settings; the countdown's end restores the stock.
    StepSeconds(3 * 60 + 2, 0.1f);
    EXPECT_FALSE(stock.infiniteCups);
    EXPECT_TRUE(stock.resourceText->gameObject()->activeSelf());
    EXPECT_FALSE(stock.infiniteSymbol->activeSelf());

    // Started directly, the booster also fills the stock, here from 4 to 20, unlike the video
    // reward above.
    stock.StartInfiniteCupBooster();
    EXPECT_EQ(stock.resourceCount, 20);
}

TEST_F(CupStockTest, SpawnersShareTheStock)
{
    // Both unlocks are stored before the start so that the café opens with three spawners, one
    // more than the two cups the test later leaves them.
    Prefs().SetInt("Black Coffee StationCup Spawn 0_Level 0", 1);
    Prefs().SetInt("Black Coffee StationCup Spawn 1_Level 0", 1);
    StartCafePastIntro();
    auto& spawners = Track(0)._trackSystemInWorldHUD->cupSpawners;
    int unlocked = 0;
    for (const auto& spawner : spawners)
        unlocked += spawner && spawner->unlocked ? 1 : 0;
    ASSERT_EQ(unlocked, 3);
    auto& stock = Stock();
    EXPECT_EQ(stock.resourceCount, 60) << "the first dishes are made while the café loads";

    // With the refill frozen, no new cup can reach the third spawner during the ten seconds below.
    stock.timerSpeed = 0.f;
    stock.resourceCount = 2;
    stock.UpdateText();
    for (const auto& spawner : spawners)
        spawner->CupTaken();
    EXPECT_EQ(Spawning(), 2);
    // The two that filled used the last cups: the third never starts.
    StepSeconds(10.0, DT);
    EXPECT_EQ(stock.resourceCount, 0);
    EXPECT_EQ(Spawning(), 0);
    // Capturing starts here, so the message found must come from the call below and not from the
    // spawner that went without earlier.
    testsupport::LogCapture log;
    spawners[0]->CupTaken();
    EXPECT_TRUE(log.Contains("of station 0 waits for cups"));
    // One cup wakes one waiting spawner, although all three are idle by now.
    stock.AddResources(1);
    Step(2, DT);
    EXPECT_EQ(Spawning(), 1);
}

TEST_F(CupStockTest, RestockAndInfiniteCupsVideosPayTheStocks)
{
    StartCafePastIntro();
    auto* rv = engine::GameObject::Create("RV Manager")->AddComponent<Tazzaroll::RVManager>();
    std::function<void(VTAds::VideoResult)> finish;
    // Stands in for the video: it keeps the callback, so the test decides when and how the video
    // ends. The callback is held by reference in a local that must outlive the clicks.
    rv->showRewardAd = [&finish](const std::string&, std::function<void(VTAds::VideoResult)> finished)
    { finish = std::move(finished); };
    auto& stock = FrozenStock(20);
    stock.resourceCount = 3;
    stock.UpdateText();

    rv->RVRestockClicked();
    // Calling an empty std::function throws, so the test stops here if the click asked for no
    // video.
    ASSERT_TRUE(finish);
    // A skipped video pays nothing. The second click hands over a new callback, and a finished
    // video has filled the stock one frame later.
    finish(VTAds::VideoResult::Skipped);
    EXPECT_EQ(stock.resourceCount, 3);
    rv->RVRestockClicked();
    finish(VTAds::VideoResult::Finished);
    Step(1, DT);
    EXPECT_EQ(stock.resourceCount, 20);

    rv->InfiniteCupsRVClicked();
    finish(VTAds::VideoResult::Finished);
    Step(1, DT);
    // The reward reaches each station that has a counter, not just the one whose stock was set up
    // above.
    for (const auto& track : GameManagerInGame::instance->tracks)
        if (CupResourceController* each = track->GetCupCounter())
        {
            EXPECT_TRUE(each->infiniteCups) << track->trackID;
        }
}

// A restock menu's video button, created in the running café.
SetRestockCupsButton* MakeRestockButton()
{
    engine::GameObject* menu = engine::GameObject::Create("Restock Menu");
    // The menu stays off until its buttons and text are assigned, so the component first becomes
    // active with its fields in place.
    menu->SetActive(false);
    auto* button = menu->AddComponent<SetRestockCupsButton>();
    button->restockCupRVButton = engine::GameObject::Create("Restock RV", menu->transform());
    button->infiniteCupRVButton = engine::GameObject::Create("Infinite RV", menu->transform());
    button->minutesCountText =
        engine::GameObject::Create("Minutes", menu->transform())->AddComponent<engine::Text>();
    menu->SetActive(true);
    return button;
}

TEST_F(CupStockTest, RestockButtonWithoutSettingsOffersTheRestock)
{
    StartCafePastIntro();
    SetRestockCupsButton* button = MakeRestockButton();
    Step(1, DT);
    EXPECT_EQ(button->minutesCountText->text(), "3 minutes");
    EXPECT_TRUE(button->restockCupRVButton->activeSelf());
    EXPECT_FALSE(button->infiniteCupRVButton->activeSelf());
}

TEST_F(CupStockTest, RestockButtonOffersInfiniteCupsWhereSwitchedOn)
{
    // The duration is in milliseconds: 600000 / 60000 gives the 10 minutes shown. The settings
    // must be in place before the café starts.
    UseSettings(
        R"({"adRewardSettings":{"rvRestockCups2":{"canShowInfinite":true,"infiniteCupsDuration":600000}}})");
    StartCafePastIntro();
    SetRestockCupsButton* button = MakeRestockButton();
    Step(1, DT);
    EXPECT_EQ(button->minutesCountText->text(), "10 minutes");
    EXPECT_FALSE(button->restockCupRVButton->activeSelf());
    EXPECT_TRUE(button->infiniteCupRVButton->activeSelf());
}

} // namespace

TEST_F(CupStockTest, StockOfAStationNotBoughtRefillsOnceItIsBought)
{
    // Station 1 starts short of cups (a count kept from an earlier run); it is not bought.
    Prefs().SetInt(CupResourceController::CountKey(0, 1), 50);
    // Capturing begins before the start, so a refill wrongly started on the disabled station at
    // load would show up in the last check too.
    testsupport::LogCapture log;
    auto& manager = StartCafePastIntro();
    auto& stock = Stock(1);
    ASSERT_TRUE(Track(1).isLocked);
    ASSERT_EQ(stock.resourceCount, 50);
    stock.DecreaseResourceByOne();
    // Three seconds outlast a refill of 2.5 s, the period at station 0's rate, so an unchanged 49
    // means that no timer ran.
    StepSeconds(3.0, DT);
    EXPECT_EQ(stock.resourceCount, 49) << "no refill runs on a disabled station";

    // Enough money for the purchase, after which the refill starts without another cup being
    // taken.
    manager.money->SetValue(1e6f);
    manager.PurchaseTrack(1);
    StepSeconds(3.0, DT);
    EXPECT_GT(stock.resourceCount, 49);
    EXPECT_FALSE(log.Contains("Coroutine couldn't be started", engine::LogLevel::Warning));
}
