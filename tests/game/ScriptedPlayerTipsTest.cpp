#include "support/LogCapture.h"
#include "support/ScriptedGameTest.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class ScriptedPlayerTipsTest : public testsupport::ScriptedGameTest
{
protected:
    void SetUp() override
    {
        ScriptedGameTest::SetUp();
        PastTheScreensTutorial();
    }
};

// Twenty minutes of café 0: the tip meter fills from the sales, the player opens the tip screen,
// spins the wheel and is paid; the meter fills again for the next opening.
TEST_F(ScriptedPlayerTipsTest, TwentyMinutesInTheFirstCafeSpinTheTipWheel)
{
    testsupport::LogCapture log;
    Boot();
    testsupport::ScriptedPlayer player;
    player.Play(Engine(), 1200.0);
    int opened = 0;
    int paid = 0;
    for (const auto& line : log.lines())
    {
        opened += line.text.starts_with("Tip screen opened") ? 1 : 0;
        paid += line.text.starts_with("Tip wheel prize: ") ? 1 : 0;
    }
    EXPECT_TRUE(log.Contains("Tip meter full"));
    EXPECT_GE(opened, 2);
    EXPECT_GE(paid, opened) << "every opening pays a spin";
    EXPECT_TRUE(log.Contains("You have won, item : "));
    ExpectNoErrors(log);
}

} // namespace
