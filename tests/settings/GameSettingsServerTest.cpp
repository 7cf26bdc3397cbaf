/*
 * Runs the settings request object against a scripted backend and follows a request from the queue
 * item it creates, through the HTTP call, to the callback its delegate hears. The fixture starts
 * the server client and installs it in the facade before a test body runs. A recording delegate
 * keeps the callbacks in order, so a test can compare a whole sequence at once. Network answers
 * arrive only as the test steps the server, which leaves time to examine the queue in between. The
 * option object that supplies the request arguments is tested separately, without a server.
 */
#include "server/requests/GameSettingsServer.h"

#include "core/facade/Zirodadu.h"
#include "server/ServerAccess.h"
#include "server/ServerTestFixture.h"
#include "server/requests/BaseOptions.h"
#include "server/requests/GameSettingsRequest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using backendtest::RecordingCache;
using VTCore::Variant;
using VTCore::Zirodadu;
using VTServer::BaseOptions;
using VTServer::GameSettingsServer;
using VTServer::ResponseObjectHandler;

namespace
{

// What the settings request object handed to its delegate, in order.
struct HeardSettings : GameSettingsServer::IDelegate
{
    // A failure adds an event but no handler, so the two lists share indexes only as long as no
    // "fail" has been recorded.
    std::vector<std::string> events;
    std::vector<ResponseObjectHandler*> handlers;

    void GetGameSettingsSuccess(ResponseObjectHandler* objHandler) override
    {
        events.push_back("success");
        handlers.push_back(objHandler);
    }
    void GetGameSettingsCache(ResponseObjectHandler* objHandler) override
    {
        events.push_back("cache");
        handlers.push_back(objHandler);
    }
    void GetGameSettingsFail() override { events.push_back("fail"); }
};

// The backend client at the stand-in, installed in the facade as the boot installs it.
class SettingsRequestTest : public backendtest::ServerTest
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        StartServer();
        Zirodadu::InitialiseServerZirodadu(server.get(), nullptr, nullptr);
    }

    // Gives null for an empty queue and also for one with several items. A null result therefore
    // means "nothing queued" only where at most one request could be waiting.
    const VTServer::QueueItem* OnlyItem() const
    {
        const auto& queue = server->GetRequestQueue();
        return queue.size() == 1 ? queue.begin()->second.get() : nullptr;
    }

    HeardSettings heard;
};

TEST_F(SettingsRequestTest, AsksTheSettingsEndpointWithTheDefaultArgumentsAndReportsTheAnswer)
{
    CreatePlayer();
    GameSettingsServer settingsServer(heard);
    settingsServer.GetGameSettings(540000);

    // Examined before the first step, while the queue still owns the item; the pointer is not used
    // once stepping begins.
    const VTServer::QueueItem* item = OnlyItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->request.method, "GET");
    EXPECT_EQ(item->request.endpoint, "games-settings");
    EXPECT_TRUE(item->request.cacheToDisk);
    EXPECT_EQ(item->request.cacheObjectIDs, std::vector<std::string>{"settings"});
    EXPECT_EQ(item->cacheTimeout, 540000);
    EXPECT_EQ(item->responseTimeout, -1.f);
    ASSERT_EQ(item->callbacks.size(), 1u);
    EXPECT_EQ(item->callbacks[0].group, "");

    ASSERT_TRUE(StepUntil([&] { return !heard.events.empty(); }));
    EXPECT_EQ(heard.events, std::vector<std::string>{"success"});
    ASSERT_EQ(CallsTo("games-settings").size(), 1u);
    const auto call = CallsTo("games-settings")[0];
    EXPECT_EQ(call.http.method, "GET");
    EXPECT_EQ(call.args(), Variant(Variant::Table{{"limit", 1000}, {"sort_by", "new"}}));
    // The handler the cache made from the answer's resources, which carry the settings.
    ASSERT_EQ(cache.createdFrom.size(), 2u);
    // The settings object is the second one created, at index 1 of createdFrom, and its handler is
    // Token(2).
    EXPECT_EQ(heard.handlers, std::vector<ResponseObjectHandler*>{cache.Token(2)});
    EXPECT_TRUE(Variant(cache.createdFrom[1]).AsTable().Contains("settings"));
}

TEST_F(SettingsRequestTest, AFailedAnswerReachesTheDelegateWithoutItsError)
{
    CreatePlayer();
    // Scripted before the request is made. The fail callback has no parameter, so the text
    // "broken" cannot reach the delegate.
    backend.Script("GET", "games-settings", Answer::Envelope(500, Variant::MakeTable(), "broken"));
    GameSettingsServer settingsServer(heard);
    settingsServer.GetGameSettings(0);
    ASSERT_TRUE(StepUntil([&] { return !heard.events.empty(); }));
    EXPECT_EQ(heard.events, std::vector<std::string>{"fail"});
}

TEST_F(SettingsRequestTest, CachedAnswersComeBeforeTheNetwork)
{
    CreatePlayer();
    const std::int64_t now = server->GetServerAdjustedEpochTimeMills();
    // The entry is 1000 ms old: fresh against a time-out of 540000, stale against 0. Token(0) lets
    // the final check recognise this handler.
    cache.cached = RecordingCache::CachedHandler{cache.Token(0), now - 1000};
    GameSettingsServer settingsServer(heard);

    // Younger than the time-out: answered at once, nothing sent.
    settingsServer.GetGameSettings(540000);
    // Nothing has been stepped yet, so the callback must have run inside GetGameSettings itself.
    EXPECT_EQ(heard.events, std::vector<std::string>{"success"});
    EXPECT_EQ(OnlyItem(), nullptr);

    // A time-out of 0: the cached answer at once, then the network's.
    heard = {};
    settingsServer.GetGameSettings(0);
    EXPECT_EQ(heard.events, std::vector<std::string>{"cache"});
    ASSERT_TRUE(StepUntil([&] { return heard.events.size() == 2; }));
    EXPECT_EQ(heard.events, (std::vector<std::string>{"cache", "success"}));
    EXPECT_EQ(heard.handlers.front(), cache.Token(0));
}

// Before the player exists the backend client drops the request: no callback ever follows.
TEST_F(SettingsRequestTest, WithoutAPlayerTheRequestIsDroppedSilently)
{
    GameSettingsServer settingsServer(heard);
    settingsServer.GetGameSettings(0);
    EXPECT_EQ(OnlyItem(), nullptr);
    // The steps give a late callback its chance to appear; there is no event to wait for with
    // StepUntil.
    Tick();
    Tick();
    EXPECT_TRUE(heard.events.empty());
    EXPECT_TRUE(CallsTo("games-settings").empty());
}

TEST_F(SettingsRequestTest, ServiceObjectsNumberTheirGroupsInOrderOfMaking)
{
    const GameSettingsServer first(heard);
    const GameSettingsServer second(heard);
    // Expecting 0 means the numbering may not carry over from objects that other tests made in the
    // same process.
    EXPECT_EQ(first.GetRequestGroup(), "VTServer.GameSettingsServer0");
    EXPECT_EQ(second.GetRequestGroup(), "VTServer.GameSettingsServer1");
}

TEST(BaseOptions, WriteTheirArgumentsOnceInTheirOrder)
{
    Variant::Table defaults;
    BaseOptions().UpdateArgs(defaults);
    EXPECT_EQ(Variant(defaults), Variant(Variant::Table{{"limit", 1000}, {"sort_by", "new"}}));

    BaseOptions options;
    options.limit = 5;
    // An option without a value leaves its key out, whereas hitsSize is set to 0 and is still
    // written: absence decides, not zero.
    options.sortBy.reset();
    options.hitsSize = 0;
    options.orderSize = 2;
    options.queryText = "q";
    options.filterBy = "f";
    Variant::Table args;
    options.UpdateArgs(args);
    std::vector<std::string> keys;
    // Walking the table collects the keys in table order, so the comparison checks their sequence
    // too.
    for (const auto& [key, value] : args)
        keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"limit", "hits_size", "order_size", "query_text", "filter_by"}));
    EXPECT_EQ(args.Find("hits_size")->AsInt(), 0);

    // The table already holds these keys, and a second write throws instead of overwriting; each
    // call needs a table without them.
    EXPECT_THROW(options.UpdateArgs(args), std::logic_error);
}

} // namespace
