/*
 * Calls the event manager's send methods directly and checks both the recorded events and the
 * level and stage left in the progress manager. The level and stage parameters of an event come
 * from that progress manager, which is why the tests set it to other values or read it after a
 * send. Sending works with or without a recorder: two tests send once before creating one, to
 * check progress alone, and once after, to check the events.
 */
#include "CafeFixture.h"

#include "core/progress/ProgressManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/events/GameEventManager.h"
#include "game/simulation/Machine.h"
#include "game/simulation/Recipe.h"
#include "support/RecordingAnalytics.h"

#include <functional>
#include <memory>

namespace gametest
{
namespace
{

using Tazzaroll::Events::GameEventManager;
using VTCore::Variant;
using VTGameCore::ProgressManager;

// The café with the game's event manager and a progress manager behind the game core; the tests
// add the recording analytics manager when they want events.
class GameEventsTest : public CafeTest
{
protected:
    // The progress manager is in place before the café starts, and the event manager is added on
    // an object of its own once the café is running.
    void SetUp() override
    {
        CafeTest::SetUp();
        m_progress = std::make_unique<ProgressManager>();
        VTCore::Zirodadu::InitialiseGameCoreZirodadu(nullptr, m_progress.get(), nullptr);
        StartCafe();
        events = engine::GameObject::Create("Events")->AddComponent<GameEventManager>();
    }
    // Undoes SetUp from the outside in. The game core holds only a plain pointer to m_progress, so
    // it has to let go of it in Reset before the manager is freed.
    void TearDown() override
    {
        analytics.reset();
        VTCore::Zirodadu::Reset();
        m_progress.reset();
        CafeTest::TearDown();
    }

    // A parameter of the recorded event, none when absent.
    static std::optional<Variant> Param(const testsupport::RecordedEvent& event, const std::string& key)
    {
        const Variant* found = event.parameters.Find(key);
        if (!found) return std::nullopt;
        return *found;
    }

    std::unique_ptr<ProgressManager> m_progress;
    // Empty until a test creates it. Constructing it is all that is needed for events to arrive,
    // as no test hands it to the game.
    std::unique_ptr<testsupport::RecordingAnalytics> analytics;
    // Owned by its game object, so the fixture never deletes it.
    GameEventManager* events = nullptr;
};

// Each row sends one event and must produce exactly one. Keys that stand in neither params nor
// absent are not compared.
TEST_F(GameEventsTest, EachSenderNamesItsEventFillsItsParametersAndMovesLevelAndStage)
{
    analytics = std::make_unique<testsupport::RecordingAnalytics>();
    Tazzaroll::GameManagerInGame& game = *Tazzaroll::GameManagerInGame::instance;
    const std::string city = game.GetCurrentLevelData()->cityName;
    // Taken from the same track that the station upgrade row passes to the sender, so the two have
    // to stay in step.
    const std::string recipe(Tazzaroll::Recipe::NameOf(Track(0).recipeType));
    const int sel = game.GetSelectedTrackNo();
    const int level = game.levelNo;
    // The race events read the saved cash floats (truncated) and the coin balance.
    engine::Engine::Instance().Prefs().SetFloat(Tazzaroll::GameManagerInGame::KEY_CASH, 1234.9f);
    // Truncation turns 1234.9 into 1234 for generic_int_0 and 88.7 into 88 for generic_int_3,
    // where rounding would give 1235 and 89. The coin balance of 17 goes out unchanged as
    // generic_int_1.
    engine::Engine::Instance().Prefs().SetFloat(Tazzaroll::GameManagerInGame::EVENT_LEVEL_CURRENCY, 88.7f);
    game.coffeeCoins->SetValue(17);
    struct Case
    {
        const char* label;
        std::function<void()> send;
        std::string name;
        std::vector<std::pair<std::string, Variant>> params;
        // Keys the event must not carry at all. This catches a sender that fills in a parameter
        // meant for another kind of event.
        std::vector<std::string> absent;
        // Whether the sender moves level and stage to the café and station shown.
        bool moves = true;
    };
    const std::vector<Case> cases{
        {"station upgrade",
         [&] { events->SendPlayerUpgradedTrackEvent(Track(0), 40, "button_type", "speed", 3); },
         "upgrades",
         {{"generic_string_0", Variant(city)},
          {"generic_string_1", Variant(recipe)},
          {"generic_string_2", Variant("button_type")},
          {"generic_string_3", Variant("speed")},
          {"generic_int_0", Variant(int{40})},
          {"generic_int_1", Variant(int{3})}},
         {}},
        {"van",
         [&] { events->SendUpgradedVanEvent(25, 7, "awning"); },
         "upgrades",
         {{"generic_string_2", Variant("Van")},
          {"generic_string_3", Variant("awning")},
          {"generic_int_1", Variant(int{-1})}},
         {"generic_string_1"}},
        {"premium currency",
         [&] { events->SendPurchasedPremiumCurrencyEvent(1.99f, 500); },
         "premium_currency",
         {{"generic_int_1", Variant(int{500})}, {"generic_float_0", Variant(1.99f)}},
         {"generic_int_0"}},
        {"catalogue item",
         [&] { events->SendPurchasedCatalogItemEvent(4.99f, "tazzaroll_barista_pack_01"); },
         "tazzaroll_barista_pack_01",
         {{"generic_float_0", Variant(4.99f)}},
         {}},
        {"quest claim",
         [&] { events->SendQuestClaimEvent("CoffeeCoin", 5, "Daily"); },
         "quests",
         {{"generic_string_0", Variant("Daily")},
          {"generic_string_1", Variant("CoffeeCoin")},
          {"generic_int_0", Variant(int{5})}},
         {"generic_int_1"},
         false},
        {"race opened",
         [&] { events->SendLeaderboardRaceOpenedEvent(3, "Yes"); },
         "leaderboard_race",
         {{"generic_string_0", Variant(city)},
          {"generic_string_1", Variant("Yes")},
          {"generic_int_0", Variant(int{1234})},
          {"generic_int_1", Variant(int{17})},
          {"generic_int_2", Variant(int{3})},
          {"generic_int_3", Variant(int{88})}},
         {},
         false},
        {"race rewards",
         [&] { events->SendLeaderboardRaceRewardsEvent(2, 5000, 360); },
         "leaderboard_race_rewards",
         {{"generic_string_0", Variant(city)},
          {"generic_int_0", Variant(int{1234})},
          {"generic_int_1", Variant(int{17})},
          {"generic_int_2", Variant(int{2})},
          {"generic_int_3", Variant(int{5000})},
          {"generic_int_4", Variant(int{360})}},
         {"generic_string_1"},
         false},
    };
    // Somewhere else than the café shown, so that a sender that moves nothing is told apart.
    constexpr int OTHER_LEVEL = 40;
    constexpr int OTHER_STAGE = 9;
    for (const Case& c : cases)
    {
        analytics->events.clear();
        // Set again for each row, because a sender that moves level and stage leaves the café's
        // own numbers behind, and the next row could then no longer show whether its sender moved
        // anything.
        m_progress->OverrideLevel(OTHER_LEVEL);
        m_progress->OverrideStage(OTHER_STAGE);
        c.send();
        // Stops the test when no event came, since the first one is read next.
        ASSERT_EQ(analytics->Names(), std::vector<std::string>{c.name}) << c.label;
        const testsupport::RecordedEvent& event = analytics->events[0];
        for (const auto& [key, value] : c.params)
            EXPECT_EQ(Param(event, key), value) << c.label << " " << key;
        for (const std::string& key : c.absent)
            EXPECT_FALSE(Param(event, key)) << c.label << " " << key;
        // A quest claim leaves progress alone and so reports 40 and 9, while a premium currency
        // purchase reports the café's level and the selected station.
        EXPECT_EQ(Param(event, "game_level_value"), Variant(int{c.moves ? level : OTHER_LEVEL})) << c.label;
        EXPECT_EQ(Param(event, "game_stage_value"), Variant(int{c.moves ? sel : OTHER_STAGE})) << c.label;
    }
}

// The first send runs without a recorder and must still complete the level and move progress. The
// second one shows the events that go with it.
TEST_F(GameEventsTest, FinishingACafeReportsProgressEvenWithoutAnalytics)
{
    Tazzaroll::GameManagerInGame& game = *Tazzaroll::GameManagerInGame::instance;
    const int n = static_cast<int>(game.tracks.size());
    int completed = 0;
    VTGameCore::Events::GameCoreEvents::LevelCompleted.Add([&] { ++completed; });
    events->SendLevelEndEvent();
    // Checked before the second send, which may raise LevelCompleted again.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(m_progress->CurrentLevel, game.levelNo);
    // Finishing moves the stage to the number of stations: a café with six tracks ends at stage 6.
    EXPECT_EQ(m_progress->CurrentStage, n);

    analytics = std::make_unique<testsupport::RecordingAnalytics>();
    events->SendLevelEndEvent();
    ASSERT_EQ(analytics->Names(), (std::vector<std::string>{"level_end", "stage_end"}));
    // The two events differ by one in their stage. With six tracks level_end reports 6 and
    // stage_end reports 5, the stage that was just left.
    EXPECT_EQ(Param(analytics->events[0], "game_stage_value"), Variant(int{n}));
    EXPECT_EQ(Param(analytics->events[1], "game_stage_value"), Variant(int{n - 1}));
    // Each event needs a join id of its own. The check also fails when both lack one, because two
    // empty optionals compare equal.
    EXPECT_NE(Param(analytics->events[0], "event_join_id"), Param(analytics->events[1], "event_join_id"));
}

// The same unlock is sent twice, first to check progress without a recorder and then to check the
// events, so the second send starts from progress that has already moved.
TEST_F(GameEventsTest, BuyingAStationReportsItsStageSteps)
{
    Tazzaroll::GameManagerInGame& game = *Tazzaroll::GameManagerInGame::instance;
    ASSERT_GE(game.tracks.size(), 2u);
    int completed = 0;
    VTGameCore::Events::GameCoreEvents::LevelCompleted.Add([&] { ++completed; });
    Tazzaroll::TrackSystem& second = Track(1);
    events->SendStationUnlockEvent(second, 300);
    // Whether the unlock completes a level depends on the station's trackID: 1 raises nothing, 2
    // or more raises LevelCompleted once.
    EXPECT_EQ(completed, second.trackID >= 2 ? 1 : 0);
    EXPECT_EQ(m_progress->CurrentLevel, game.levelNo);
    EXPECT_EQ(m_progress->CurrentStage, second.trackID);

    analytics = std::make_unique<testsupport::RecordingAnalytics>();
    events->SendStationUnlockEvent(second, 300);
    ASSERT_EQ(analytics->Names(), (std::vector<std::string>{"station_unlock", "stage_end"}));
    EXPECT_EQ(Param(analytics->events[0], "generic_int_0"), Variant(int{300}));
    // Unlike station_unlock, the stage_end event counts the level one up and the selected station
    // one down. At level 0 with station 1 selected it reports level 1 and stage 0.
    EXPECT_EQ(Param(analytics->events[1], "game_level_value"), Variant(int{game.levelNo + 1}));
    EXPECT_EQ(Param(analytics->events[1], "game_stage_value"), Variant(int{game.GetSelectedTrackNo() - 1}));
}

} // namespace
} // namespace gametest
