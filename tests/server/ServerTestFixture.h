#pragma once

#include "BackendTestFixture.h"

#include "core/variant/Variant.h"
#include "server/BackendAddresses.h"
#include "server/IServerCache.h"
#include "server/QueueItem.h"
#include "server/Server.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backendtest
{

using VTCore::Variant;
using VTServer::QueueItem;
using VTServer::QueueStatus;
using VTServer::ResponseObjectHandler;
using VTServer::Server;

// The queue's view of a response cache: it answers what a test puts in and records what the
// queue asks. Handlers are opaque to the queue, so they are plain tokens here.
class RecordingCache : public VTServer::IServerCache
{
public:
    ResponseObjectHandler* Token(std::size_t index)
    {
        return reinterpret_cast<ResponseObjectHandler*>(&m_tokens.at(index));
    }

    std::optional<CachedHandler> GetCachedObjectHandler(QueueItem&) override { return cached; }
    void SetWriteToDisk(ResponseObjectHandler&, bool writeToDisk) override
    {
        writeToDiskFlags.push_back(writeToDisk);
    }
    BuiltHandler CreateObjectHandler(const Variant::Table& resources, QueueItem&) override
    {
        createdFrom.push_back(resources);
        return BuiltHandler{Token(createdFrom.size()), std::nullopt};
    }
    void RemoveObject(std::string_view objectId) override { removed.emplace_back(objectId); }
    void WriteOutSerializeCache(bool threaded) override { writes.push_back(threaded); }
    void LoadCache() override { ++loads; }
    void CleanAndLoadCache(const std::vector<std::string>& keep,
                           const std::vector<std::string>& diffs) override
    {
        keptTypes = keep;
        diffVersions = diffs;
        ++cleanLoads;
    }

    // What GetCachedObjectHandler answers.
    std::optional<CachedHandler> cached;
    std::vector<bool> writeToDiskFlags;
    // The resources of every successful answer, in order; the handler made for the n-th is Token(n).
    std::vector<Variant::Table> createdFrom;
    std::vector<bool> writes;
    std::vector<std::string> removed;
    int loads = 0;
    int cleanLoads = 0;
    std::vector<std::string> keptTypes;
    std::vector<std::string> diffVersions;

private:
    std::array<int, 64> m_tokens{};
};

// What the callbacks of one caller saw, in order: "finished", "cache" or "error".
struct Heard
{
    std::vector<std::string> events;
    std::vector<ResponseObjectHandler*> handlers;
    std::vector<Variant::Table> errors;

    VTServer::QueueCallbacks::HandlerCallback Finished()
    {
        return [this](ResponseObjectHandler* handler)
        {
            events.push_back("finished");
            handlers.push_back(handler);
        };
    }
    VTServer::QueueCallbacks::HandlerCallback Cache()
    {
        return [this](ResponseObjectHandler* handler)
        {
            events.push_back("cache");
            handlers.push_back(handler);
        };
    }
    VTServer::QueueCallbacks::ErrorCallback Error()
    {
        return [this](const Variant::Table& error)
        {
            events.push_back("error");
            errors.push_back(error);
        };
    }
    bool Done() const { return !events.empty(); }
};

// A backend client talking to the stand-in backend, on a fresh engine and data directory.
class ServerTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        PointAtStandIn();
        backend.SetRoute("POST", "echo",
                         [](const auto&) { return Answer::Envelope(201, Variant::MakeTable()); });
        backend.SetRoute("GET", "echo",
                         [](const auto&) { return Answer::Envelope(200, Variant::MakeTable()); });
    }

    void TearDown() override
    {
        server.reset();
        BackendTest::TearDown();
    }

    using Answer = testsupport::StandInBackend::Answer;

    // Both environments at the stand-in (every new engine starts from the build's addresses).
    void PointAtStandIn()
    {
        ASSERT_TRUE(VTServer::BackendAddresses::Override(backend.baseUri(), backend.baseUri()));
    }

    Server& StartServer()
    {
        server.reset();
        server = std::make_unique<Server>();
        server->SetServerCache(&cache);
        server->Initialise(nullptr);
        return *server;
    }

    static Server::Request MakeRequest(std::string method, std::string endpoint,
                                       Variant::Table args = Variant::Table())
    {
        Server::Request request;
        request.method = std::move(method);
        request.endpoint = std::move(endpoint);
        request.requestData.args = std::move(args);
        return request;
    }

    std::string Queue(Server::Request request, Heard& heard, std::int64_t cacheTimeout = 0)
    {
        return server->QueueRequest(std::move(request), "group", heard.Error(), heard.Finished(),
                                    heard.Cache(), cacheTimeout, -1.f);
    }

    // The player creation as a fresh install sends it.
    static Server::Request PlayerCreation()
    {
        Server::Request request = MakeRequest("POST", "users");
        request.forceDoRequest = true;
        request.unAuthPayload = Variant::Table{{"locale", "en_GB"},
                                               {"client_ab_groups", Variant::Table{{"test-1", "group-a"}}},
                                               {"vendor_id", "vendor-1"}};
        return request;
    }

    // Creates the player through the queue and saves the id and key its answer carried.
    void CreatePlayer()
    {
        Heard heard;
        Queue(PlayerCreation(), heard);
        ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
        ASSERT_EQ(heard.events, std::vector<std::string>{"finished"});
        const Variant resources(cache.createdFrom.back());
        server->GetAuthPlayer().SaveAuth(std::string(resources["object_id"].AsString()),
                                         std::string(resources["creation_key"].AsString()));
        ASSERT_FALSE(server->GetAuthPlayer().authPlayerId.empty());
        // The next tick empties the queue of the finished creation, unless something else waits.
        Tick();
    }

    // Runs frames until the ticker has looked at the queue once more.
    void Tick() { Step(31); }

    // The item under key; null when the queue holds none.
    QueueItem* Item(const std::string& key)
    {
        auto& queue = server->GetRequestQueue();
        const auto found = queue.find(key);
        return found == queue.end() ? nullptr : found->second.get();
    }

    std::vector<testsupport::StandInBackend::Call> CallsTo(const std::string& endpoint) const
    {
        std::vector<testsupport::StandInBackend::Call> found;
        for (auto& call : backend.calls())
            if (call.endpoint == endpoint) found.push_back(call);
        return found;
    }

    RecordingCache cache;
    std::unique_ptr<Server> server;
};

} // namespace backendtest
