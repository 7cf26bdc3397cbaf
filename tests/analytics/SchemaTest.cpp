/*
 * Checks which parameters a schema holds, under which type, and at what moment they are added.
 * Common parameters are stored when the schema is constructed, a value is accepted only if its
 * type matches its parameter, and the player id can still join when the data is read for sending.
 * The last two tests run open events through the manager, where events with the same join key are
 * tied together by an id kept in a static table.
 */
#include "AnalyticsFixture.h"

#include "analytics/AnalyticParameterTypes.h"
#include "analytics/schemas/AdSchemas.h"
#include "analytics/schemas/GenericEvent.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "analytics/schemas/RewardAdOfferedSchema.h"
#include "analytics/schemas/StoreSchemas.h"

#include <cmath>
#include <limits>
#include <set>

namespace analyticstest
{
namespace
{

using namespace VTAnalytics::Analytics;
using P = AnalyticParameterTypes;
using VTCore::Variant;

// A schema whose values the test sets directly.
class PlainSchema : public ClosedSchema
{
public:
    // The using declaration below brings in all overloads of SetDictValue, so the tests can pass
    // plain variants as well as optionals.
    PlainSchema() : ClosedSchema("plain") {}
    using ClosedSchema::SetDictValue;
};

// The result points into the table and must not be used after the table is gone.
const Variant* Find(const VTCore::VariantTable& table, std::string_view key)
{
    return table.Find(key);
}

TEST(AnalyticParameterTypesTest, EveryKeyNamesOneParameter)
{
    std::set<std::string_view> keys;
    // insert reports false for a name already in the set, so a key used twice fails here and is
    // printed.
    for (const BaseParameterType& parameter : P::All())
        EXPECT_TRUE(keys.insert(parameter.Name()).second) << parameter.Name();
    EXPECT_EQ(P::Find("app_ad_bid_usd")->Type(), Variant::Type::Float);
    EXPECT_EQ(P::Find("event_join_id")->Type(), Variant::Type::String);
    // An unknown key gives a null pointer, so callers have to check before they read the type.
    EXPECT_EQ(P::Find("no_such_key"), nullptr);
    EXPECT_EQ(P::GenericParameter<std::string>(0)->Name(), "generic_string_0");
    EXPECT_EQ(P::GenericParameter<int>(3)->Name(), "generic_int_3");
    EXPECT_EQ(P::GenericParameter<float>(4)->Type(), Variant::Type::Float);
    // double is not treated as float: it has no generic name of its own and gets this fallback
    // text.
    EXPECT_EQ(P::GenericTypeName<double>(), "unkown");
}

TEST_F(AnalyticsTest, AValueIsStoredOnlyUnderItsExactType)
{
    struct Case
    {
        const BaseParameterType& parameter;
        Variant value;
        bool stored;
    };
    // Mostly near misses: nothing is widened, narrowed or converted. An int32 5 is refused where
    // an int64 is due, a double 0.5 where a float is due, and the integer 1 does not pass as a
    // bool. A refused value raises no error; its key is simply missing.
    const Case cases[] = {
        {P::AppAdLoadTime, Variant(std::int32_t(5)), false},
        {P::AppAdLoadTime, Variant(std::int64_t(5)), true},
        {P::AppAdBid, Variant(0.5), false},
        {P::AppAdBid, Variant(0.5f), true},
        {P::AppAdValue, Variant(std::int64_t(1)), false},
        {P::AppActionAccepted, Variant(1), false},
        {P::AppActionContext, Variant(), false},
        {P::AppActionContext, Variant("x"), true},
        {P::AppAdPlayerScore, Variant(1.5f), false},
    };
    for (const Case& c : cases)
    {
        // A new schema for each case, so that a value stored by an earlier one cannot hide a
        // refusal.
        PlainSchema schema;
        schema.SetDictValue(c.parameter, c.value);
        EXPECT_EQ(schema.DataDict().Contains(c.parameter.Name()), c.stored) << c.parameter.Name();
    }
    PlainSchema nullable;
    // An empty optional stores nothing, not even a null under the key; a filled one is unwrapped
    // and then goes by its inner type.
    nullable.SetDictValue(P::AppAdBid, std::optional<float>());
    nullable.SetDictValue(P::AppAdLoadTime, std::optional<std::int64_t>(9));
    EXPECT_FALSE(nullable.DataDict().Contains("app_ad_bid_usd"));
    EXPECT_EQ(nullable.GetDictValue<std::int64_t>(P::AppAdLoadTime), 9);
    // Read under another type: the default.
    EXPECT_EQ(nullable.GetDictValue<int>(P::AppAdLoadTime), 0);
}

TEST_F(AnalyticsTest, GenericParametersOutsideTheirRangeChangeNothing)
{
    GenericEvent event(1, 2);
    // The table is not empty at this point, as the constructor has already filled it; only an
    // unchanged size shows that the calls below added nothing.
    const std::size_t before = event.DataDict().Size();
    // Integer parameters run from 0 to 4: 5 is the first index refused, and 4 is accepted further
    // down.
    event.SetIntParam(5, 1);
    event.SetStringParam(-1, "x");
    // The indices 0 to 2 are valid for floats, so it is the value that gets refused: NaN and both
    // infinities are never stored.
    event.SetFloatParam(0, std::numeric_limits<float>::quiet_NaN());
    event.SetFloatParam(1, std::numeric_limits<float>::infinity());
    event.SetFloatParam(2, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(event.DataDict().Size(), before);
    event.SetIntParam(4, 7);
    event.SetBoolParam(0, true);
    event.SetFloatParam(3, 0.25f);
    event.SetStringParam(0, "s");
    EXPECT_EQ(Find(event.DataDict(), "generic_int_4")->AsInt(), 7);
    EXPECT_TRUE(Find(event.DataDict(), "generic_bool_0")->AsBool());
    EXPECT_TRUE(Find(event.DataDict(), "generic_float_3")->IsFloat());
    EXPECT_EQ(Find(event.DataDict(), "generic_string_0")->AsString(), "s");
}

TEST_F(AnalyticsTest, LoadTimesBeyond32BitsAreSentAsMinusOne)
{
    struct Case
    {
        std::int64_t loadTime;
        std::int64_t sent;
    };
    // 2147483647 is the largest 32-bit integer and passes unchanged; one more turns into -1
    // instead of wrapping around. Zero is a real load time and is sent as 0, unlike an unset one,
    // which leaves the key out.
    for (const Case c : {Case{2147483647, 2147483647}, Case{2147483648, -1}, Case{0, 0}})
    {
        AdImpressionUnifiedSchema::Impression impression;
        impression.loadTime = c.loadTime;
        EXPECT_EQ(AdImpressionUnifiedSchema(impression).GetDictValue<std::int64_t>(P::AppAdLoadTime), c.sent);
    }
    // Unset values stay out.
    const AdImpressionUnifiedSchema empty({});
    EXPECT_FALSE(empty.DataDict().Contains("app_ad_load_time"));
    EXPECT_FALSE(empty.DataDict().Contains("app_ad_network_name"));
}

TEST_F(AnalyticsTest, ThePurchaseContextIsSetOnlyForASandboxPurchase)
{
    // The temporary schema lives until the whole comparison has been evaluated, so the pointer
    // into its table is still valid when it is read.
    EXPECT_EQ(
        Find(IAPCompleteSchema(true, "coins", "USD", 0.99f, false).DataDict(), "app_iap_context")->AsString(),
        "SANDBOX");
    // For a real purchase the key is absent altogether, not present with an empty text.
    EXPECT_FALSE(
        IAPCompleteSchema(false, "coins", "USD", 0.99f, false).DataDict().Contains("app_iap_context"));
}

TEST_F(AnalyticsTest, ThePlayerIdJoinsAtReadTimeOnceAuthenticated)
{
    const PlayerInstallSchema before;
    EXPECT_FALSE(before.DataDict().Contains("game_player_id"));
    EXPECT_FALSE(before.GetDataHastable().Contains("game_player_id"));

    Authenticate("player-7");
    // Reading builds a separate table and looks up the player at that moment, so an event created
    // before the login still goes out with the player's id.
    const VTCore::VariantTable read = before.GetDataHastable();
    EXPECT_EQ(Find(read, "game_player_id")->AsString(), "player-7");
    EXPECT_EQ(Find(read, "event_info_type")->AsString(), "player_install");
    EXPECT_TRUE(Find(read, "event_info_submitted")->IsInt64());
    // The stored parameters stay as they were made.
    EXPECT_FALSE(before.DataDict().Contains("game_player_id"));
    // A schema constructed after the login has the id among its stored parameters from the
    // beginning.
    EXPECT_EQ(Find(PlayerInstallSchema().DataDict(), "game_player_id")->AsString(), "player-7");
}

TEST_F(AnalyticsTest, TheCommonParametersCarryNetworkTimeOnlyOnceKnown)
{
    // Must be constructed before the network time is known. The key is then left out rather than
    // filled with zero or the device's own time.
    const PlayerInstallSchema early;
    EXPECT_FALSE(early.DataDict().Contains("event_info_created_ntp"));

    KnowNetworkTime(1'800'000'000'000);
    const PlayerInstallSchema late;
    EXPECT_EQ(Find(late.DataDict(), "event_info_created_ntp")->AsLong(), 1'800'000'000'000);
    const auto& data = late.DataDict();
    EXPECT_EQ(Find(data, "game_device_version")->AsString(), "1.9.1.1120");
    EXPECT_EQ(Find(data, "vantoro_sdk_version")->AsString(), "6.1.5");
    EXPECT_EQ(Find(data, "game_info_id")->AsString(), "tazzaroll");
    EXPECT_EQ(Find(data, "app_install_id")->AsString(), server->GetAuthPlayer().authInstallId);
    // The install event's own platform replaces the edition id.
    EXPECT_EQ(Find(data, "game_device_platform")->AsString(), "android");
    // The width matters as much as the presence: a value of the wrong integer type would have been
    // refused and the key would be missing.
    EXPECT_TRUE(Find(data, "event_info_created")->IsInt64());
    EXPECT_TRUE(Find(data, "event_info_timezone_offset")->IsInt32());
    EXPECT_FALSE(Find(data, "game_vendor_id")->AsString().empty());
}

TEST_F(AnalyticsTest, OpeningGivesEachEventOfAJoinKeyANewJoinIdThatLaterJoinersCarry)
{
    AnalyticsManager& analytics = StartAnalytics();
    Record();
    // Opens a quest event and returns its key. All of them share the name, which serves as the
    // join key.
    const auto open = [&]
    {
        GenericEvent event(0, 0);
        event.SetEventName("quest");
        return analytics.AddOpenEventWithKey(std::make_unique<GenericEvent>(event));
    };
    const int first = open();
    analytics.CloseOpenEventWithKey<GenericEvent>(first);
    const int second = open();
    analytics.CloseOpenEventWithKey<GenericEvent>(second);
    // Joined after the close: a new event under a fresh key, with the name set by the caller.
    GenericEvent* joined = analytics.GetOpenOrJoinEventWithKey<GenericEvent>(99);
    // The name is set only after the manager has created the event, so the join id cannot be
    // settled at creation; it has to be looked up once the name is known.
    joined->SetEventName("quest");
    analytics.CloseOpenEventWithKey<GenericEvent>(99);
    analytics.AddOpenEvent(std::make_unique<RewardAdOfferedSchema>());
    analytics.CloseOpenEvent<RewardAdOfferedSchema>();

    ASSERT_EQ(recorded.size(), 4u);
    const auto joinId = [&](std::size_t i)
    { return std::string(recorded[i].parameters["event_join_id"].AsString()); };
    EXPECT_EQ(joinId(0).size(), 36u);
    // Each opening makes a new id, which replaces the previous one for quest. The joiner opened
    // nothing itself and therefore carries the id of the second opening, while the offer has no
    // join key and so no id.
    EXPECT_NE(joinId(0), joinId(1));
    EXPECT_EQ(joinId(2), joinId(1));
    EXPECT_FALSE(recorded[3].parameters.Contains("event_join_id"));
}

TEST_F(AnalyticsTest, ASecondOpenEventOfAClassIsDroppedButMovesTheJoinId)
{
    AnalyticsManager& analytics = StartAnalytics();
    Record();
    auto first = std::make_unique<PlayerPopupSchema>("Shop");
    first->SetValue(1);
    analytics.AddOpenEvent(std::move(first));
    auto second = std::make_unique<PlayerPopupSchema>("Shop");
    second->SetValue(2);
    // The first popup event is still open, so this one is discarded along with its value 2.
    // Opening it has nevertheless stored a new id for Shop.
    analytics.AddOpenEvent(std::move(second));
    const std::string latest = OpenSchema::s_jointKeys.at("Shop");
    analytics.CloseOpenEvent<PlayerPopupSchema>();
    // Nothing is open any more, so the second close has no effect; the single recorded event
    // confirms it.
    analytics.CloseOpenEvent<PlayerPopupSchema>();

    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].parameters["app_action_value"].AsInt(), 1);
    // The surviving event has the first one's value 1 but the second one's id, which shows that
    // the id is read when the event closes, not when it opens.
    EXPECT_EQ(recorded[0].parameters["event_join_id"].AsString(), latest);
}

} // namespace
} // namespace analyticstest
