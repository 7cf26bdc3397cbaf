/*
 * Checks how tournaments start, advance, end and follow one another, and how the field of
 * competitors is drawn, thinned out and stored. The manager keeps its progress in the save store,
 * so the fixture first adds the tournaments' bucket to that store and only then creates the
 * manager and applies settings to it. Competitor names come from a counter, which lets a test tell
 * from the names alone whether a new field was drawn.
 */
#include "core/facade/Vantoro.h"
#include "core/save/SaveDataManager.h"
#include "core/save/project/BucketTournaments.h"
#include "engine/math/Random.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "support/LogCapture.h"
#include "toolkit/ToolkitFixture.h"
#include "toolkit/tournaments/TournamentManagerBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using DEZarudiza::TournamentCompetitorBase;
using DEZarudiza::TournamentManagerBase;
using Keys = Tazzaroll::BucketTournaments;
using VTCore::Vantoro;

// The save store with the tournaments' bucket, which the game itself never creates.
struct TournamentBuckets : VTCore::SaveDataManager::IDelegate
{
    // Makes a new bucket on each call, so two stores initialised with the same delegate own
    // separate buckets.
    void CreateProjectBuckets(std::vector<std::unique_ptr<VTCore::BucketBase>>& buckets) override
    {
        buckets.push_back(std::make_unique<Keys>());
    }
};

// A concrete competitor for the manager's and the store's templates; it takes over the base
// constructors and adds nothing.
struct Racer : TournamentCompetitorBase
{
    using TournamentCompetitorBase::TournamentCompetitorBase;
};

class TournamentTest : public toolkittest::ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        // The facade keeps the store it was given, so that store takes the tournaments' bucket.
        m_save->Initialise(&m_buckets);
        // The lambda holds its own copy of the counter and is made anew for each test, so the
        // first field is always Rival0 to Rival3.
        int next = 0;
        TournamentManagerBase::SetNameSource([next]() mutable { return "Rival" + std::to_string(next++); });
        manager = engine::GameObject::Create("Tournaments")->AddComponent<TournamentManagerBase>();
        // The pointer stays valid after the call because Settings returns a reference to the
        // fixture's member.
        manager->ApplySettings(&Settings(3));
    }
    void TearDown() override
    {
        // The name source is static and would otherwise carry over into later tests.
        TournamentManagerBase::SetNameSource({});
        ToolkitTest::TearDown();
    }

    // Tournaments "t0", "t1", ... of four entrants, one out per round, three rounds.
    const TournamentManagerBase::TournamentSettings& Settings(int count, int loopIndex = 1)
    {
        m_settings = {};
        m_settings.tournamentIsActive = true;
        // The index at which play continues once the list has been played through.
        m_settings.tournamentResetIndex = loopIndex;
        std::vector<TournamentManagerBase::Tournament> list(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
        {
            list[static_cast<size_t>(i)].tournamentClientID = "t" + std::to_string(i);
            list[static_cast<size_t>(i)].playersEliminatedPerRound = 1;
            list[static_cast<size_t>(i)].playerStartAmount = 4;
            // Three rounds with one out in each take the four entrants down to one.
            list[static_cast<size_t>(i)].numberOfRounds = 3;
        }
        m_settings.tournaments = list;
        return m_settings;
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& racer : manager->GetCompetitorData<Racer>())
            names.push_back(racer.GetName());
        return names;
    }

    // Wins every round of the current tournament; answers whether the last win completed it.
    bool WinAll()
    {
        // Overwritten in every round, so only the third win counts. The loop relies on the three
        // rounds from Settings and on a tournament that stands at round 1.
        bool completed = false;
        for (int round = 0; round < 3; ++round)
            completed = manager->CheckTournamentComplete<Racer>(false, true, true);
        return completed;
    }

    TournamentBuckets m_buckets;
    TournamentManagerBase::TournamentSettings m_settings;
    TournamentManagerBase* manager = nullptr;
};

TEST_F(TournamentTest, AFreshInstallStartsTheFirstTournamentWithoutForce)
{
    // With nothing stored the manager already answers that it is in the final round, and the
    // unforced call below still starts a tournament.
    EXPECT_TRUE(manager->IsFinalRound());
    manager->PopulateNewTournamentData(false);
    EXPECT_EQ(manager->GetCurrentTournamentClientID(), "t0");
    EXPECT_EQ(Vantoro::GetString(Keys::CURRENT_TOURNAMENT_TITLE, ""), "t0");
    EXPECT_EQ(manager->GetCurrentRound(), 1);
    EXPECT_EQ(manager->GetFinalRound(), 3);
    EXPECT_EQ(manager->GetEliminationAmount(), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Rival0", "Rival1", "Rival2", "Rival3"}));
    EXPECT_TRUE(manager->HasActiveTournament());

    manager->PopulateNewTournamentData(false);
    // A redraw would have put Rival4 first.
    EXPECT_EQ(Names().front(), "Rival0") << "a tournament under way is kept";
}

TEST_F(TournamentTest, WinsAdvanceTheRoundAndTheFinalWinCompletes)
{
    manager->PopulateNewTournamentData(false);
    // The first argument is true for a lost round. The two wins here lead from round 1 to 3, and
    // the third win completes the tournament.
    EXPECT_FALSE(manager->CheckTournamentComplete<Racer>(false, true, false));
    EXPECT_FALSE(manager->CheckTournamentComplete<Racer>(false, true, false));
    EXPECT_EQ(manager->GetCurrentRound(), 3);
    EXPECT_TRUE(manager->CheckTournamentComplete<Racer>(false, true, false));
    // The beaten index is that of t0, while the current index has already moved on to t1.
    EXPECT_EQ(manager->GetHighestBeatenIndex(), 0);
    EXPECT_EQ(manager->GetCurrentIndex(), 1);
}

TEST_F(TournamentTest, AfterTheLastTournamentItContinuesAtTheLoopIndexAndTheHighestOnlyGrows)
{
    manager->PopulateNewTournamentData(false);
    std::vector<int> indices, highest;
    for (int tournament = 0; tournament < 5; ++tournament)
    {
        EXPECT_TRUE(WinAll());
        indices.push_back(manager->GetCurrentIndex());
        highest.push_back(manager->GetHighestBeatenIndex());
    }
    // Beating t0, t1 and t2 gives 1, 2 and then 3, which is past the list of three and becomes the
    // loop index 1; from there it alternates between 2 and 1.
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 1, 2, 1}));
    // The fourth win beats index 1 again, which does not lower the 2 already reached.
    EXPECT_EQ(highest, (std::vector<int>{0, 1, 2, 2, 2}));
    EXPECT_EQ(manager->GetCurrentTournamentClientID(), "t1");
}

TEST_F(TournamentTest, AStoredIndexPastTheListStartsAtTheLoopIndex)
{
    // Index 7 is written straight to the store, past the three tournaments, and the manager has to
    // bring it back into range when it populates.
    Vantoro::SetInt(Keys::CURRENT_TOURNAMENT_INDEX, 7);
    manager->PopulateNewTournamentData(true);
    EXPECT_EQ(manager->GetCurrentIndex(), 1);
    EXPECT_EQ(manager->GetCurrentTournamentClientID(), "t1");
}

TEST_F(TournamentTest, ALostRoundRedrawsTheFieldAndKeepsTheRound)
{
    manager->PopulateNewTournamentData(false);
    manager->CheckTournamentComplete<Racer>(false, true, false);
    EXPECT_FALSE(manager->CheckTournamentComplete<Racer>(true, true, false));
    EXPECT_EQ(manager->GetCurrentRound(), 2);
    // The numbers go on from 4, so the won round before took no names: a win keeps the field and a
    // loss draws a new one.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Rival4", "Rival5", "Rival6", "Rival7"}));
}

TEST_F(TournamentTest, EliminationsRemoveOneMatchingCompetitor)
{
    manager->PopulateNewTournamentData(false);
    // A copy, so its entries stay usable while the manager's own list shrinks.
    auto field = manager->GetCompetitorData<Racer>();
    manager->RemoveCompetitor(Racer("Rival1", field[1].GetBadgeID() + 1));
    EXPECT_EQ(Names().size(), 4u) << "the badge must match too";
    for (size_t i = 0; i < 3; ++i)
        manager->RemoveCompetitor(field[i]);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Rival3"}));
    // One competitor left over no longer makes a tournament active.
    EXPECT_FALSE(manager->HasActiveTournament());
}

TEST_F(TournamentTest, BadgesFollowThePercentage)
{
    for (int i = 0; i < 3; ++i)
        manager->m_tournamentBadges.push_back(engine::Sprite::Create(
            std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0.f, 0.f, 4.f, 4.f)));
    // A fixed seed makes the 200 draws the same in every run.
    engine::Random::InitState(7);
    struct Case
    {
        float percentage;
        bool anyBadge, anyNone;
    };
    // The percentage is the share of competitors without a badge: 1 gives none to anyone, 0 gives
    // one to everyone, and 0.5 yields both kinds.
    for (const Case c : {Case{1.f, false, true}, Case{0.f, true, false}, Case{0.5f, true, true}})
    {
        manager->m_competitorBadgePercentage = c.percentage;
        // Each draw sets one of the two flags: -1 means no badge, and 0 to 2 index the three
        // badges.
        bool badge = false, none = false;
        for (int draw = 0; draw < 200; ++draw)
        {
            const int id = manager->GetRandomTournamentBadgeID();
            EXPECT_GE(id, -1);
            EXPECT_LT(id, 3);
            (id == -1 ? none : badge) = true;
        }
        EXPECT_EQ(badge, c.anyBadge) << c.percentage;
        EXPECT_EQ(none, c.anyNone) << c.percentage;
    }

    manager->PopulateNewTournamentData(false);
    EXPECT_EQ(manager->GetPlayersCurrentBadge(), nullptr) << "nothing beaten yet";
    // Badges share the tournaments' indices: t0 shows badge 0 while it is played, and the player
    // holds that badge once t0 is beaten.
    EXPECT_EQ(manager->GetCurrentTournamentSprite(), manager->m_tournamentBadges[0]);
    WinAll();
    EXPECT_EQ(manager->GetPlayersCurrentBadge(), manager->m_tournamentBadges[0]);
    EXPECT_EQ(manager->GetTournamentBadgeSprite(2), manager->m_tournamentBadges[2]);
}

TEST_F(TournamentTest, WithoutATournamentListTheReadersAnswerEmptyAndLog)
{
    testsupport::LogCapture log;
    manager->m_tournaments.clear();
    manager->PopulateNewTournamentData(true);
    EXPECT_EQ(manager->GetCurrentTournamentClientID(), "");
    EXPECT_EQ(manager->GetCurrentTournamentSprite(), nullptr);
    EXPECT_FALSE(manager->CheckTournamentComplete<Racer>(false, true, true));
    // A lower bound, so a reader may log more than once without failing the test.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 3u);

    // SetUp switched the manager on through the settings. The flag set here survives because a
    // null section overwrites nothing.
    manager->m_isActive = false;
    manager->ApplySettings(nullptr);
    EXPECT_FALSE(manager->IsActive()) << "no section keeps the cached values";
}

TEST_F(TournamentTest, TheCompetitorListSurvivesARestartOfTheStore)
{
    manager->PopulateNewTournamentData(false);
    const auto before = manager->GetCompetitorData<Racer>();
    // A second store that shares no memory with the first, so the list can only come from what was
    // written to storage. No save is requested here, so populating must have written it.
    VTCore::SaveDataManager reloaded;
    reloaded.Initialise(&m_buckets);
    const auto after = reloaded.GetList<Racer>(Keys::CURRENT_TOURNAMENT_COMPETITORS, "");
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
    {
        EXPECT_EQ(after[i].GetName(), before[i].GetName());
        EXPECT_EQ(after[i].GetBadgeID(), before[i].GetBadgeID());
    }
}

} // namespace
