#include "server/ServerTestFixture.h"

#include "core/facade/Zirodadu.h"
#include "server/ServerAccess.h"
#include "server/requests/GDPRRequests.h"
#include "server/requests/LootboxRequest.h"
#include "server/requests/PartialOnlineData.h"
#include "server/requests/PlayersRequest.h"
#include "server/services/GDPRServer.h"
#include "server/services/ProductServer.h"
#include "services/levels/GameRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace backendtest
{
namespace
{

using VTCore::Zirodadu;

// The builders queue through the facade on a client whose player exists; the queued item shows
// the request's shape. Nothing is sent: the test never steps a tick.
class RequestBuildersTest : public ServerTest
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        StartServer();
        server->GetAuthPlayer().authPlayerId = "player-1";
        Zirodadu::InitialiseServerZirodadu(server.get(), nullptr, nullptr);
    }

    const Server::Request& Queued(const std::string& key)
    {
        QueueItem* item = Item(key);
        if (!item) throw std::runtime_error("nothing queued under " + key);
        return item->request;
    }
};

TEST_F(RequestBuildersTest, EachBuilderFillsItsRequest)
{
    struct Case
    {
        const char* name;
        std::function<std::string()> build;
        std::string method;
        std::string address;
        Variant args;
    };
    const Variant base = Variant(Variant::Table{{"limit", 1000}, {"sort_by", "new"}});
    auto with = [&](Variant::Table extra)
    {
        Variant args = base;
        for (const auto& [key, value] : extra)
            args[key] = value;
        return args;
    };
    const std::vector<Case> cases = {
        {"levels",
         []
         {
             VTServer::BaseOptions options;
             return GameRequests::LevelRequest::GetLevels(
                 options,
                 std::make_shared<const VTServer::CacheSearchCriteria>(
                     VTServer::CacheSearchCriteria::Of<GameRequests::Level>()),
                 {std::make_shared<const VTServer::CacheSearchCriteria>(
                     VTServer::CacheSearchCriteria::Of<GameRequests::LevelOrder>())},
                 nullptr, nullptr, nullptr);
         },
         "GET", "tazzaroll/levels", base},
        {"advertising id update",
         []
         {
             VTServer::PlayersRequest::UpdateOptions options;
             options.m_advertisingID = "HASH";
             options.m_name = "";
             return VTServer::PlayersRequest::UpdateUser("player-1", options, nullptr, nullptr, nullptr);
         },
         "PUT", "users/player-1", with({{"advertising_id", "HASH"}})},
        {"consumption",
         []
         {
             return VTServer::LootboxRequest::Consume(VTServer::LootboxConsumeOptions({"cup", "lid"}, false),
                                                      nullptr, nullptr, nullptr);
         },
         "POST", "inventory/consume",
         with({{"player_id", "player-1"},
               {"is_reward_type", false},
               {"operations", Variant::List{Variant::Table{{"item_code", "cup"}, {"consume", 1}},
                                            Variant::Table{{"item_code", "lid"}, {"consume", 1}}}}})},
        {"mutation log",
         []
         {
             using Mutation = VTServer::PartialOnlineData::Mutation;
             VTServer::PartialOnlineData::PartialOnlineDataOptions options(
                 {Mutation{3, Mutation::Kind::Inventory, "add", 2, "why", "cup"},
                  Mutation{4, Mutation::Kind::Bank, "spend", 5, "what", "coins"}},
                 std::vector<std::string>{"bank", "base_inventory"});
             return VTServer::PartialOnlineData::SendPartialOnlineData(options, nullptr, nullptr);
         },
         "POST", "partial-online-data",
         with({{"queue",
                Variant::List{Variant::Table{{"mutation_index", 3},
                                             {"object_type", "base_inventory"},
                                             {"parameters", Variant::Table{{"type", "add"},
                                                                           {"amount", 2},
                                                                           {"description", "why"},
                                                                           {"item_code", "cup"}}}},
                              Variant::Table{{"mutation_index", 4},
                                             {"object_type", "bank"},
                                             {"parameters", Variant::Table{{"type", "spend"},
                                                                           {"amount", 5},
                                                                           {"description", "what"},
                                                                           {"currency_code", "coins"}}}}}},
               {"returned_object_types", Variant::List{"bank", "base_inventory"}}})},
    };
    for (const Case& c : cases)
    {
        const std::string key = c.build();
        const Server::Request& request = Queued(key);
        EXPECT_EQ(request.method, c.method) << c.name;
        EXPECT_EQ(server->CreateAuthURLPrefix(request.endpoint, request.uriObject, request.action),
                  server->baseURI() + c.address)
            << c.name;
        EXPECT_EQ(Variant(request.requestData.args), c.args) << c.name;
    }
    const Server::Request& levels = Queued(cases[0].build());
    EXPECT_TRUE(levels.cacheToDisk);
    ASSERT_TRUE(levels.hitCacheSearch);
    EXPECT_EQ(levels.hitCacheSearch->type, typeid(GameRequests::Level));
    ASSERT_EQ(levels.helperCacheSearch.size(), 1u);
    EXPECT_EQ(levels.helperCacheSearch[0]->type, typeid(GameRequests::LevelOrder));
}

TEST_F(RequestBuildersTest, TheConsentUpdateIgnoresTheOptionsGroupAndIsKeptForTheNextStart)
{
    VTServer::GDPRConsentRecord::Element element;
    element.consentID = "v2";
    element.status = "consented";
    element.deviceTime = 1234;
    VTServer::Requests::GDPR::GDPROptions options(std::vector{element});
    options.requestGroupId = "mine";
    options.cacheTimeOut = 5000;
    VTServer::Requests::GDPR::Update(options, nullptr, nullptr, nullptr);
    // The consent service's sender makes the same request.
    VTServer::GDPRServer sender;
    sender.UpdateGDPRAgreed("v3", false, 99);
    std::vector<Variant> consents;
    for (const auto& [key, item] : server->GetRequestQueue())
    {
        EXPECT_EQ(item->request.method, "PUT");
        EXPECT_EQ(item->uri, server->baseURI() + "gdpr/consent");
        EXPECT_TRUE(item->request.retryRequestFromDisk);
        EXPECT_TRUE(item->request.ignoreFrozenRequestsFlag);
        EXPECT_EQ(item->callbacks.at(0).group, "");
        EXPECT_EQ(item->cacheTimeout, 0);
        consents.push_back(Variant(item->request.requestData.args)["consent_list"]);
    }
    std::sort(consents.begin(), consents.end(),
              [](const Variant& a, const Variant& b)
              { return a[0]["consent_id"].AsString() < b[0]["consent_id"].AsString(); });
    EXPECT_EQ(consents,
              (std::vector<Variant>{
                  Variant(Variant::List{Variant::Table{
                      {"consent_id", "v2"}, {"status", "consented"}, {"device_time", std::int64_t{1234}}}}),
                  Variant(Variant::List{Variant::Table{
                      {"consent_id", "v3"}, {"status", "refused"}, {"device_time", std::int64_t{99}}}}),
              }));
}

TEST_F(RequestBuildersTest, ThePlayerCreationCarriesItsUnauthenticatedEntriesAndRunsTheHookFirst)
{
    std::vector<std::string> order;
    VTServer::PlayersRequest::SetNewUserCreatedServerCallback([&](ResponseObjectHandler*)
                                                              { order.push_back("hook"); });
    for (const bool withGroups : {false, true})
    {
        server->GetRequestQueue().clear();
        const std::optional<Variant::Table> groups =
            withGroups ? std::optional(Variant::Table{{"t", "A"}}) : std::nullopt;
        const std::string key = VTServer::PlayersRequest::CreateUser(
            *server, "de_DE", nullptr, [&](ResponseObjectHandler*) { order.push_back("caller"); }, nullptr,
            groups);
        const Server::Request& request = Queued(key);
        EXPECT_TRUE(request.forceDoRequest);
        ASSERT_TRUE(request.unAuthPayload);
        ASSERT_TRUE(request.unAuthPayload->Find("locale"));
        EXPECT_EQ(*request.unAuthPayload->Find("locale"), Variant("de_DE"));
        EXPECT_EQ(request.unAuthPayload->Contains("client_ab_groups"), withGroups);
        EXPECT_TRUE(request.unAuthPayload->Contains("vendor_id"));
        server->QueueItemFinished(*Item(key), nullptr);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"hook", "caller", "hook", "caller"}));
}

TEST_F(RequestBuildersTest, ServiceObjectsCountTheirGroupIdsTogether)
{
    struct Products : VTServer::ProductServer::IDelegate
    {
        void GetProductsCacheSuccess(ResponseObjectHandler*) override {}
        void GetProductsSuccess(ResponseObjectHandler*) override {}
        void GetProductsFail() override {}
    } products;
    VTServer::GDPRServer first;
    VTServer::ProductServer second(&products);
    const std::string a = first.GetRequestGroup();
    const std::string b = second.GetRequestGroup();
    ASSERT_TRUE(a.starts_with("VTServer.GDPRServer"));
    ASSERT_TRUE(b.starts_with("VTServer.ProductServer"));
    EXPECT_EQ(std::stoi(b.substr(std::string("VTServer.ProductServer").size())),
              std::stoi(a.substr(std::string("VTServer.GDPRServer").size())) + 1);
}

} // namespace
} // namespace backendtest
