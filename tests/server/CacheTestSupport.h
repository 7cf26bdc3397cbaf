/*
 * Gives cache tests a working ServerCache on a fresh engine, with a host that the test scripts and
 * inspects. A test sets the host's offset, frozen flag and saved requests beforehand; the cache
 * reads them through the getters and reports back through calls that the host appends to public
 * lists. The same host serves the cache before and after a restart. The free helpers turn JSON
 * text into tables, make queue items and compare saved requests field by field.
 */
#pragma once

#include "server/QueueItem.h"
#include "server/cache/ServerCache.h"
#include "server/cache/ServerCacheHost.h"
#include "server/documents/Bank.h"
#include "server/documents/FrameworkObjectTypes.h"
#include "server/json/JSON.h"
#include "settings/model/ServerObjectFactory.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace cachetest
{

// A bank of a game-specific subclass, to tell exact-class from derived-class lookups apart.
class SpecialBank : public VTServer::ServerObject<SpecialBank, VTServer::Bank>
{
public:
    static constexpr const char* OBJECT_TYPE = "test_special_bank";
    std::int32_t tier = 0;

    static void AddMappings(Mapper& m)
    {
        m.Include<VTServer::Bank>();
        m.Map("tier", &SpecialBank::tier);
    }
};

// Records what the cache hands its client and answers with what the test sets.
class RecordingHost : public VTServer::ServerCacheHost
{
public:
    std::int64_t GetUTCOffset() const override { return offset; }
    bool GetRequestsFrozen() const override { return frozen; }
    // Returns a copy, so the list set by the test is still there when a second cache asks for it
    // after a restart.
    std::vector<VTServer::Server::Request> GetRequestsToSave() const override { return toSave; }
    void QueueSavedRequest(VTServer::Server::Request request) override
    {
        queued.push_back(std::move(request));
    }
    void SendExtraDataEvent(const VTCore::VariantTable& extraData) override
    {
        extraDataEvents.push_back(extraData);
    }
    std::string GetVendorID() const override { return "vendor-7"; }
    std::string GetAuthPlayerID() const override { return "player-9"; }
    void RecordNonFatal(const std::string& logLine, const std::string& message) override
    {
        nonFatals.emplace_back(logLine, message);
    }

    std::int64_t offset = 0;
    bool frozen = false;
    std::vector<VTServer::Server::Request> toSave;
    std::vector<VTServer::Server::Request> queued;
    std::vector<VTCore::VariantTable> extraDataEvents;
    std::vector<std::pair<std::string, std::string>> nonFatals;
};

// EXPECT_TRUE records a failure without leaving the function, so a text that is not a JSON object
// is reported here and the test runs on.
inline VTCore::VariantTable Json(std::string_view text)
{
    VTCore::Variant value = VTServer::JSON::JsonDecode(text);
    EXPECT_TRUE(value.IsTable()) << text;
    return value.AsTable();
}

// A queue item under the queue key.
inline VTServer::QueueItem Request(std::string key)
{
    VTServer::QueueItem item;
    item.cacheKey = std::move(key);
    return item;
}

// The fields a request keeps in the cache file.
inline void ExpectSameSavedRequest(const VTServer::Server::Request& a, const VTServer::Server::Request& b)
{
    EXPECT_EQ(a.method, b.method);
    EXPECT_EQ(a.endpoint, b.endpoint);
    EXPECT_EQ(a.uriObject, b.uriObject);
    EXPECT_EQ(a.action, b.action);
    EXPECT_EQ(a.requestHash, b.requestHash);
    EXPECT_EQ(a.urlOverride, b.urlOverride);
    EXPECT_EQ(a.utcOffset, b.utcOffset);
    EXPECT_EQ(a.requestData.args, b.requestData.args);
    EXPECT_EQ(a.requestData.time, b.requestData.time);
    EXPECT_EQ(a.requestData.uri, b.requestData.uri);
    EXPECT_EQ(a.requestData.argsString, b.requestData.argsString);
    EXPECT_EQ(a.saveRequestOnExit, b.saveRequestOnExit);
    EXPECT_EQ(a.forceDoRequest, b.forceDoRequest);
}

// A fresh engine (manual clock, own data folder) with the object types registered and one cache.
class CacheTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        // The engine comes up first, and the types are registered before the cache exists, so
        // their names are known from its first use.
        EngineTest::SetUp();
        VTServer::FrameworkObjectTypes::Register();
        VTServer::ServerObjectFactory::RegisterType<SpecialBank>(SpecialBank::OBJECT_TYPE);
        cache = std::make_unique<VTServer::ServerCache>(&host);
    }

    void TearDown() override
    {
        // The cache goes while the engine is still up.
        cache.reset();
        EngineTest::TearDown();
    }

    // A new cache on the same data folder, as after a restart of the app.
    void RestartCache()
    {
        // The old cache must be gone before the engine restarts. The host is not renewed: its
        // lists still hold what was recorded before the restart.
        cache.reset();
        RestartEngine();
        cache = std::make_unique<VTServer::ServerCache>(&host);
    }

    // Without a request, a default queue item with no key set by the test is used. A null handler
    // is reported but still returned.
    std::shared_ptr<VTServer::ResponseObjectHandler> Answer(std::string_view resourcesJson,
                                                            const VTServer::QueueItem& request = {})
    {
        VTServer::ObjectHandlerResult result = cache->BuildObjectHandler(Json(resourcesJson), request);
        EXPECT_TRUE(result.handler) << resourcesJson;
        return result.handler;
    }

    // Declared before the cache, and so destroyed after it, because the cache is given a pointer
    // to it.
    RecordingHost host;
    std::unique_ptr<VTServer::ServerCache> cache;
};

} // namespace cachetest
