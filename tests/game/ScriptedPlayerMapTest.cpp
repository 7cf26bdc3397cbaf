#include "support/ScriptedPlayer.h"

#include "engine/storage/PreferenceStore.h"
#include "game/simulation/GameManagerInGame.h"
#include "support/LogCapture.h"
#include "support/ScriptedGameTest.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Tazzaroll::GameManagerInGame;

class ScriptedPlayerMapTest : public testsupport::ScriptedGameTest
{
protected:
    void SetUp() override
    {
        ScriptedGameTest::SetUp();
        PastTheScreensTutorial();
    }

    void BootAndPlay(double seconds)
    {
        Boot();
        player.Play(Engine(), seconds);
    }

    testsupport::LogCapture log;
    testsupport::ScriptedPlayer player;
};

// Café 0 with its four stations and the next café's price: the player buys the next café, goes
// through the map and reaches café 1.
TEST_F(ScriptedPlayerMapTest, BuysTheNextCafeAndReachesIt)
{
    engine::PreferenceStore& prefs = Engine().Prefs();
    for (int station = 0; station < 4; ++station)
        prefs.SetInt(
            std::string(GameManagerInGame::KEY_TRACK_UNLOCKED) + std::to_string(station) + " Level 0", 1);
    prefs.SetFloat(GameManagerInGame::NORMAL_LEVEL_CURRENCY, 15000.f);
    BootAndPlay(60.0);
    EXPECT_TRUE(log.Contains("Café 0 finished"));
    EXPECT_TRUE(log.Contains("Moved to café 1 (Sol Bay) with starting cash"));
    EXPECT_TRUE(log.Contains("Café built: Sol Bay (level 1), 4 stations"));
    EXPECT_EQ(prefs.GetString("0 Finished Cafe"), "true");
    ASSERT_TRUE(GameManagerInGame::instance);
    EXPECT_EQ(GameManagerInGame::instance->levelNo, 1);
    ExpectNoErrors(log);
}

// With the van unlocked and coffee coins in the profile, the player decorates the van step by
// step while the coins last.
TEST_F(ScriptedPlayerMapTest, DecoratesTheVanWhileTheCoinsLast)
{
    Engine().Prefs().SetInt("Van Unlocked", 1);
    Engine().Prefs().SetInt(GameManagerInGame::KEY_COFFEE_COINS, 6);
    BootAndPlay(40.0);
    // 6 coins buy the cheap choice of step 0 (2) and of step 1 (4).
    EXPECT_TRUE(log.Contains("Van decoration bought: step 0 (Paint), choice 0"));
    EXPECT_TRUE(log.Contains("Van decoration bought: step 1 (Awning), choice 0"));
    EXPECT_FALSE(log.Contains("Van decoration bought: step 2"));
    EXPECT_EQ(Engine().Prefs().GetInt("Current Decoration Option Num"), 2);
    ASSERT_TRUE(GameManagerInGame::instance);
    EXPECT_EQ(GameManagerInGame::instance->coffeeCoins->Value(), 0);
    // The screen is left again and the café plays on.
    EXPECT_FALSE(GameManagerInGame::instance->vanMetaOpen);
    EXPECT_TRUE(GameManagerInGame::instance->controlsActive);
    ExpectNoErrors(log);
}

} // namespace
