/*
 * Runs the leaderboard widget from a previous score and the event cash to its final state, and
 * checks the rank it stores, the scroll it plays and the scores of the three leaders. The fixture
 * sets up a field whose ranks can be worked out by hand; Open then prepares the widget before its
 * first frame, and Run steps it through set-up and animation. Other tests call the rank and score
 * functions directly, on the packaged curves or on leaders set by hand. Where a test opens twice,
 * it destroys the first widget and steps once before going on.
 */
#include "RaceFixture.h"

#include "game/leaderboard/LeaderboardCell.h"
#include "game/leaderboard/LeaderboardContent.h"
#include "support/LogCapture.h"

#include <algorithm>

namespace
{
using Keys = Tazzaroll::BucketLeaderboard;
using Tazzaroll::LeaderboardCell;
using Tazzaroll::LeaderboardWidget;

// A field of 100 opponents under a top score of 9,000 on straight curves: rank r scores
// 9,000 × (1 − r / 100), 90 per rank.
class LeaderboardWidgetTest : public racetest::RaceTest
{
protected:
    void SetUp() override
    {
        // The base comes first, as it creates the settings feed that Deliver sends through.
        RaceTest::SetUp();
        Deliver(259200, 9000, 1000, false, 100);
        Prefs().SetInt(Tazzaroll::EventTimer::KEY_EVENT_STARTED, 1);
    }

    // Opens the leaderboard with the previous score and the event café's cash.
    LeaderboardWidget* Open(int previousScore, float eventCash)
    {
        Save(Keys::PLAYER_SCORE, previousScore);
        Prefs().SetFloat(Tazzaroll::EventTimer::KEY_EVENT_LEVEL_MONEY, eventCash);
        auto* popup = OpenLeaderboard();
        EXPECT_NE(popup, nullptr);
        auto* widget = popup->gameObject()->GetComponentInChildren<LeaderboardWidget>();
        // The curves are replaced after the pop-up is made but before any frame runs, so the rank
        // search in the coming frames works on straight lines.
        widget->m_scoreDistribution = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
        widget->m_invScoreDistribution = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
        return widget;
    }

    // Runs the set-up and the animation, checking the list never grows past its cells.
    void Run(LeaderboardWidget& widget, double seconds)
    {
        // Steps frame by frame, because a list that grows too long only in the middle of the
        // scroll would not show at the end.
        for (double t = 0; t < seconds; t += DT)
        {
            Step(1, DT);
            EXPECT_LE(static_cast<int>(widget.m_cells.size()), widget.m_numCells);
        }
    }
};

TEST_F(LeaderboardWidgetTest, ANewScoreOfZeroSkipsTheRankSearch)
{
    LeaderboardWidget* widget = Open(0, 0.f);
    Run(*widget, 2.0);
    EXPECT_EQ(Saved(Keys::PLAYER_RANK), 100);
    EXPECT_EQ(widget->m_newPlayerRank, widget->m_playerRank);
}

TEST_F(LeaderboardWidgetTest, RankSixteenScrollsAndFifteenJoinsTheLeaders)
{
    {
        // 7500 is 1500 under the top, and 1500 / 90 = 16.7 is cut to rank 16. From last place,
        // 100, that is a climb of 84.
        LeaderboardWidget* widget = Open(0, 7500.f);
        Run(*widget, 1.5);
        EXPECT_EQ(Saved(Keys::PLAYER_RANK), 16);
        EXPECT_TRUE(widget->m_initialised) << "the list scrolls";
        ASSERT_NE(widget->GetPlayerCell(), nullptr);
        EXPECT_EQ(widget->m_playerRankDiff, 84);
        Run(*widget, 4.0);
        EXPECT_FALSE(widget->m_started) << "the scroll has ended";
        // The cell shows one more than the stored rank.
        EXPECT_EQ(widget->GetPlayerCell()->PositionText(), "17");
        EXPECT_EQ(static_cast<int>(widget->m_cells.size()), widget->m_numCells);
        for (const auto& cell : widget->m_cells)
        {
            // A slot may be empty or its cell inactive; only visible cells count. None of them may
            // hold the rank the player took, or two rows would claim it.
            if (cell && cell->gameObject()->activeSelf())
            {
                EXPECT_NE(cell->Rank, 16);
            }
        }
        engine::Destroy(widget->gameObject());
    }
    Step(1, DT);
    Save(Keys::PLAYER_SCORE, 0);
    // 7600 is 1400 under the top, and 1400 / 90 = 15.6 is cut to 15, the last rank that joins the
    // leaders.
    LeaderboardWidget* widget = Open(0, 7600.f);
    Run(*widget, 1.5);
    EXPECT_FALSE(widget->m_initialised) << "no scroll on the top-three path";
    // The text gives way to one below the player's 7600, while the score behind it stays for the
    // comparison of places.
    EXPECT_EQ(widget->m_fixedCells[2]->ScoreText(), "7599");
    EXPECT_EQ(widget->m_fixedCells[2]->Score, 9000) << "its stored score is unchanged";
    EXPECT_EQ(Saved(Keys::LEADERBOARD_PREVIOUS_RANK), 3);
    Run(*widget, 3.0);
    // Below the third leader's stored score, the player's cell flies to third place.
    EXPECT_EQ(Saved(Keys::PLAYER_RANK), 3);
    ASSERT_NE(widget->GetPlayerCell(), nullptr);
    EXPECT_TRUE(widget->GetPlayerCell()->IsPlayer());
}

TEST_F(LeaderboardWidgetTest, ShortClimbsScrollQuickly)
{
    // Both climbs start at 4500, rank 50. 4800 gives 4200 / 90 = 46.7, rank 46, four places up;
    // 6200 gives 2800 / 90 = 31.1, rank 31, nineteen places up and a scroll of two seconds.
    const struct
    {
        int previous;
        float now;
        int rank;
        float scrollTime;
    } cases[] = {
        {4500, 4800.f, 46, LeaderboardWidget::SCROLL_TIME_FOR_INITIALIZATION},
        {4500, 6200.f, 31, 2.0f},
    };
    for (const auto& c : cases)
    {
        LeaderboardWidget* widget = Open(c.previous, c.now);
        Run(*widget, 1.5);
        EXPECT_EQ(Saved(Keys::PLAYER_RANK), c.rank) << c.now;
        EXPECT_EQ(widget->m_playerRank, 50) << c.now;
        EXPECT_FLOAT_EQ(widget->m_scrollTime, c.scrollTime) << c.now;
        engine::Destroy(widget->gameObject());
        Step(1, DT);
    }
}

TEST_F(LeaderboardWidgetTest, TopThreeRankComparesWithTheLeadersScores)
{
    LeaderboardWidget* widget = Open(0, 0.f);
    const int leaders[] = {1000, 900, 800};
    for (int i = 0; i < 3; ++i)
        widget->m_fixedCells[static_cast<std::size_t>(i)]->Configure("Leader", leaders[i], i, nullptr, true);
    // Reaching a leader's score, a tie included, puts the player one place above that leader: 800
    // equals the third score and gives 2, and 950 passes 900 and gives 1 without reaching 1000.
    // Anything lower still gives 3.
    const struct
    {
        int score;
        int place;
    } cases[] = {{850, 2}, {950, 1}, {799, 3}, {800, 2}, {5000, 1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(widget->GetTop3Rank(c.score), c.place) << c.score;
        EXPECT_EQ(Saved(Keys::PLAYER_RANK), c.place);
    }
}

TEST_F(LeaderboardWidgetTest, LeaderGapsGrowWithTheThirdPlaceScore)
{
    LeaderboardWidget* widget = Open(0, 0.f);
    // The gaps vary from call to call, so twenty rounds check their range and step instead of one
    // value.
    for (int round = 0; round < 20; ++round)
    {
        widget->SetFixedCellData(9998);
        const int second = widget->m_fixedCells[1]->Score - widget->m_fixedCells[2]->Score;
        EXPECT_EQ(widget->m_fixedCells[2]->Score, 9998);
        EXPECT_TRUE(second % 4 == 0 && second >= 8 && second <= 16) << second;
        // From 9999 on, scores are shown in thousands, and the gaps grow to match. 2000 to 5996 is
        // four times 500 to 1499, and 1500 to 4497 is three times the same, so neighbouring
        // leaders never show the same number of thousands here.
        widget->SetFixedCellData(9999);
        const int large = widget->m_fixedCells[1]->Score - widget->m_fixedCells[2]->Score;
        const int first = widget->m_fixedCells[0]->Score - widget->m_fixedCells[1]->Score;
        EXPECT_TRUE(large % 4 == 0 && large >= 2000 && large <= 5996) << large;
        EXPECT_TRUE(first % 3 == 0 && first >= 1500 && first <= 4497) << first;
    }
    widget->StopAllCoroutines();
}

TEST_F(LeaderboardWidgetTest, FieldCurvesOfTheDataAreInversesOfEachOther)
{
    const auto content = Tazzaroll::LeaderboardContent::Get();
    ASSERT_NE(content, nullptr);
    EXPECT_GE(content->numCells, 1);
    const int players = 100, top = 400000;
    // Starts at twice the top score, so the first comparison, for rank 0, has room.
    int previous = top * 2;
    for (int rank = 0; rank <= players; ++rank)
    {
        const int score =
            LeaderboardWidget::ScoreOfRank(content->scoreDistribution, rank, players, top, true);
        EXPECT_LE(score, previous) << "scores fall with the rank";
        previous = score;
        const int back = LeaderboardWidget::RankOfScore(content->invScoreDistribution, score, top, players);
        // Score and rank are both whole numbers, so the way there and back may miss by one place.
        EXPECT_NEAR(back, rank, 1) << rank;
    }
    // With a top score of 0 there is no share to look up on the curve, so the answer is the number
    // of players.
    EXPECT_EQ(LeaderboardWidget::RankOfScore(content->invScoreDistribution, 100, 0, players), players)
        << "without a top score the player stands last";
}

} // namespace
