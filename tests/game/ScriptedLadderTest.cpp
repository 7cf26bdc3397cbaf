#include "engine/storage/PreferenceStore.h"
#include "game/brewladder/BrewLadderController.h"
#include "game/simulation/GameManagerInGame.h"
#include "support/LogCapture.h"
#include "support/ScriptedGameTest.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

namespace
{

class ScriptedLadderTest : public testsupport::ScriptedGameTest
{
};

// Twenty minutes of café 0: the recipes raise the brew ladder to level 1, whose button the player
// finds and whose two rewards it claims; it also wears the first sleeve it can buy.
TEST_F(ScriptedLadderTest, TwentyMinutesReachTheFirstBrewLadderLevelAndClaimIt)
{
    testsupport::LogCapture log;
    Boot();
    testsupport::ScriptedPlayer player;
    player.Play(Engine(), 1200.0);
    EXPECT_TRUE(log.Contains("Brew ladder level 1 reached"));
    EXPECT_TRUE(log.Contains("Brew ladder revealed"));
    EXPECT_TRUE(log.Contains("Brew ladder reward claimed: level 1 free 250 Cash"));
    EXPECT_TRUE(log.Contains("Brew ladder reward claimed: level 1 premium 5 CoffeeCoin"));
    EXPECT_EQ(Engine().Prefs().GetInt(Tazzaroll::BrewLadderController::ClaimKey(true, 1)), 1);
    ExpectNoErrors(log);
}

// With the sleeve shop already shown on the HUD, the player takes the sleeve it can afford, the
// free one, and the cups wear it; the dearer ones wait for a quarter of its cash to pay for them.
TEST_F(ScriptedLadderTest, BuysTheSleevesItCanAfford)
{
    Engine().Prefs().SetInt("Shown FTUESleeveShop", 1);
    testsupport::LogCapture log;
    Boot();
    testsupport::ScriptedPlayer player;
    player.Play(Engine(), 120.0);
    EXPECT_TRUE(log.Contains("Bought sleeve 1 for 0"));
    EXPECT_TRUE(log.Contains("Sleeve 1 selected"));
    EXPECT_FALSE(log.Contains("Bought sleeve 2"));
    ASSERT_TRUE(Tazzaroll::GameManagerInGame::instance);
    EXPECT_EQ(Tazzaroll::GameManagerInGame::instance->selectedSleeveNo->Value(), 1);
    EXPECT_EQ(Engine().Prefs().GetInt("Selected Sleeve"), 1);
    ExpectNoErrors(log);
}

} // namespace
