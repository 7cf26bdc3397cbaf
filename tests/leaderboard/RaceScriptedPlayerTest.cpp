#include "analytics/AnalyticsManager.h"
#include "core/boot/Bootstrap.h"
#include "core/facade/Vantoro.h"
#include "core/save/project/BucketLeaderboard.h"
#include "core/ui/PopUpBase.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/EventTimer.h"
#include "game/leaderboard/PopupEventEnd.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/UIManager.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalytics.h"
#include "support/ScriptedGameTest.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
using Tazzaroll::GameManagerInGame;

class RaceGameTest : public testsupport::ScriptedGameTest
{
protected:
    // A member: the quit sequence after a test still reports to the recording provider.
    std::vector<testsupport::RecordedEvent> events;

    void Boot(int cafe)
    {
        Engine().Prefs().SetInt(GameManagerInGame::KEY_CURRENT_LEVEL, cafe);
        ScriptedGameTest::Boot();
    }

    static int Lines(const testsupport::LogCapture& log, const std::string& fragment)
    {
        int count = 0;
        for (const auto& line : log.lines())
            count += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }
};

// In café 2 the player starts the race from the HUD, plays the event café and comes back.
TEST_F(RaceGameTest, PlayerRacesInTheEventCafeAndReturns)
{
    testsupport::LogCapture log;
    Boot(2);
    testsupport::ScriptedPlayer player;
    player.Play(Engine(), 20.0);
    ASSERT_TRUE(log.Contains("Café built: Emberfield (level 2)"));
    player.VisitRace(120.0);
    player.Play(Engine(), 200.0);
    EXPECT_TRUE(player.raceVisited());
    EXPECT_TRUE(log.Contains("Race started"));
    EXPECT_TRUE(log.Contains("Café built: Infinity Pier (level 1000)"));
    EXPECT_EQ(Lines(log, "Café built: Emberfield (level 2)"), 2) << "and back";
    EXPECT_EQ(Engine().Prefs().GetInt(Tazzaroll::EventTimer::KEY_EVENT_STARTED), 1);
    // Each opening of the leaderboard logs the event cash and the rank it gives.
    EXPECT_TRUE(log.Contains("Leaderboard opened: event cash 0"));
    EXPECT_GT(Engine().Prefs().GetFloat(Tazzaroll::EventTimer::KEY_EVENT_LEVEL_MONEY), 0.f);
    EXPECT_EQ(Lines(log, "Leaderboard opened: event cash"), 2);
    EXPECT_EQ(Lines(log, "Race rank "), 2);
    const int rank = VTCore::Vantoro::GetInt(Tazzaroll::BucketLeaderboard::PLAYER_RANK, -1);
    EXPECT_TRUE(rank > 15 && rank <= 100) << rank;
    ExpectNoErrors(log);
}

// A top-three finish: claim, back in the café the prize pop-up shows at the end of its intro,
// and its claim settles the race.
TEST_F(RaceGameTest, ClaimedPlaceIsPaidAtTheNextCafeStart)
{
    testsupport::LogCapture log;
    Boot(2);
    VTCore::Bootstrap::Instance()->analyticsManager()->RegisterProvider(
        std::make_unique<testsupport::RecordingProvider>(events));
    StepSeconds(12.0, 1.f / 30.f);
    auto* manager = GameManagerInGame::instance.Get();
    ASSERT_NE(manager, nullptr);
    VTCore::Vantoro::SetInt(Tazzaroll::BucketLeaderboard::PLAYER_RANK, 2);
    Engine().Prefs().SetFloat(Tazzaroll::EventTimer::KEY_EVENT_LEVEL_MONEY, 900.f);
    Engine().Prefs().SetInt(Tazzaroll::EventTimer::KEY_EVENT_STARTED, 1);
    engine::FindObjectOfType<Tazzaroll::EventTimer>()->OnTimerReachesZero();
    StepSeconds(0.5, 1.f / 30.f);
    auto* end = engine::FindObjectOfType<Tazzaroll::PopupEventEnd>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->m_rewardAmountText->text(), "+ 40");
    end->m_claimRewardsButton->onClick.Invoke();
    StepSeconds(6.0, 1.f / 30.f);
    auto* ui = Tazzaroll::UIManager::instance.Get();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->RewardPopUpShowing()) << "the prize waits at the end of the intro";
    EXPECT_EQ(ui->rewards().rewardAmount(), 40);
    // The place, the race's final cash and its play time are reported with the prize.
    const auto rewards = std::find_if(events.begin(), events.end(),
                                      [](const testsupport::RecordedEvent& e)
                                      { return e.name == "leaderboard_race_rewards"; });
    ASSERT_NE(rewards, events.end());
    EXPECT_EQ(rewards->parameters.Find("generic_int_2")->AsInt(), 2);
    EXPECT_EQ(rewards->parameters.Find("generic_int_3")->AsInt(), 900);
    EXPECT_EQ(Engine().Prefs().GetInt(Tazzaroll::EventTimer::KEY_REWARDS_CLAIMED), 0);
    ui->ClaimedReward();
    StepSeconds(3.0, 1.f / 30.f);
    EXPECT_EQ(Engine().Prefs().GetInt(Tazzaroll::EventTimer::KEY_REWARDS_CLAIMED), 1);
    EXPECT_FLOAT_EQ(Engine().Prefs().GetFloat(Tazzaroll::EventTimer::KEY_EVENT_LEVEL_MONEY, -1.f), 0.f);
    EXPECT_FLOAT_EQ(Engine().Prefs().GetFloat(Tazzaroll::EventTimer::KEY_EVENT_TOTAL_CASH), 900.f);
    ExpectNoErrors(log);
}

} // namespace

namespace
{

// The race belongs to the second café: its first start there shows the race step, which lifts the
// race button; the player presses it and the race starts.
TEST_F(RaceGameTest, SecondCafeShowsTheRaceStepOnce)
{
    testsupport::LogCapture log;
    Boot(1);
    testsupport::ScriptedPlayer player;
    player.Play(Engine(), 40.0);
    ASSERT_TRUE(log.Contains("Café built: "));
    EXPECT_TRUE(log.Contains("Tutorial step shown: LeaderboardFTUE"));
    EXPECT_TRUE(log.Contains("Tutorial step closed: LeaderboardFTUE"))
        << "the lifted race button was pressed";
    EXPECT_TRUE(log.Contains("Race started"));
    EXPECT_EQ(Engine().Prefs().GetInt(
                  Tazzaroll::FTUEController::ShownKey(Tazzaroll::FTUEController::FTUEType::LeaderboardFTUE)),
              1);
    ExpectNoErrors(log);
}

// The first café has no race, so no race step.
TEST_F(RaceGameTest, FirstCafeHasNoRaceStep)
{
    testsupport::LogCapture log;
    Boot(0);
    testsupport::ScriptedPlayer player;
    player.Play(Engine(), 40.0);
    ASSERT_TRUE(log.Contains("Café built: Port Crema (level 0)"));
    EXPECT_FALSE(log.Contains("Tutorial step shown: LeaderboardFTUE"));
}

} // namespace
