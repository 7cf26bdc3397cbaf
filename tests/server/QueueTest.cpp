#include "ServerTestFixture.h"

#include "server/response/ResponseEnvelope.h"

#include "engine/core/Application.h"
#include "engine/storage/PreferenceStore.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace backendtest
{
namespace
{

using Environment = Server::ServerEnviromentID;

class QueueTest : public ServerTest
{
};

TEST_F(QueueTest, EnvironmentComesFromTheStoredValue)
{
    struct Case
    {
        std::optional<int> stored;
        Environment environment;
        int storedAfter;
        bool live;
    };
    const std::vector<Case> cases = {
        {std::nullopt, Environment::LIVE, 3, true},
        {0, Environment::LIVE, 3, true},
        {1, Environment::STAGING, 1, false},
        {2, Environment::UAT, 2, false},
        {3, Environment::LIVE, 3, true},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(
            VTServer::BackendAddresses::Override("https://live.backend.test/", "https://test.backend.test/"));
        engine::PreferenceStore& store = engine::PreferenceStore::Current();
        store.DeleteAll();
        if (c.stored) store.SetInt("currentServerEnviroment", *c.stored);
        StartServer();
        EXPECT_EQ(server->GetCurrentEnvironment(), c.environment) << c.stored.value_or(-1);
        EXPECT_EQ(store.GetInt("currentServerEnviroment", -1), c.storedAfter);
        EXPECT_EQ(server->IsCurrentEnvironmentLive(), c.live);
        EXPECT_EQ(server->baseURI(), c.live ? "https://live.backend.test/" : "https://test.backend.test/");
    }
}

TEST_F(QueueTest, BaseAddressesAreHttpsOrLoopbackHttp)
{
    EXPECT_EQ(VTServer::BackendAddresses::ForHost("api.example.org"), "https://api.example.org:743/");
    struct Case
    {
        const char* address;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"https://api.example.org:743/", true},
        {"https://127.0.0.1:8443/", true},
        {"http://127.0.0.1:8080/", true},
        {"http://localhost:8080/", true},
        {"http://[::1]:8080/", true},
        {"http://api.example.org:743/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://127.0.0.1@evil.example/", false},
        {"https://api.example.org:743", false},
        {"https://api.example.org/?x=1/", false},
        {"ftp://127.0.0.1/", false},
        {"https:///", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VTServer::BackendAddresses::IsAllowed(c.address), c.allowed) << c.address;

    const std::string live = VTServer::BackendAddresses::LiveBaseAddress();
    testsupport::LogCapture capture;
    EXPECT_FALSE(VTServer::BackendAddresses::Override("http://api.example.org/", "https://ok.example.org/"));
    EXPECT_EQ(VTServer::BackendAddresses::LiveBaseAddress(), live);
}

TEST_F(QueueTest, AddressOfARequest)
{
    StartServer();
    const std::string base = server->baseURI();
    struct Case
    {
        const char* endpoint;
        const char* object;
        const char* action;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"gdpr", "", "consent", base + "gdpr/consent"},
        {"users", "p1", "", base + "users/p1"},
        {"users", "", "social-authenticate", base + "users/social-authenticate"},
        {"products", "code", "purchase", base + "products/code/purchase"},
        {"games-settings", "", "", base + "games-settings"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(server->CreateAuthURLPrefix(c.endpoint, c.object, c.action), c.expected) << c.expected;
}

TEST_F(QueueTest, QueueKeyCoversMethodAddressAndArguments)
{
    StartServer();
    const auto key = [&](const std::string& method, const std::string& uri, Variant::Table args,
                         std::optional<std::string> argsString = std::nullopt, std::int64_t time = 1)
    {
        QueueItem item;
        item.uri = uri;
        item.request.method = method;
        item.request.requestData.args = std::move(args);
        item.request.requestData.argsString = std::move(argsString);
        item.request.requestData.time = time;
        return server->CreateQueueKey(item);
    };
    const Variant::Table args{{"limit", 1000}, {"sort_by", "new"}};
    const std::string base = key("GET", "https://h/users", args);
    EXPECT_EQ(base.size(), 44u);
    EXPECT_EQ(key("GET", "https://h/users", args, std::nullopt, 99), base)
        << "the creation time is not part of it";
    EXPECT_NE(key("POST", "https://h/users", args), base) << "a GET and a POST are different requests";
    EXPECT_NE(key("GET", "https://h/users/p1", args), base);
    EXPECT_NE(key("GET", "https://h/users", Variant::Table{{"limit", 1}}), base);
    EXPECT_EQ(key("GET", "https://h/users", Variant::Table{}, std::string("{\"a\":1}")),
              key("GET", "https://h/users", Variant::Table{{"b", 2}}, std::string("{\"a\":1}")))
        << "ready-made argument text stands for the arguments";
    EXPECT_EQ(key("GET", "https://h/users", Variant::Table{}, std::string()),
              key("GET", "https://h/users", Variant::Table{}))
        << "empty argument text falls back to the arguments";
    EXPECT_FALSE(key("GET", "https://h/users", Variant::Table{}).empty()) << "{} is still argument text";
}

TEST_F(QueueTest, ArgumentsThatCannotBeWrittenAreRefusedWithAnError)
{
    StartServer();
    CreatePlayer();
    testsupport::LogCapture capture;
    Heard first;
    Heard second;
    const Variant::Table bad{{"value", std::numeric_limits<double>::quiet_NaN()}};
    EXPECT_EQ(Queue(MakeRequest("GET", "echo", bad), first), "");
    EXPECT_EQ(Queue(MakeRequest("GET", "echo", bad), second), "");
    for (const Heard* heard : {&first, &second})
    {
        ASSERT_EQ(heard->events, std::vector<std::string>{"error"});
        const Variant error(heard->errors[0]);
        EXPECT_EQ(error["code"], Variant(Server::INVALID_REQUEST_DATA));
        EXPECT_EQ(error["status"], Variant(Server::MESSAGE_INVALID_REQUEST_DATA));
    }
    EXPECT_TRUE(server->GetRequestQueue().empty());

    // A sound request afterwards is not joined to anything.
    Heard sound;
    const std::string key = Queue(MakeRequest("GET", "echo"), sound);
    ASSERT_NE(Item(key), nullptr);
    EXPECT_EQ(Item(key)->callbacks.size(), 1u);
}

TEST_F(QueueTest, EqualRequestsInOneTickGoOutOnceAndEveryCallerHearsTheAnswer)
{
    StartServer();
    CreatePlayer();
    const std::size_t before = backend.callCount();
    Heard first;
    Heard second;
    Heard other;
    const std::string key = Queue(MakeRequest("GET", "echo", {{"limit", 1000}}), first);
    Step(); // a later creation time does not make it another request
    EXPECT_EQ(Queue(MakeRequest("GET", "echo", {{"limit", 1000}}), second), key);
    const std::string postKey = Queue(MakeRequest("POST", "echo", {{"limit", 1000}}), other);
    EXPECT_NE(postKey, key);
    ASSERT_NE(Item(key), nullptr);
    EXPECT_EQ(Item(key)->callbacks.size(), 2u);

    ASSERT_TRUE(StepUntil([&] { return second.Done() && other.Done(); }));
    EXPECT_EQ(CallsTo("echo").size(), 2u);
    EXPECT_EQ(backend.callCount() - before, 2u);
    ASSERT_EQ(first.events, std::vector<std::string>{"finished"});
    ASSERT_EQ(second.events, std::vector<std::string>{"finished"});
    EXPECT_NE(first.handlers[0], nullptr);
    EXPECT_EQ(first.handlers[0], second.handlers[0]) << "both callers get the one answer";
    EXPECT_EQ(other.events, std::vector<std::string>{"finished"});
    EXPECT_NE(other.handlers[0], first.handlers[0]);
}

TEST_F(QueueTest, CoalescedCallersAreCalledInQueueOrder)
{
    StartServer();
    CreatePlayer();
    std::vector<int> order;
    for (int caller = 0; caller < 3; ++caller)
        server->QueueRequest(
            MakeRequest("GET", "echo"), "", nullptr,
            [&order, caller](ResponseObjectHandler*)
            {
                order.push_back(caller);
                if (caller == 0) throw std::runtime_error("the next caller still hears it");
            },
            nullptr, 0, -1.f);
    testsupport::LogCapture capture;
    ASSERT_TRUE(StepUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(QueueTest, TheFirstCheckComesHalfASecondAfterStart)
{
    StartServer();
    Heard heard;
    const std::string key = Queue(PlayerCreation(), heard);
    Step(29);
    EXPECT_EQ(Item(key)->status, QueueStatus::NEW_REQUEST);
    Step(2);
    EXPECT_EQ(Item(key)->status, QueueStatus::IN_PROGRESS);
}

TEST_F(QueueTest, RequestsWaitForAPlayerUnlessForced)
{
    StartServer();
    Heard plain;
    const std::string plainKey = Queue(MakeRequest("GET", "echo"), plain);
    EXPECT_EQ(plainKey.size(), 44u) << "the caller still gets the key";
    EXPECT_EQ(Item(plainKey), nullptr);
    Heard forced;
    Server::Request request = MakeRequest("POST", "echo");
    request.forceDoRequest = true;
    const std::string forcedKey = Queue(std::move(request), forced);
    ASSERT_TRUE(StepUntil([&] { return forced.Done(); }));
    Tick();
    EXPECT_TRUE(plain.events.empty());
    EXPECT_EQ(CallsTo("echo").size(), 1u);
    EXPECT_EQ(CallsTo("echo")[0].http.method, "POST");
}

TEST_F(QueueTest, NothingLeavesWithoutANetworkOrWhilePaused)
{
    StartServer();
    CreatePlayer();
    Heard heard;
    const std::string key = Queue(MakeRequest("GET", "echo"), heard);

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Tick();
    EXPECT_FALSE(server->HasInternet());
    EXPECT_EQ(Item(key)->status, QueueStatus::NEW_REQUEST);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);

    server->PauseQueue();
    Tick();
    EXPECT_TRUE(server->HasInternet());
    EXPECT_EQ(Item(key)->status, QueueStatus::NEW_REQUEST);
    server->UnPauseQueue();

    ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
    EXPECT_EQ(heard.events, std::vector<std::string>{"finished"});
    EXPECT_EQ(CallsTo("echo").size(), 1u);
}

TEST_F(QueueTest, PausingTheAppWritesTheCacheAndSendsAtOnce)
{
    StartServer();
    CreatePlayer();
    Heard heard;
    const std::string key = Queue(MakeRequest("GET", "echo"), heard);
    server->DoOnApplicationPause(false);
    EXPECT_TRUE(cache.writes.empty());
    EXPECT_EQ(Item(key)->status, QueueStatus::NEW_REQUEST);
    server->DoOnApplicationPause(true);
    EXPECT_EQ(cache.writes, std::vector<bool>{false});
    EXPECT_EQ(Item(key)->status, QueueStatus::IN_PROGRESS);
}

TEST_F(QueueTest, TheQueueEmptiesOnlyWhenNothingInItIsActive)
{
    StartServer();
    CreatePlayer();
    Heard heard;
    const std::string a = Queue(MakeRequest("GET", "echo", {{"n", 1}}), heard);
    const std::string b = Queue(MakeRequest("GET", "echo", {{"n", 2}}), heard);
    const std::string c = Queue(MakeRequest("GET", "echo", {{"n", 3}}), heard);
    Item(a)->status = QueueStatus::FINISHED;
    Item(b)->status = QueueStatus::ERROR;
    Item(c)->status = QueueStatus::IN_PROGRESS;
    server->CheckQueue();
    EXPECT_EQ(server->GetRequestQueue().size(), 3u);
    Item(c)->status = QueueStatus::TIMEOUT;
    server->CheckQueue();
    EXPECT_TRUE(server->GetRequestQueue().empty());
}

TEST_F(QueueTest, ARequestQueuedAgainAfterItsFirstFinishedIsSentAgain)
{
    StartServer();
    CreatePlayer();
    Heard first;
    const std::string key = Queue(MakeRequest("GET", "echo"), first);
    ASSERT_TRUE(StepUntil([&] { return first.Done(); }));
    // Another item keeps the queue from being emptied.
    Heard blocker;
    const std::string blockerKey = Queue(MakeRequest("GET", "echo", {{"n", 1}}), blocker);
    Item(blockerKey)->status = QueueStatus::IN_PROGRESS;
    ASSERT_EQ(Item(key)->status, QueueStatus::FINISHED);

    Heard again;
    EXPECT_EQ(Queue(MakeRequest("GET", "echo"), again), key);
    EXPECT_EQ(Item(key)->status, QueueStatus::NEW_REQUEST);
    EXPECT_EQ(Item(key)->callbacks.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return again.Done(); }));
    EXPECT_EQ(CallsTo("echo").size(), 2u);
    EXPECT_EQ(first.events.size(), 1u);
}

TEST_F(QueueTest, CachedAnswersComeFirst)
{
    StartServer();
    CreatePlayer();
    ResponseObjectHandler* cached = cache.Token(0);
    const std::int64_t now = server->GetServerAdjustedEpochTimeMills();

    // Fresh: finished at once, nothing queued.
    cache.cached = RecordingCache::CachedHandler{cached, now - 1000};
    Heard fresh;
    Server::Request toDisk = MakeRequest("GET", "echo");
    toDisk.cacheToDisk = true;
    const std::string key = Queue(std::move(toDisk), fresh, 60000);
    EXPECT_EQ(fresh.events, std::vector<std::string>{"finished"});
    EXPECT_EQ(fresh.handlers, std::vector<ResponseObjectHandler*>{cached});
    EXPECT_EQ(cache.writeToDiskFlags, std::vector<bool>{true});
    EXPECT_EQ(Item(key), nullptr);

    // A time-out of 0 is never fresh: the cached answer at once, then the network.
    Heard stale;
    Queue(MakeRequest("GET", "echo"), stale, 0);
    EXPECT_EQ(stale.events, std::vector<std::string>{"cache"});
    ASSERT_TRUE(StepUntil([&] { return stale.events.size() == 2; }));
    EXPECT_EQ(stale.events, (std::vector<std::string>{"cache", "finished"}));
    EXPECT_EQ(CallsTo("echo").size(), 1u);

    // A throwing cache callback does not stop the request.
    Heard throwing;
    testsupport::LogCapture capture;
    const std::string throwingKey = server->QueueRequest(
        MakeRequest("GET", "echo", {{"n", 1}}), "", nullptr, throwing.Finished(),
        [](ResponseObjectHandler*) { throw std::runtime_error("cache callback"); }, 0, -1.f);
    ASSERT_NE(Item(throwingKey), nullptr);

    // A throwing finished callback reaches the caller, and nothing is queued.
    EXPECT_THROW(server->QueueRequest(
                     MakeRequest("GET", "echo", {{"n", 2}}), "", nullptr,
                     [](ResponseObjectHandler*) { throw std::runtime_error("finished callback"); }, nullptr,
                     60000, -1.f),
                 std::runtime_error);
    for (const auto& [queued, item] : server->GetRequestQueue())
        EXPECT_NE(Variant(item->request.requestData.args), Variant(Variant::Table{{"n", 2}}));
}

TEST_F(QueueTest, FrozenModeAnswersOnlyFromTheCache)
{
    StartServer();
    CreatePlayer();
    server->GetAuthPlayer().freezeRequests = true;
    EXPECT_TRUE(server->GetRequestsFrozen());

    Heard uncached;
    EXPECT_FALSE(Queue(MakeRequest("GET", "echo"), uncached).empty());
    EXPECT_TRUE(server->GetRequestQueue().empty());

    cache.cached = RecordingCache::CachedHandler{cache.Token(0), 0}; // as old as it gets
    Heard old;
    Queue(MakeRequest("GET", "echo"), old, 0);
    EXPECT_EQ(old.events, std::vector<std::string>{"finished"});

    Heard exempt;
    Server::Request request = MakeRequest("GET", "echo");
    request.ignoreFrozenRequestsFlag = true;
    Queue(std::move(request), exempt, 0);
    ASSERT_TRUE(StepUntil([&] { return exempt.events.size() == 2; }));
    EXPECT_EQ(exempt.events, (std::vector<std::string>{"cache", "finished"}));
    Tick();
    EXPECT_TRUE(uncached.events.empty());
    EXPECT_EQ(CallsTo("echo").size(), 1u);
}

TEST_F(QueueTest, WithoutAPlayerAStaleCachedAnswerIsAllThereIs)
{
    StartServer();
    cache.cached = RecordingCache::CachedHandler{cache.Token(0), 0};
    Heard heard;
    Queue(MakeRequest("GET", "echo"), heard, 0);
    Tick();
    EXPECT_EQ(heard.events, std::vector<std::string>{"cache"});
    EXPECT_TRUE(server->GetRequestQueue().empty());
    EXPECT_TRUE(CallsTo("echo").empty());
}

TEST_F(QueueTest, AnItemThatCannotBeBuiltStaysDue)
{
    StartServer();
    CreatePlayer();
    Server::Request request = MakeRequest("POST", "echo");
    request.unAuthPayload = Variant::Table{{"amount", std::numeric_limits<double>::infinity()}};
    Heard heard;
    testsupport::LogCapture capture;
    const std::string key = Queue(std::move(request), heard);
    Tick();
    Tick();
    ASSERT_NE(Item(key), nullptr);
    EXPECT_EQ(Item(key)->status, QueueStatus::NEW_REQUEST);
    EXPECT_TRUE(capture.Contains("stays due", engine::LogLevel::Warning));
    EXPECT_TRUE(heard.events.empty());
    EXPECT_TRUE(CallsTo("echo").empty());
}

TEST_F(QueueTest, OutcomesReachTheCallers)
{
    StartServer();
    CreatePlayer();
    struct Case
    {
        const char* name;
        Answer answer;
        std::vector<std::string> events;
        std::optional<int> code;
        std::optional<std::string> status;
        bool withResources;
    };
    std::vector<Case> cases = {
        {"success",
         Answer::Envelope(203, Variant::MakeTable()),
         {"finished"},
         std::nullopt,
         std::nullopt,
         false},
        {"envelope error",
         Answer::Envelope(409, Variant(Variant::Table{{"why", "taken"}}), "Conflict"),
         {"error"},
         409,
         "Conflict",
         true},
        {"no code", Answer::Envelope(200, Variant::MakeTable()).WithoutCode(), {"error"}, -1, "OK", true},
        {"outer failure",
         Answer::OuterFailure(401, 401, "Player unknown"),
         {"error"},
         401,
         "Player unknown",
         false},
        {"not JSON", Answer::Raw(502, "<html>bad gateway</html>"), {"error"}, 502, std::nullopt, false},
        {"undecodable 500", Answer::Raw(500, "{\"trunc"), {"error"}, 500, std::nullopt, false},
        {"malformed resources",
         Answer::Envelope(200, Variant(Variant::Table{{"extra_data", 5}})),
         {"error"},
         VTServer::ResponseEnvelope::MALFORMED_RESPONSE,
         std::nullopt,
         false},
        // Runs no callback, but ends the item so that it frees its key.
        {"code zero", Answer::Envelope(0, Variant::MakeTable()), {}, std::nullopt, std::nullopt, false},
    };
    int n = 0;
    for (Case& c : cases)
    {
        const std::string endpoint = "outcome-" + std::to_string(n++);
        backend.Script("GET", endpoint, c.answer);
        Heard heard;
        const std::string key = Queue(MakeRequest("GET", endpoint), heard);
        ASSERT_TRUE(StepUntil([&] { return Item(key) && !IsActive(Item(key)->status); })) << c.name;
        EXPECT_EQ(heard.events, c.events) << c.name;
        const bool success = c.events == std::vector<std::string>{"finished"};
        EXPECT_EQ(Item(key)->status, success ? QueueStatus::FINISHED : QueueStatus::ERROR) << c.name;
        if (!c.code) continue;
        ASSERT_EQ(heard.errors.size(), 1u) << c.name;
        const Variant error(heard.errors[0]);
        EXPECT_TRUE(error["status"].IsString()) << c.name;
        EXPECT_EQ(error["code"], Variant(*c.code)) << c.name;
        if (c.status)
        {
            EXPECT_EQ(error["status"], Variant(*c.status)) << c.name;
        }
        EXPECT_EQ(error.Contains("resources"), c.withResources) << c.name;
        EXPECT_EQ(Item(key)->status, QueueStatus::ERROR) << c.name;
    }
}

TEST_F(QueueTest, AThrowingCallbackDoesNotStarveTheCallersAfterIt)
{
    StartServer();
    CreatePlayer();
    for (const int code : {404, 200})
    {
        const std::string endpoint = "echo-" + std::to_string(code);
        backend.Script("GET", endpoint, Answer::Envelope(code, Variant::MakeTable(), "answer"));
        const auto thrower = [](auto&&...) { throw std::runtime_error("first"); };
        int later = 0;
        const auto counter = [&later](auto&&...) { ++later; };
        server->QueueRequest(MakeRequest("GET", endpoint), "", thrower, thrower, nullptr, 0, -1.f);
        const std::string key =
            server->QueueRequest(MakeRequest("GET", endpoint), "", counter, counter, nullptr, 0, -1.f);
        testsupport::LogCapture capture;
        ASSERT_TRUE(StepUntil([&] { return Item(key) && !IsActive(Item(key)->status); })) << code;
        EXPECT_EQ(later, 1) << code;
        EXPECT_TRUE(capture.Contains("threw: first", engine::LogLevel::Warning)) << code;
    }
}

TEST_F(QueueTest, APostCutOffOnAKeptAliveConnectionReachesTheBackendOncePerSend)
{
    StartServer();
    CreatePlayer();
    // The connection of a finished request stays open for the next one.
    Heard warm;
    Queue(MakeRequest("GET", "echo"), warm);
    ASSERT_TRUE(StepUntil([&] { return warm.Done(); }));
    // The backend drops the connection as the POST arrives, then answers the queue's own retry.
    backend.Script("POST", "echo", Answer::ClosedConnection());
    Heard heard;
    const std::string key = Queue(MakeRequest("POST", "echo", {{"purchase", 1}}), heard);
    ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
    ASSERT_TRUE(Item(key));
    const int sends = Item(key)->sends;
    // Whatever was still on its way has arrived by the time a later request is answered.
    Heard later;
    Queue(MakeRequest("GET", "echo", {{"n", 2}}), later);
    ASSERT_TRUE(StepUntil([&] { return later.Done(); }));
    EXPECT_EQ(heard.events, std::vector<std::string>{"finished"});
    EXPECT_EQ(sends, 2) << "the queue retried the unanswered send";
    std::size_t posts = 0;
    for (const auto& call : CallsTo("echo"))
        posts += call.http.method == "POST";
    EXPECT_EQ(posts, static_cast<std::size_t>(sends)) << "every send of the queue reached the backend once";
}

TEST_F(QueueTest, PlainRetriesAreLimitedForcedOnesAreNot)
{
    StartServer();
    QueueItem item;
    server->RetryQueueItem(item, true);
    server->RetryQueueItem(item, true);
    EXPECT_EQ(item.status, QueueStatus::REPEAT);
    EXPECT_EQ(item.numRetries, 2);
    Heard heard;
    item.callbacks.push_back({heard.Finished(), heard.Error(), nullptr, ""});
    server->RetryQueueItem(item, false);
    EXPECT_EQ(item.status, QueueStatus::ERROR);
    ASSERT_EQ(heard.errors.size(), 1u);
    EXPECT_EQ(Variant(heard.errors[0]),
              Variant(Variant::Table{{"code", -101}, {"status", "Max retries exceeded"}}));

    QueueItem fresh;
    server->RetryQueueItem(fresh, false);
    server->RetryQueueItem(fresh, false);
    EXPECT_EQ(fresh.status, QueueStatus::REPEAT);
    EXPECT_EQ(fresh.numRetries, 2);
}

} // namespace
} // namespace backendtest
