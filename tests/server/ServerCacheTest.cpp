#include "CacheTestSupport.h"

#include "engine/core/Application.h"
#include "server/QueueItem.h"
#include "server/cache/ServerHost.h"
#include "server/documents/Player.h"
#include "server/response/ResponseEnvelope.h"
#include "settings/sections/GameSettings.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace
{

using cachetest::Json;
using cachetest::Request;
using VTServer::Bank;
using VTServer::CacheSearchCriteria;
using VTServer::Player;
using VTServer::QueueItem;
using VTServer::Server;
using VTServer::ServerCache;

// A document that needs other cached documents to be answered from the cache.
class NeedyDocument : public VTServer::ServerObject<NeedyDocument, VTServer::ServerObjectDocument>
{
public:
    std::optional<std::vector<std::string>> needs;

    static void AddMappings(Mapper& m)
    {
        m.Include<VTServer::ServerObjectDocument>();
        m.Map("needs", &NeedyDocument::needs);
    }

    std::optional<std::vector<std::string>> GetCacheDependecies() override
    {
        Populate();
        return needs;
    }
};

class ServerCacheTest : public cachetest::CacheTest
{
protected:
    void SetUp() override
    {
        CacheTest::SetUp();
        VTServer::ServerObjectFactory::RegisterType<NeedyDocument>("test_needy");
    }

    template <typename T = Bank>
    std::shared_ptr<T> Document(const std::string& id, std::int64_t updatedOn = 0)
    {
        auto document = std::make_shared<T>();
        document->objectID = id;
        document->objectType = VTServer::ServerObjectFactory::GetObjectType<T>();
        document->updatedOn = updatedOn;
        return document;
    }

    std::int64_t Now() const { return m_clock.NowMilliseconds(); }
};

TEST_F(ServerCacheTest, AnEqualObjectRefreshesTheEntryAndANewerOneReplacesIt)
{
    auto first = Document("b", 100);
    cache->SetObject("b", first);
    cache->SetCacheItemImportant("b", true);
    const std::int64_t created = cache->GetObject("b")->createdTime;

    m_clock.Advance(5.0);
    auto returned = cache->SetObject("b", Document("b", 100));
    EXPECT_EQ(cache->GetObject("b")->objectData, first) << "equal updated_on keeps the cached document";
    EXPECT_EQ(cache->GetObject("b")->createdTime, created + 5000) << "but the entry counts as refreshed";
    EXPECT_NE(returned, cache->GetObject("b")) << "the new entry is returned even when not taken";

    cache->SetObject("b", Document("b", 50));
    EXPECT_EQ(cache->GetObject("b")->objectData, first);

    auto newer = Document("b", 101);
    cache->SetObject("b", newer);
    EXPECT_EQ(cache->GetObject("b")->objectData, newer);
    EXPECT_TRUE(cache->GetObject("b")->isImportant) << "the replacement keeps the entry's importance";
}

TEST_F(ServerCacheTest, EntriesAreFreshOnlyWithinTheirTimeOut)
{
    cache->SetObject("b", Document("b"));
    EXPECT_TRUE(cache->GetObjectWithinTimeout("b", 1000));
    m_clock.Advance(0.999);
    EXPECT_TRUE(cache->GetObjectWithinTimeout("b", 1000));
    m_clock.Advance(0.001);
    EXPECT_FALSE(cache->GetObjectWithinTimeout("b", 1000));
    EXPECT_FALSE(cache->GetObjectWithinTimeout("missing", 1000));
    EXPECT_FALSE(cache->GetObject(""));
    cache->RemoveObject("missing");
    cache->SetCacheItemImportant("missing", true);
    EXPECT_EQ(cache->CachedObjects().Size(), 1u);
}

TEST_F(ServerCacheTest, LocallyCreatedObjectsAreTemporaryAndDistinct)
{
    auto a = cache->CreateServerObject<Bank>();
    auto b = cache->CreateServerObject<Bank>();
    ASSERT_TRUE(a->objectID && b->objectID);
    EXPECT_NE(*a->objectID, *b->objectID);
    EXPECT_TRUE(a->isTempObject);
    EXPECT_EQ(a->objectType, "bank");
    EXPECT_EQ(cache->GetObject(*a->objectID)->objectData, a);
}

TEST_F(ServerCacheTest, SearchesMatchClassAndFieldTexts)
{
    auto nz = Document<Player>("p1");
    nz->country = "NZ";
    auto fr = Document<Player>("p2");
    fr->country = "FR";
    auto nobody = Document<Player>("p3");
    cache->SetObject("p1", nz);
    cache->SetObject("b", Document("b"));
    cache->SetObject("p2", fr);
    cache->SetObject("p3", nobody);
    cache->SetObject("s", Document<cachetest::SpecialBank>("s"));

    using Found = std::vector<std::shared_ptr<VTServer::ServerObjectDocument>>;
    EXPECT_EQ(cache->SearchCache(CacheSearchCriteria::Of<Player>()), (Found{nz, fr, nobody}));
    EXPECT_EQ(cache->SearchCache(CacheSearchCriteria::Of<Player>({{"country", "FR"}})), (Found{fr}));
    EXPECT_EQ(cache->SearchCache(CacheSearchCriteria::Of<Player>({{"country", std::nullopt}})),
              (Found{nobody}));
    EXPECT_EQ(cache->SearchCache(CacheSearchCriteria::Of<Player>({{"last_active", std::nullopt}})),
              (Found{nz, fr, nobody}))
        << "a field that is not text matches only a null expectation";
    EXPECT_EQ(cache->SearchCache(CacheSearchCriteria::Of<Bank>()).size(), 2u) << "subclasses match";
    EXPECT_EQ(cache->SearchCache(CacheSearchCriteria::Of<cachetest::SpecialBank>()).size(), 1u);
}

TEST_F(ServerCacheTest, ARequestNamingCachedObjectsIsAnsweredFromThem)
{
    cache->SetObject("a", Document("a", Now() - 3000));
    cache->SetObject("b", Document("b", Now() - 1000));
    QueueItem request = Request("key-ab");
    request.request.cacheObjectIDs = {"b", "a"};

    auto handler = cache->FindCachedObjectHandler(request);
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->GetOrder(), (std::vector<std::optional<std::string>>{"b", "a"}));
    EXPECT_EQ(handler->GetCreationTime(), Now() - 3000) << "as old as its oldest object";
    EXPECT_EQ(cache->GetRequest("key-ab"), handler);

    request.request.cacheObjectIDs = {"a", "missing"};
    request.cacheKey = "key-missing";
    EXPECT_FALSE(cache->FindCachedObjectHandler(request));
}

TEST_F(ServerCacheTest, MissingDependenciesKeepARequestFromTheCacheOnlyWhenRequired)
{
    auto needy = Document<NeedyDocument>("n", Now());
    needy->needs = std::vector<std::string>{"dep", "absent"};
    cache->SetObject("n", needy);
    cache->SetObject("dep", Document("dep", Now()));

    QueueItem request = Request("key-n");
    request.request.cacheObjectIDs = {"n"};
    EXPECT_FALSE(cache->FindCachedObjectHandler(request));

    request.request.requireCacheDependencies = false;
    auto handler = cache->FindCachedObjectHandler(request);
    ASSERT_TRUE(handler);
    EXPECT_TRUE(handler->GetHit<NeedyDocument>("n"));
    EXPECT_TRUE(handler->GetHelperObject<Bank>("dep"));
    EXPECT_FALSE(handler->GetHelperObject("absent"));
}

// Through the queue: a cached answer younger than the request's time-out stands in for it.
TEST_F(ServerCacheTest, AFreshCachedAnswerStandsInForARequest)
{
    Server server;
    server.GetAuthPlayer().authPlayerId = "player-1";
    VTServer::ServerHost link(server);
    ServerCache linked(&link);
    server.SetServerCache(&linked);

    auto bank = Document("bank1", Now());
    linked.SetObject("bank1", bank);
    Server::Request request;
    request.endpoint = "banks";
    request.uriObject = "bank1";
    request.cacheObjectIDs = {"bank1"};
    request.cacheToDisk = true;

    struct Heard
    {
        std::vector<std::string> events;
        VTServer::ResponseObjectHandler* handler = nullptr;
    };
    auto queue = [&](std::int64_t cacheTimeout, Heard& heard)
    {
        return server.QueueRequest(
            request, "group", [&heard](const VTCore::VariantTable&) { heard.events.push_back("error"); },
            [&heard](VTServer::ResponseObjectHandler* handler)
            {
                heard.events.push_back("finished");
                heard.handler = handler;
            },
            [&heard](VTServer::ResponseObjectHandler* handler)
            {
                heard.events.push_back("cache");
                heard.handler = handler;
            },
            cacheTimeout, -1.f);
    };

    m_clock.Advance(539.0);
    Heard fresh;
    const std::string key = queue(540000, fresh);
    EXPECT_EQ(fresh.events, std::vector<std::string>{"finished"});
    ASSERT_TRUE(fresh.handler);
    EXPECT_EQ(fresh.handler->GetHit<Bank>("bank1"), bank);
    EXPECT_TRUE(fresh.handler->ShouldWriteToDisk()) << "the request's cacheToDisk is applied";
    EXPECT_TRUE(linked.GetObject("bank1")->isImportant);
    EXPECT_EQ(server.GetRequestQueue().count(key), 0u) << "answered: nothing is sent";

    m_clock.Advance(1.0);
    Heard stale;
    queue(540000, stale);
    EXPECT_EQ(stale.events, std::vector<std::string>{"cache"});
    EXPECT_EQ(server.GetRequestQueue().count(key), 1u) << "a stale answer goes on to the network";

    server.GetRequestQueue().clear();
    Heard never;
    queue(0, never);
    EXPECT_EQ(never.events, std::vector<std::string>{"cache"}) << "a time-out of 0 is never fresh";

    server.GetRequestQueue().clear();
    server.GetAuthPlayer().freezeRequests = true;
    Heard frozen;
    queue(0, frozen);
    EXPECT_EQ(frozen.events, std::vector<std::string>{"finished"}) << "frozen mode answers at any age";
    server.SetServerCache(nullptr);
}

TEST_F(ServerCacheTest, HitSearchesBuildOrExtendCachedAnswers)
{
    cache->SetObject("b1", Document("b1", Now() - 10));
    cache->SetObject("p", Document<Player>("p", Now() - 20));
    auto search = std::make_shared<CacheSearchCriteria>(CacheSearchCriteria::Of<Bank>());
    QueueItem request = Request("search-key");
    request.request.hitCacheSearch = search;
    request.request.helperCacheSearch = {
        std::make_shared<const CacheSearchCriteria>(CacheSearchCriteria::Of<Player>())};

    auto built = cache->FindCachedObjectHandler(request);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->GetOrder(), (std::vector<std::optional<std::string>>{"b1"}));
    EXPECT_TRUE(built->GetHelperObject<Player>("p"));
    EXPECT_EQ(built->GetCreationTime(), Now() - 20);

    cache->SetObject("b2", Document("b2", Now()));
    EXPECT_EQ(cache->FindCachedObjectHandler(request)->GetNumHits(), 1) << "not included in answers";
    search->includeInServerResponse = true;
    EXPECT_EQ(cache->FindCachedObjectHandler(request)->GetOrder(),
              (std::vector<std::optional<std::string>>{"b2", "b1"}));

    QueueItem nothing = Request("none-key");
    nothing.request.hitCacheSearch =
        std::make_shared<const CacheSearchCriteria>(CacheSearchCriteria::Of<NeedyDocument>());
    EXPECT_FALSE(cache->FindCachedObjectHandler(nothing));
}

TEST_F(ServerCacheTest, ClearKeepsWhatIsImportantOrAwaited)
{
    QueueItem awaited = Request("awaited-key");
    cache->SetObject("plain", Document("plain"));
    cache->SetObject("important", Document("important"));
    cache->SetCacheItemImportant("important", true);
    auto waiting = Document("waiting");
    waiting->SetQueueItemDependancy(&awaited);
    cache->SetObject("waiting", waiting);
    auto handler = [&] { return std::make_shared<VTServer::ResponseObjectHandler>(*cache); };
    cache->AddRequest("plain-key", handler());
    cache->AddRequest("awaited-key", handler());
    auto toDisk = handler();
    toDisk->SetWriteToDisk(true);
    cache->AddRequest("disk-key", toDisk);
    auto important = handler();
    important->SetImportant(true);
    cache->AddRequest("important-key", important);

    cache->Clear();
    std::vector<std::string> objects;
    for (const auto& [id, entry] : cache->CachedObjects())
        objects.push_back(id);
    EXPECT_EQ(objects, (std::vector<std::string>{"important", "waiting"}));
    std::vector<std::string> requests;
    for (const auto& [key, kept] : cache->RequestCache())
        requests.push_back(key);
    EXPECT_EQ(requests, (std::vector<std::string>{"awaited-key", "disk-key", "important-key"}));
}

TEST_F(ServerCacheTest, AnswerOfARequestWithADependantObject)
{
    auto old = Document("old-bank");
    QueueItem request = Request("dependant-key");
    request.dependantObject = old.get();
    auto handler = Answer(R"({"hits":{"b":{"object_type":"bank"}},"order":["b"]})", request);
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->DeletedDependantObjectID(), "old-bank");
    EXPECT_FALSE(handler->ShouldWriteToDisk());
    EXPECT_FALSE(cache->GetObject("b")->isImportant);
}

TEST_F(ServerCacheTest, TheQueueGetsTheErrorTableOfAMalformedAnswer)
{
    QueueItem item = Request("bad-key");
    testsupport::LogCapture log;
    const auto malformed = cache->CreateObjectHandler(Json(R"({"hits":{},"order":{}})"), item);
    EXPECT_EQ(malformed.handler, nullptr);
    ASSERT_TRUE(malformed.error);
    ASSERT_TRUE(malformed.error->Find("code"));
    EXPECT_EQ(*malformed.error->Find("code"),
              VTCore::Variant(VTServer::ResponseEnvelope::MALFORMED_RESPONSE));
    EXPECT_TRUE(log.Contains("is malformed", engine::LogLevel::Warning));
    EXPECT_FALSE(cache->GetRequest("bad-key"));
    const auto wellFormed = cache->CreateObjectHandler(Json(R"({"hits":{},"order":[]})"), item);
    EXPECT_NE(wellFormed.handler, nullptr);
    EXPECT_FALSE(wellFormed.error);
    EXPECT_EQ(cache->GetRequest("bad-key").get(), wellFormed.handler);
}

// Pending requests marked to be retried from disk survive a restart of the app in the cache file.
TEST_F(ServerCacheTest, PendingRetryableRequestsAreSavedAndQueuedAgainAtTheNextStart)
{
    const std::pair<VTServer::QueueStatus, bool> states[] = {
        {VTServer::QueueStatus::NEW_REQUEST, true}, {VTServer::QueueStatus::IN_PROGRESS, true},
        {VTServer::QueueStatus::CANCELED, false},   {VTServer::QueueStatus::TIMEOUT, true},
        {VTServer::QueueStatus::ERROR, false},      {VTServer::QueueStatus::REPEAT, true},
        {VTServer::QueueStatus::FINISHED, false},   {VTServer::QueueStatus::REFRESH, true},
    };
    std::vector<std::string> expected;
    {
        Server before;
        VTServer::ServerHost link(before);
        ServerCache writer(&link);
        int n = 0;
        for (const auto& [status, saved] : states)
        {
            auto item = std::make_unique<QueueItem>();
            item->status = status;
            item->request.method = "POST";
            item->request.endpoint = "log" + std::to_string(n);
            item->request.requestData.args = Json(R"({"n":)" + std::to_string(n) + "}");
            item->request.retryRequestFromDisk = true;
            if (saved) expected.push_back(item->request.endpoint);
            before.GetRequestQueue()["k" + std::to_string(n++)] = std::move(item);
        }
        auto notRetried = std::make_unique<QueueItem>();
        notRetried->request.endpoint = "kept-in-memory";
        before.GetRequestQueue()["k9"] = std::move(notRetried);
        writer.WriteOutSerializeCache(false);
    }

    Server after;
    after.GetAuthPlayer().authPlayerId = "player-1";
    VTServer::ServerHost link(after);
    ServerCache reader(&link);
    reader.LoadCache();
    std::vector<std::string> queued;
    for (const auto& [key, item] : after.GetRequestQueue())
    {
        queued.push_back(item->request.endpoint);
        EXPECT_TRUE(item->request.retryRequestFromDisk);
        EXPECT_EQ(item->status, VTServer::QueueStatus::NEW_REQUEST);
        EXPECT_EQ(item->cacheTimeout, 0);
        EXPECT_EQ(item->responseTimeout, -1.f);
        ASSERT_EQ(item->callbacks.size(), 1u);
        EXPECT_TRUE(item->callbacks[0].finished && item->callbacks[0].error);
        EXPECT_FALSE(item->callbacks[0].cache);
    }
    std::sort(queued.begin(), queued.end());
    EXPECT_EQ(queued, expected);
}

TEST_F(ServerCacheTest, NukingDeletesTheBinaryFilesOnly)
{
    const std::filesystem::path data = engine::Application::persistentDataPath();
    for (const char* name : {"orvex_cache.dat.gz1", "orvex_cache.dat.gz2", "orvex_cache.dat.bz",
                             "orvex_cache.dat", "orvex_cache.txt"})
        std::ofstream(data / name) << "x";
    cache->SetObject("b", Document("b"));
    cache->AddRequest("k", std::make_shared<VTServer::ResponseObjectHandler>(*cache));
    cache->NukeLocalCache();
    EXPECT_EQ(cache->CachedObjects().Size(), 0u);
    EXPECT_EQ(cache->RequestCache().Size(), 0u);
    for (const char* name :
         {"orvex_cache.dat.gz1", "orvex_cache.dat.gz2", "orvex_cache.dat.bz", "orvex_cache.dat"})
        EXPECT_FALSE(std::filesystem::exists(data / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(data / "orvex_cache.txt"));
}

// The backend client's own forwarders reach the cache it made.
TEST_F(ServerCacheTest, TheClientForwardsTheCacheOperationsToItsOwnCache)
{
    Server server;
    server.Initialise(nullptr);
    ServerCache& own = *server.GetOwnedServerCache();

    const auto made = server.CreateServerObject<Bank>();
    ASSERT_TRUE(made && made->objectID);
    EXPECT_TRUE(made->isTempObject);
    EXPECT_EQ(made->objectType, std::optional<std::string>("bank"));
    EXPECT_EQ(server.GetObjectFromCache(*made->objectID), made);
    EXPECT_EQ(server.GetObjectFromCache<Bank>(*made->objectID), made);
    EXPECT_FALSE(server.GetObjectFromCache<Player>(*made->objectID)) << "not a player";
    EXPECT_FALSE(server.GetObjectFromCache("absent"));

    // A document parsed lazily comes back fully parsed.
    auto lazy = std::make_shared<Player>();
    lazy->ParseResponse(Json(R"({"object_id":"p","object_type":"player","country":"IT"})"), false);
    own.SetObject("p", lazy);
    const auto player = server.GetObjectFromCache<Player>("p");
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->IsPopulated());
    EXPECT_EQ(player->country, std::optional<std::string>("IT"));

    server.SetCacheItemImportant(*made->objectID, true);
    server.ClearCache();
    EXPECT_TRUE(server.GetObjectFromCache(*made->objectID)) << "important entries survive";
    EXPECT_FALSE(server.GetObjectFromCache("p"));

    server.RemoveServerObject(*made);
    EXPECT_FALSE(server.GetObjectFromCache(*made->objectID));

    own.SetObject("b", Document("b"));
    server.WriteOutCache(false);
    const std::filesystem::path newest = engine::Application::persistentDataPath() / "orvex_cache.dat.gz1";
    ASSERT_TRUE(std::filesystem::exists(newest));
    server.NukeLocalCache();
    EXPECT_EQ(own.CachedObjects().Size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(newest));
}

} // namespace
