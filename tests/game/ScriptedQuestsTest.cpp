#include "engine/storage/PreferenceStore.h"
#include "game/quests/QuestsManager.h"
#include "support/LogCapture.h"
#include "support/ScriptedGameTest.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

namespace
{

class ScriptedQuestsTest : public testsupport::ScriptedGameTest
{
};

// Twenty minutes of café 0 claim a quest from the quest screen; the next start the same day
// collects the offline earnings, a start on the next day the loyalty card.
TEST_F(ScriptedQuestsTest, TwentyMinutesClaimAQuestAndLaterStartsCollectWhatCameMeanwhile)
{
    {
        testsupport::LogCapture log;
        Boot();
        testsupport::ScriptedPlayer player;
        player.Play(Engine(), 20 * 60.0);
        EXPECT_TRUE(log.Contains("Quest claimed: ")) << "no quest claimed";
        EXPECT_TRUE(log.Contains("Quest progress: "));
        ExpectNoErrors(log);
    }
    Engine().RequestQuit();
    Step(2);

    // An hour later.
    RestartEngine();
    m_clock.Advance(3600.0);
    {
        testsupport::LogCapture log;
        Boot();
        testsupport::ScriptedPlayer player;
        player.Play(Engine(), 30.0);
        EXPECT_TRUE(log.Contains("Offline earnings: ")) << "no window";
        EXPECT_TRUE(log.Contains("Offline earnings paid: "));
        ExpectNoErrors(log);
    }
    Engine().RequestQuit();
    Step(2);

    // The next day.
    RestartEngine();
    m_clock.Advance(86'400.0);
    {
        testsupport::LogCapture log;
        Boot();
        testsupport::ScriptedPlayer player;
        player.Play(Engine(), 40.0);
        EXPECT_TRUE(log.Contains("Loyalty card: cup 1 stamped")) << "no card";
        EXPECT_TRUE(log.Contains("Loyalty card closed"));
        EXPECT_FALSE(log.Contains("Offline earnings: "));
        ExpectNoErrors(log);
    }
}

} // namespace
