/*
 * Drives the analytics manager with instant, open and keyed events and compares what a recording
 * provider received, in content and in order. An open event stays with the manager until it is
 * closed or the session is flushed, and only then shows up in the recorded list. The popup
 * services and the static access are checked as further ways into the same manager. Session state
 * is static and outlives a manager, so a test that needs a cold start has to reset it.
 */
#include "AnalyticsFixture.h"

#include "analytics/providers/DebugProvider.h"
#include "analytics/schemas/GenericEvent.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "analytics/schemas/RewardAdOfferedSchema.h"
#include "core/save/buckets/BucketAnalytics.h"
#include "core/ui/PopUpServices.h"

#include <stdexcept>

namespace analyticstest
{
namespace
{

using namespace VTAnalytics::Analytics;

// Fails in both calls the manager makes while delivering, logging and flushing; StartSession stays
// quiet so that registering it succeeds.
class ThrowingProvider : public BaseProvider
{
public:
    void StartSession() override {}
    void FlushSession() override { throw std::runtime_error("flush"); }
    void LogEventInternal(const BaseSchema&) override { throw std::runtime_error("log"); }
};

// The name is what tells these events apart in the recorded list. Ownership goes to the manager
// with the pointer.
std::unique_ptr<GenericEvent> Named(const std::string& name)
{
    auto event = std::make_unique<GenericEvent>(0, 0);
    event->SetEventName(name);
    return event;
}

TEST_F(AnalyticsTest, KeysCountUpAndGoOnAfterAFlush)
{
    AnalyticsManager& analytics = StartAnalytics();
    Record();
    EXPECT_EQ(analytics.AddOpenEventWithKey(Named("a")), 0);
    EXPECT_EQ(analytics.AddOpenEventWithKey(Named("b")), 1);
    // The flush sends a and b, which are still open, but does not set the numbering back: the next
    // key is 2, not 0.
    analytics.FlushSession();
    EXPECT_EQ(analytics.AddOpenEventWithKey(Named("c")), 2);
    // A key already taken by a joiner is refused, and the numbering does not move past it.
    analytics.GetOpenOrJoinEventWithKey<GenericEvent>(3);
    analytics.CloseOpenKey(2);
    EXPECT_EQ(analytics.AddOpenEventWithKey(Named("d")), -1);
    // The debug forms need the settings' debug mode.
    EXPECT_EQ(analytics.AddOpenDebugEventWithKey(Named("e")), -1);

    std::vector<std::string> names;
    for (const auto& event : recorded)
        names.push_back(event.name);
    // d and e were refused with -1, and the joined event under key 3 is still open, so none of the
    // three appears.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(AnalyticsTest, FocusLossEndsTheSessionAndFlushesAndARegainStartsOne)
{
    struct Case
    {
        std::int64_t awayMillis;
        bool newSession;
    };
    // The limit itself still belongs to the old session: 120000 ms away keeps the game session id,
    // one millisecond more replaces it.
    for (const Case c : {Case{120000, false}, Case{120001, true}})
    {
        SCOPED_TRACE(c.awayMillis);
        // Each case a cold start.
        AnalyticsManager::ResetStaticState();
        recorded.clear();
        AnalyticsManager analytics;
        analytics.Initialize();
        auto recording = std::make_unique<testsupport::RecordingProvider>(recorded);
        // Taken before the move, since the unique_ptr is empty afterwards. The reference holds as
        // long as the manager owns the provider.
        testsupport::RecordingProvider& provider = *recording;
        analytics.RegisterProvider(std::move(recording));
        const std::string before = AnalyticsManager::GetGameSessionID();
        ASSERT_EQ(before.size(), 32u);

        analytics.AddOpenEvent(Named("open"));
        analytics.DoOnApplicationPause(true);
        // The time away is made by moving the test clock between the two pause calls, so nothing
        // really waits.
        m_clock.SetNow(m_clock.NowMilliseconds() + c.awayMillis);
        analytics.DoOnApplicationPause(false);

        // Losing focus sends the ENDED event first and then flushes the open one; regaining it
        // adds STARTED. The order of the three is part of the check.
        ASSERT_EQ(recorded.size(), 3u);
        EXPECT_EQ(recorded[0].name, "app_session");
        EXPECT_EQ(recorded[0].parameters["app_action_context"].AsString(), "ENDED");
        EXPECT_EQ(recorded[1].name, "open");
        EXPECT_EQ(provider.flushes, 1);
        EXPECT_EQ(recorded[2].parameters["app_action_context"].AsString(), "STARTED");
        EXPECT_EQ(recorded[2].parameters["app_action_value"].AsInt(), 0);
        EXPECT_EQ(AnalyticsManager::GetGameSessionID() != before, c.newSession);
        EXPECT_EQ(recorded[2].parameters["game_session_id"].AsString(), AnalyticsManager::GetGameSessionID());
        EXPECT_FALSE(recorded[2].parameters["app_session_id"].AsString().empty());
    }
}

TEST_F(AnalyticsTest, AProviderThatThrowsDoesNotStopTheNext)
{
    AnalyticsManager& analytics = StartAnalytics();
    // The throwing provider is registered first on purpose: the recorder behind it is reached only
    // if the manager catches the exception and goes on.
    analytics.RegisterProvider(std::make_unique<ThrowingProvider>());
    testsupport::RecordingProvider& provider = Record();
    analytics.AddInstantEvent(PlayerInstallSchema());
    analytics.FlushSession();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].name, "player_install");
    EXPECT_EQ(provider.flushes, 1);
}

TEST_F(AnalyticsTest, ThePopupsKeyedEventsGoThroughTheManager)
{
    AnalyticsManager& analytics = StartAnalytics();
    Record();
    VTCore::PopUpServices& popups = VTCore::PopUpServices::Current();
    // Key 0 shows that the popups draw on the manager's own numbering, which is unused so far.
    const int key = popups.AddEventWithKey("VTCore.RatePopUp");
    ASSERT_EQ(key, 0);
    VTCore::IPlayerPopupSchema* schema = popups.GetOrJoinEventWithKey(key);
    ASSERT_NE(schema, nullptr);
    EXPECT_FALSE(schema->HasSetCloseType());
    // The close type ends up as app_action_context of the event that closing the key sends.
    schema->SetCloseType("Close");
    EXPECT_TRUE(schema->HasSetCloseType());
    popups.CloseEventWithKey(key);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].name, "player_popup");
    EXPECT_EQ(recorded[0].parameters["app_action_type"].AsString(), "VTCore.RatePopUp");
    EXPECT_EQ(recorded[0].parameters["app_action_context"].AsString(), "Close");
    EXPECT_EQ(recorded[0].parameters["event_join_id"].AsString().size(), 36u);
    // Without the manager the popups' events have nowhere to go.
    manager.reset();
    EXPECT_EQ(popups.AddEventWithKey("VTCore.RatePopUp"), -1);
    (void)analytics;
}

TEST_F(AnalyticsTest, TheDebugProviderKeepsTheNewestThousandEvents)
{
    DebugProvider debug;
    int raised = 0;
    DebugProvider::DebugAnalyticSent.Add([&](const VTCore::VariantTable&) { ++raised; });
    for (int i = 0; i < 1005; ++i)
    {
        GenericEvent event(i, 0);
        event.SetEventName("e");
        debug.LogEvent(event);
    }
    // Levels 0 to 1004 went in and the newest 1000 stay, so 0 to 4 have dropped out and the front
    // is 5.
    ASSERT_EQ(debug.Events().size(), DebugProvider::MAX_EVENTS);
    EXPECT_EQ(debug.Events().front().Find("game_level_value")->AsInt(), 5);
    EXPECT_EQ(debug.Events().back().Find("game_level_value")->AsInt(), 1004);
    // Raised once for each logged event, including the five no longer kept.
    EXPECT_EQ(raised, 1005);
}

TEST_F(AnalyticsTest, TheAccessForwardsToTheManager)
{
    StartAnalytics();
    Record();
    auto& access = *Zirodadu::Analytics();
    access.AddEvent(PlayerInstallSchema());
    auto* offered = access.GetOrJoinEvent<RewardAdOfferedSchema>();
    ASSERT_NE(offered, nullptr);
    // Counts up from the initial 0. Joining again must return this same object, or the count of 1
    // expected at the end would be lost.
    offered->SetOfferedCount(offered->OfferedCount() + 1);
    EXPECT_EQ(access.GetOrJoinEvent<RewardAdOfferedSchema>(), offered);
    const int key = access.AddEventWithKey(PlayerPopupSchema("Shop"));
    EXPECT_NE(access.GetOrJoinEventWithKey<PlayerPopupSchema>(key), nullptr);
    access.CloseEventWithKey<PlayerPopupSchema>(key);
    access.AddEvent(GenericEvent(1, 1));
    access.CloseEvent<GenericEvent>();
    access.FlushSession();

    std::vector<std::string> names;
    for (const auto& event : recorded)
        names.push_back(event.name);
    // The offer was never closed, so it comes last, with the flush. The generic event was given no
    // name and is recorded with an empty one.
    EXPECT_EQ(names, (std::vector<std::string>{"player_install", "player_popup", "", "ad_reward_offered"}));
    EXPECT_EQ(recorded.back().parameters["app_ad_value"].AsInt(), 1);
}

} // namespace
} // namespace analyticstest
