#include "support/ScriptedPlayer.h"
#include "engine/storage/PreferenceStore.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/ShopController.h"
#include "game/ui/UIManager.h"
#include "support/LogCapture.h"
#include "support/ScriptedGameTest.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class ScriptedPlayerTest : public testsupport::ScriptedGameTest
{
protected:
    void SetUp() override
    {
        ScriptedGameTest::SetUp();
        PastTheScreensTutorial();
    }
};

// The whole game, booted offline, played for a minute past the first tutorial steps (the tap,
// the hold, the first machine and the van it unlocks take a while of their own).
TEST_F(ScriptedPlayerTest, MinuteOfPlayBuildsTheCafeAndRunsTheBelt)
{
    testsupport::LogCapture log;
    Boot();
    testsupport::ScriptedPlayer player;
    player.Play(Engine(), 80.0);
    EXPECT_TRUE(log.Contains("Café built: Port Crema (level 0), 4 stations"));
    EXPECT_TRUE(log.Contains("Intro ended on page 0"));
    EXPECT_TRUE(log.Contains("Placed a dish on belt 0"));
    EXPECT_TRUE(log.Contains("Belt 0 sped up"));
    EXPECT_TRUE(log.Contains("Belt 0 back to"));
    EXPECT_GT(player.taps(), 40);
    EXPECT_GT(player.holds(), 5);
    ExpectNoErrors(log);
}

} // namespace

namespace
{

// Five minutes of café 0: the first station sells from the start and the player buys with it.
TEST_F(ScriptedPlayerTest, FiveMinutesSellAndBuy)
{
    testsupport::LogCapture log;
    Boot();
    testsupport::ScriptedPlayer player;
    player.Play(Engine(), 300.0);
    EXPECT_TRUE(log.Contains("Sold a dish on station 0 for 5.00"));
    EXPECT_TRUE(log.Contains("Bought machine CoffeeFillStation on station 0 for 20"));
    EXPECT_TRUE(log.Contains("Bought cup spawner"));
    EXPECT_GT(player.purchases(), 2);
    ExpectNoErrors(log);
}

} // namespace

namespace
{

// A quarter of an hour of café 0: the player saves up, buys the second station on its page and
// claims the station's coffee coin.
TEST_F(ScriptedPlayerTest, QuarterHourBuysTheSecondStation)
{
    testsupport::LogCapture log;
    Boot();
    testsupport::ScriptedPlayer player;
    player.Play(Engine(), 900.0);
    EXPECT_TRUE(log.Contains("Station 1 bought for 1000"));
    EXPECT_TRUE(log.Contains("Reward claimed: 1 CoffeeCoin"));
    ExpectNoErrors(log);
}

} // namespace

namespace
{

// With coffee coins for an offer, the player trades them for cash in the shop and plays on.
TEST_F(ScriptedPlayerTest, TradesCoffeeCoinsForCashWhenTheyPay)
{
    Engine().Prefs().SetInt(Tazzaroll::GameManagerInGame::KEY_COFFEE_COINS, 23);
    testsupport::LogCapture log;
    Boot();
    testsupport::ScriptedPlayer player;
    player.Play(Engine(), 60.0);
    // 23 coins buy the dearest offer they pay for, 12,000 cash for 20 (on top of the 5 of the dish
    // the first tutorial tap sold); the cash buys stations, whose coins are traded again once they
    // reach the cheapest offer.
    EXPECT_TRUE(log.Contains("Reward claimed: 12000 Cash; balances: cash 12005.00, coffee coins 3"))
        << "no exchange";
    EXPECT_TRUE(log.Contains("Station 1 bought for 1000"));
    ASSERT_TRUE(Tazzaroll::GameManagerInGame::instance);
    EXPECT_LT(Tazzaroll::GameManagerInGame::instance->coffeeCoins->Value(), 5);
    ASSERT_TRUE(Tazzaroll::UIManager::instance && Tazzaroll::UIManager::instance->ShopController);
    EXPECT_FALSE(Tazzaroll::UIManager::instance->ShopController->IsOpen());
    EXPECT_TRUE(Tazzaroll::GameManagerInGame::instance->controlsActive);
    ExpectNoErrors(log);
}

// Two minutes of each later café: its first station sells from the start and the customers take
// the dishes.
TEST_F(ScriptedPlayerTest, TwoMinutesInEachCafeSellAndServe)
{
    const char* cities[] = {"Sol Bay", "Emberfield", "Linden", "Grand Harbour"};
    for (int cafe = 1; cafe <= 4; ++cafe)
    {
        RestartEngine();
        testsupport::ScriptedPlayer::ChooseCafe(Engine(), cafe);
        testsupport::LogCapture log;
        Boot();
        testsupport::ScriptedPlayer player;
        player.Play(Engine(), 120.0);
        EXPECT_TRUE(log.Contains(std::string("Café built: ") + cities[cafe - 1] + " (level " +
                                 std::to_string(cafe) + "), 4 stations"))
            << cafe;
        EXPECT_TRUE(log.Contains("Sold a dish on station 0 for")) << cafe;
        EXPECT_TRUE(log.Contains("Customer served at station 0")) << cafe;
        SCOPED_TRACE(cafe);
        ExpectNoErrors(log);
    }
}

} // namespace

namespace
{

// Café 0 with ad passes in the profile: the player's booster presses run their boosters and the
// golden-cup booster makes golden dishes; once the passes are gone the videos fail offline.
TEST_F(ScriptedPlayerTest, BoostersRunOnAdPassesAndGoldenDishesSell)
{
    Engine().Prefs().SetInt(Tazzaroll::GameManagerInGame::KEY_AD_PASS_COUNT, 3);
    testsupport::LogCapture log;
    Boot();
    testsupport::ScriptedPlayer player;
    player.PressBoosters(true);
    player.Play(Engine(), 420.0);
    EXPECT_TRUE(log.Contains("Golden cups booster started on station 0"));
    EXPECT_TRUE(log.Contains("(golden)"));
    EXPECT_TRUE(log.Contains("Rewarded video not watched at reward_golden_cups"));
    ExpectNoErrors(log);
}

} // namespace

namespace
{

// Twenty minutes of café 0: once the upgrade area shows, the player buys income, cup-speed and
// machine levels between its other purchases.
TEST_F(ScriptedPlayerTest, TwentyMinutesBuyStationAndMachineUpgrades)
{
    testsupport::LogCapture log;
    Boot();
    testsupport::ScriptedPlayer player;
    player.Play(Engine(), 1200.0);
    // The brew ladder's cash rewards decide which station is in view when the area shows.
    EXPECT_TRUE(log.Contains("Upgraded Income on station "));
    EXPECT_TRUE(log.Contains("Upgraded New Cup Speed on station "));
    EXPECT_TRUE(log.Contains("Upgraded machine "));
    EXPECT_TRUE(log.Contains("Station 1 bought for 1000"));
    ExpectNoErrors(log);
}

} // namespace
