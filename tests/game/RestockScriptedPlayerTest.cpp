#include "engine/packages/shareddata/SharedValue.h"
#include "engine/storage/PreferenceStore.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/ui/UIManager.h"
#include "support/LogCapture.h"
#include "support/ScriptedGameTest.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace
{
using Tazzaroll::CupResourceController;
using Tazzaroll::GameManagerInGame;

class RestockScriptedPlayerTest : public testsupport::ScriptedGameTest
{
protected:
    void SetUp() override
    {
        ScriptedGameTest::SetUp();
        PastTheScreensTutorial();
    }

    // Station 0's stock emptied down to `count`, the cash set to `cash`.
    static CupResourceController& Drain(int count, float cash)
    {
        GameManagerInGame& manager = *GameManagerInGame::instance;
        CupResourceController& stock = *manager.tracks[0]->GetCupCounter();
        stock.resourceCount = count;
        stock.UpdateText();
        manager.money->SetValue(cash);
        return stock;
    }

    // A line starting with `start` and ending with `end`, logged from line `from` on.
    static bool LoggedSince(const testsupport::LogCapture& log, std::size_t from, const std::string& start,
                            const std::string& end = "")
    {
        for (std::size_t i = from; i < log.lines().size(); ++i)
        {
            const std::string& text = log.lines()[i].text;
            if (text.starts_with(start) && text.ends_with(end)) return true;
        }
        return false;
    }
};

// Café 0 with its first stock drained: the first low stock leads the player to the free restock, a later
// one to the low menu, which it pays while the cash covers the price and declines otherwise.
TEST_F(RestockScriptedPlayerTest, FreeRestockThenPaidThenDeclined)
{
    testsupport::LogCapture log;
    Boot();
    testsupport::ScriptedPlayer player;
    // Past the splash, the settings wait and the intro.
    player.Play(Engine(), 30.0);
    ASSERT_TRUE(GameManagerInGame::instance && Tazzaroll::UIManager::instance);
    Drain(5, 0.f);
    player.Play(Engine(), 30.0);
    EXPECT_TRUE(log.Contains("Cup stock of station 0 low at "));
    EXPECT_TRUE(log.Contains("Tutorial step shown: CupCounterFTUE"));
    EXPECT_TRUE(log.Contains("Cup stock of station 0 restocked to 60/60"));
    EXPECT_EQ(Engine().Prefs().GetInt(CupResourceController::KEY_FINISHED_RESTOCK), 1);
    EXPECT_FALSE(log.Contains("Open restock menu low")) << "the first low stock offers the free restock";

    // The next dish made finds the stock low again; the cash covers the price.
    Drain(5, 10000.f).DecreaseResourceByOne();
    player.Play(Engine(), 5.0);
    EXPECT_TRUE(log.Contains("Open restock menu low"));
    EXPECT_TRUE(LoggedSince(log, 0, "Paid ", " cups of station 0"));
    EXPECT_EQ(GameManagerInGame::instance->tracks[0]->GetCupCounter()->alreadyAskedResourceLow, false);
    EXPECT_FALSE(Tazzaroll::UIManager::instance->restockMenuOpen());

    const std::size_t before = log.lines().size();
    CupResourceController& stock = Drain(5, 0.f);
    stock.DecreaseResourceByOne();
    // Long enough for a quest visit the player may be in the middle of to end as well (the first
    // machine's van step leaves several quests to claim).
    player.Play(Engine(), 30.0);
    // A screen the player went to meanwhile (the tip wheel, whose spin takes a while) is left
    // first: its window holds the controls until then.
    for (int second = 0; second < 20 && Tazzaroll::UIManager::AnotherWindowUp(nullptr); ++second)
        player.Play(Engine(), 1.0);
    EXPECT_TRUE(LoggedSince(log, before, "Open restock menu low"));
    EXPECT_FALSE(Tazzaroll::UIManager::instance->restockMenuOpen()) << "declined";
    EXPECT_TRUE(stock.alreadyAskedResourceLow);
    EXPECT_TRUE(GameManagerInGame::instance->controlsActive);
    EXPECT_FALSE(LoggedSince(log, before, "Paid "));
    ExpectNoErrors(log);
}

} // namespace
