#include "CafeFixture.h"

#include "core/progress/ProgressManager.h"
#include "engine/scene/GameObject.h"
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
    void SetUp() override
    {
        CafeTest::SetUp();
        m_progress = std::make_unique<ProgressManager>();
        VTCore::Zirodadu::InitialiseGameCoreZirodadu(nullptr, m_progress.get(), nullptr);
        StartCafe();
        events = engine::GameObject::Create("Events")->AddComponent<GameEventManager>();
    }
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
    std::unique_ptr<testsupport::RecordingAnalytics> analytics;
    GameEventManager* events = nullptr;
};

TEST_F(GameEventsTest, EachSenderNamesItsEventFillsItsParametersAndMovesLevelAndStage)
{
    analytics = std::make_unique<testsupport::RecordingAnalytics>();
    Tazzaroll::GameManagerInGame& game = *Tazzaroll::GameManagerInGame::instance;
    const std::string city = game.GetCurrentLevelData()->cityName;
    const std::string recipe(Tazzaroll::Recipe::NameOf(Track(0).recipeType));
    const int sel = game.GetSelectedTrackNo();
    const int level = game.levelNo;
    struct Case
    {
        const char* label;
        std::function<void()> send;
        std::string name;
        std::vector<std::pair<std::string, Variant>> params;
        std::vector<std::string> absent;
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
    };
    for (const Case& c : cases)
    {
        analytics->events.clear();
        c.send();
        ASSERT_EQ(analytics->Names(), std::vector<std::string>{c.name}) << c.label;
        const testsupport::RecordedEvent& event = analytics->events[0];
        for (const auto& [key, value] : c.params)
            EXPECT_EQ(Param(event, key), value) << c.label << " " << key;
        for (const std::string& key : c.absent)
            EXPECT_FALSE(Param(event, key)) << c.label << " " << key;
        EXPECT_EQ(Param(event, "game_level_value"), Variant(int{level})) << c.label;
        EXPECT_EQ(Param(event, "game_stage_value"), Variant(int{sel})) << c.label;
    }
}

TEST_F(GameEventsTest, FinishingACafeReportsProgressEvenWithoutAnalytics)
{
    Tazzaroll::GameManagerInGame& game = *Tazzaroll::GameManagerInGame::instance;
    const int n = static_cast<int>(game.tracks.size());
    int completed = 0;
    VTGameCore::Events::GameCoreEvents::LevelCompleted.Add([&] { ++completed; });
    events->SendLevelEndEvent();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(m_progress->CurrentLevel, game.levelNo);
    EXPECT_EQ(m_progress->CurrentStage, n);

    analytics = std::make_unique<testsupport::RecordingAnalytics>();
    events->SendLevelEndEvent();
    ASSERT_EQ(analytics->Names(), (std::vector<std::string>{"level_end", "stage_end"}));
    EXPECT_EQ(Param(analytics->events[0], "game_stage_value"), Variant(int{n}));
    EXPECT_EQ(Param(analytics->events[1], "game_stage_value"), Variant(int{n - 1}));
    EXPECT_NE(Param(analytics->events[0], "event_join_id"), Param(analytics->events[1], "event_join_id"));
}

TEST_F(GameEventsTest, BuyingAStationReportsItsStageSteps)
{
    Tazzaroll::GameManagerInGame& game = *Tazzaroll::GameManagerInGame::instance;
    ASSERT_GE(game.tracks.size(), 2u);
    int completed = 0;
    VTGameCore::Events::GameCoreEvents::LevelCompleted.Add([&] { ++completed; });
    Tazzaroll::TrackSystem& second = Track(1);
    events->SendStationUnlockEvent(second, 300);
    EXPECT_EQ(completed, second.trackID >= 2 ? 1 : 0);
    EXPECT_EQ(m_progress->CurrentLevel, game.levelNo);
    EXPECT_EQ(m_progress->CurrentStage, second.trackID);

    analytics = std::make_unique<testsupport::RecordingAnalytics>();
    events->SendStationUnlockEvent(second, 300);
    ASSERT_EQ(analytics->Names(), (std::vector<std::string>{"station_unlock", "stage_end"}));
    EXPECT_EQ(Param(analytics->events[0], "generic_int_0"), Variant(int{300}));
    EXPECT_EQ(Param(analytics->events[1], "game_level_value"), Variant(int{game.levelNo + 1}));
    EXPECT_EQ(Param(analytics->events[1], "game_stage_value"), Variant(int{game.GetSelectedTrackNo() - 1}));
}

} // namespace
} // namespace gametest
