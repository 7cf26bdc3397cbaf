#pragma once

#include "analytics/AnalyticsAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/variant/Variant.h"
#include "engine/core/Application.h"
#include "engine/storage/PreferenceStore.h"
#include "market/InventoryItemManager.h"
#include "market/LootboxManager.h"
#include "market/MarketManager.h"
#include "market/MutationHistoryManager.h"
#include "market/ProductManager.h"
#include "server/ServerAccess.h"
#include "server/ServerTestFixture.h"
#include "server/cache/CacheSearchCriteria.h"
#include "server/cache/ServerCache.h"
#include "server/cache/ServerHost.h"
#include "server/documents/Product.h"
#include "server/response/ResponseObjectHandler.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace markettest
{

using VTCore::Variant;
using VTCore::Zirodadu;
using VTMarket::Market::MutationHistoryManager;
using ObjectType = VTMarket::Market::MutationHistoryManager::ObjectType;

// The backend client (with its object cache, at the stand-in backend) and a recording analytics
// manager behind the facade, as the boot leaves them before the market starts.
class MarketTest : public backendtest::ServerTest
{
protected:
    static constexpr const char* PARTIAL_ONLINE_DATA = "partial-online-data";

    void SetUp() override
    {
        ServerTest::SetUp();
        StartServices();
    }
    void TearDown() override
    {
        // Services go before the base fixture is torn down. Reachability is a static setting that
        // outlives the fixture, so it is put back here for tests that went offline and may have
        // stopped early at a failed ASSERT.
        StopServices();
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ServerTest::TearDown();
    }

    void StartServices()
    {
        // The order is fixed by what each step takes: the host needs the server, the cache needs
        // the host, and the server is given its cache before it is initialised. The facade follows
        // once the server is ready to be handed out.
        server = std::make_unique<VTServer::Server>();
        m_host = std::make_unique<VTServer::ServerHost>(*server);
        m_cache = std::make_unique<VTServer::ServerCache>(m_host.get());
        server->SetServerCache(m_cache.get());
        server->Initialise(nullptr);
        Zirodadu::InitialiseServerZirodadu(server.get(), nullptr, nullptr);
        // The store's tests bring catalogues of their own, without the game's packaged packs.
        for (const auto& product :
             m_cache->SearchCache(VTServer::CacheSearchCriteria::Of<VTServer::Product>()))
            m_cache->RemoveObject(product->objectID.value_or(""));
        analytics = std::make_unique<testsupport::RecordingAnalytics>();
    }
    void StopServices()
    {
        // The market goes first, while the services under it still exist. The facade is reset
        // before the server it points to is freed, the server goes before the cache whose raw
        // pointer it was given, and the cache before its host.
        market.reset();
        Zirodadu::Reset();
        analytics.reset();
        server.reset();
        m_cache.reset();
        m_host.reset();
    }

    // The market's managers, wired and started as the market's start wires them.
    VTMarket::Market::MarketManager& StartMarket()
    {
        // Needs StartServices first. The reference returned is good until StopServices or the next
        // StartMarket, which replaces the market.
        market = std::make_unique<VTMarket::Market::MarketManager>();
        market->Initialise(nullptr);
        return *market;
    }
    // This and the two accessors below dereference the market unchecked, so they may only be used
    // after StartMarket.
    MutationHistoryManager& Log() { return *market->GetMutationHistoryManager(); }
    VTMarket::Market::InventoryItemManager& Inventory() { return *market->GetInventoryItemManager(); }
    VTMarket::Market::ProductManager& Products() { return *market->GetProductManager(); }

    // The queued uploads of the log, oldest first: the mutation indexes each carries.
    std::vector<std::vector<int>> QueuedSends()
    {
        // Looks at uploads that are still queued, without sending anything. A test that wants to
        // see them must read them before it steps frames.
        std::vector<std::shared_ptr<VTServer::QueueItem>> items;
        for (auto& [key, item] : server->GetRequestQueue())
            if (item->request.endpoint == PARTIAL_ONLINE_DATA) items.push_back(item);
        std::vector<std::vector<int>> sends;
        for (const auto& item : items)
        {
            std::vector<int> indexes;
            const Variant args(item->request.requestData.args);
            for (const Variant& entry : args["queue"].AsList())
                indexes.push_back(entry["mutation_index"].AsInt());
            sends.push_back(indexes);
        }
        // Puts the uploads in order of their first index, whatever the queue's own order: {2}
        // comes before {3, 4}. Indexes grow with time, so this is oldest first.
        std::sort(sends.begin(), sends.end());
        return sends;
    }
    void ForgetQueuedSends()
    {
        auto& queue = server->GetRequestQueue();
        // erase returns the iterator after the removed element; advancing the erased one would be
        // undefined.
        for (auto it = queue.begin(); it != queue.end();)
            it = it->second->request.endpoint == PARTIAL_ONLINE_DATA ? queue.erase(it) : std::next(it);
    }

    // An answer handed over as the backend client does: documents in its object cache first.
    VTServer::ResponseObjectHandler*
    Answer(const std::vector<std::shared_ptr<VTServer::ServerObjectDocument>>& hits,
           const std::vector<std::shared_ptr<VTServer::ServerObjectDocument>>& helpers = {})
    {
        for (const auto& document : hits)
            m_answerCache.SetObject(document->objectID.value_or(""), document);
        for (const auto& document : helpers)
            m_answerCache.SetObject(document->objectID.value_or(""), document);
        // The handler is kept in the fixture, so the raw pointer returned stays valid for the rest
        // of the test. Later answers may make the vector grow, but that moves only the owning
        // pointers, not the handlers.
        m_answers.push_back(std::make_unique<VTServer::ResponseObjectHandler>(hits, &helpers, m_answerCache));
        return m_answers.back().get();
    }

    // The player creation through the object cache, with its id and key saved.
    void CreatePlayerThroughTheCache()
    {
        backendtest::Heard heard;
        Queue(PlayerCreation(), heard);
        // A failed ASSERT leaves this helper only, not the test that called it; the test is marked
        // as failed and goes on without a saved player.
        ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
        ASSERT_EQ(heard.events, std::vector<std::string>{"finished"});
        server->GetAuthPlayer().SaveAuth(heard.handlers[0]->GetObjectId().value_or(""),
                                         heard.handlers[0]->GetCreationKey().value_or(""));
    }

    std::vector<std::string> EventNames() const { return analytics->Names(); }

    std::unique_ptr<VTServer::ServerHost> m_host;
    std::unique_ptr<VTServer::ServerCache> m_cache;
    // Declared before the answers, so it is destroyed after the handlers that were built on it.
    VTServer::ServerCache m_answerCache;
    std::vector<std::unique_ptr<VTServer::ResponseObjectHandler>> m_answers;
    std::unique_ptr<testsupport::RecordingAnalytics> analytics;
    std::unique_ptr<VTMarket::Market::MarketManager> market;
};

} // namespace markettest
