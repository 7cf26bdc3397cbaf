#include "BootFixture.h"

#include "ads/AdEvents.h"
#include "ads/popups/NoAdsButton.h"
#include "core/json/JsonSerializer.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "market/MarketAccess.h"
#include "market/MarketEvents.h"
#include "server/BackendAddresses.h"
#include "server/documents/InventoryItem.h"
#include "server/documents/Product.h"
#include "support/StandInBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;
using VTCore::Variant;
using VTCore::Zirodadu;
using Answer = testsupport::StandInBackend::Answer;
using Result = VTMarket::Market::ProductManager::PurchaseResult;

const std::string MARKET_SETTINGS = R"({"object_id":"settings","object_type":"game","gameID":"tazzaroll",
    "gameCoreSettings":{"showNoAds":true},"marketSettings":{"noAdsClientID":"tazzaroll_cafe_owner_pack01"}})";

// A pack of the packaged catalogue that the stand-in store lists (the settings offer it as the
// no-ads product), and a box of hats paid with 20 coins.
const std::string NO_ADS = "tazzaroll_cafe_owner_pack01";
const std::string PRODUCTS = R"({
    "tazzaroll_cafe_owner_pack01":{"object_id":"tazzaroll_cafe_owner_pack01","object_type":"product",
              "code":"tazzaroll_cafe_owner_pack01","client_id":"tazzaroll_cafe_owner_pack01",
              "requires_store_receipt":true,"consumable":false,"active":true,"show_in_shop":true,
              "costs":[],"side_effects":[]},
    "hat_box":{"object_id":"hat_box","object_type":"product","code":"hat_box","client_id":"hat_box",
               "name":"Hat box","requires_store_receipt":false,"consumable":true,"active":true,
               "show_in_shop":true,"costs":[{"value":20,"related_code":"coin"}],
               "side_effects":[{"quantity":1,"related_object_type":"inventory_item","related_code":"hat"}]}})";
const std::string ITEMS = R"({"hat":{"object_id":"hat","object_type":"inventory_item","code":"hat",
    "client_id":"hat","name":"Hat","consumable":false}})";
const std::string INVENTORY = R"({"inventory":{"object_id":"inventory","object_type":"base_inventory",
    "balances":{"hat":3}}})";

// Documents as the backend answers them: stamped, listed under "hits" in order.
Variant Hits(const std::string& json, std::int64_t now)
{
    Variant::Table hits;
    Variant::List order;
    const Variant documents = VTCore::JsonSerializer::JsonDecode(json);
    for (const auto& [id, document] : documents.AsTable())
    {
        Variant stamped = document;
        stamped["created_on"] = Variant(now);
        stamped["updated_on"] = Variant(now);
        hits.Set(id, stamped);
        order.push_back(Variant(id));
    }
    return Variant(Variant::Table{
        {"hits", Variant(hits)}, {"order", Variant(order)}, {"helper_objects", Variant::MakeTable()}});
}

// The game's boot against the stand-in backend over HTTPS on loopback, serving the catalogue, the
// item catalogue and the player's inventory; the store stand-in lists the game's packaged listing.
class MarketBootTest : public boottest::BootTest
{
protected:
    void SetUp() override
    {
        BootTest::SetUp();
        backend.SetGameSettings(VTCore::JsonSerializer::JsonDecode(MARKET_SETTINGS));
        for (const auto& [endpoint, json] :
             {std::pair{"products", PRODUCTS}, std::pair{"inventory-items", ITEMS},
              std::pair{"inventory", INVENTORY}})
            backend.SetRoute("GET", endpoint,
                             [this, json = json](const testsupport::StandInBackend::Call&)
                             { return Answer::Envelope(200, Hits(json, backend.ServerTimeMillis())); });
        // The log's uploads are acknowledged up to the newest entry they carry.
        backend.SetRoute(
            "POST", "partial-online-data",
            [this](const testsupport::StandInBackend::Call& call)
            {
                const int newest = call.args()["queue"].AsList().back()["mutation_index"].AsInt();
                const std::int64_t now = backend.ServerTimeMillis();
                const std::string id = "history-" + std::to_string(newest);
                return Answer::Envelope(
                    200, Variant(Variant::Table{{"object_id", id},
                                                {id, Variant::Table{{"object_id", id},
                                                                    {"object_type", "mutation_history_data"},
                                                                    {"created_on", now},
                                                                    {"updated_on", now},
                                                                    {"current_mutation_index", newest}}}}));
            });
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::WebRequest::SetCaBundle(backend.caPath());
        ASSERT_TRUE(VTServer::BackendAddresses::Override(backend.baseUri(), backend.baseUri()));
    }
    void TearDown() override
    {
        engine::WebRequest::SetCaBundle("");
        BootTest::TearDown();
    }
    // Real loopback I/O: frames are stepped until the condition holds; only a hang meets the bound.
    bool StepUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(100us);
        }
        return true;
    }
    std::optional<std::string> Price(const std::string& code)
    {
        auto* market = Zirodadu::Market();
        const auto product = market ? market->GetProductWithCode(code) : nullptr;
        if (!product) return std::nullopt;
        return product->localizedPrice.value_or("");
    }
    // The bank entries of every log upload the backend received: "<currency> <amount>".
    std::vector<std::string> UploadedBankEntries() const
    {
        std::vector<std::string> entries;
        for (const auto& call : backend.calls())
            if (call.endpoint == "partial-online-data")
                for (const Variant& entry : call.args()["queue"].AsList())
                    if (entry["object_type"].AsString() == "bank")
                        entries.push_back(std::string(entry["parameters"]["currency_code"].AsString()) + " " +
                                          std::to_string(entry["parameters"]["amount"].AsInt()));
        return entries;
    }

    testsupport::StandInBackend backend;
    // Members: the quit sequence after the test may still raise the events counted here.
    int bannerChanges = 0;
    int before = 0;
    std::vector<int> causedByFetch;
};

TEST_F(MarketBootTest, TheMarketStartsMergesStorePricesAndSellsForCoins)
{
    // Around the ads manager's own handler (subscribed at its start, before the market's): the
    // banner status changes that each catalogue arrival causes there.
    VTAds::AdEvents::OnBannersStatusChangedEvent.Add([&] { ++bannerChanges; });
    VTMarket::Events::MarketEvents::ProductsFetched.Add([&] { before = bannerChanges; });
    Boot();

    engine::GameObject* object = engine::GameObject::Create("NoAdsButton");
    engine::DontDestroyOnLoad(object);
    auto* price = engine::GameObject::Create("Price", object->transform())->AddComponent<engine::Text>();
    price->SetText("...");
    auto* noAds = object->AddComponent<VTAds::NoAdsButton>();
    noAds->m_productCost = price;

    ASSERT_TRUE(StepUntil([&] { return Boots()->adsManager() && Zirodadu::Market(); }));
    VTMarket::Events::MarketEvents::ProductsFetched.Add([&]
                                                        { causedByFetch.push_back(bannerChanges - before); });

    // The packaged catalogue answers first; the served one replaces it.
    ASSERT_TRUE(StepUntil([&] { return Price("hat_box") && Price(NO_ADS) == "$1.99"; }));
    ASSERT_FALSE(causedByFetch.empty());
    for (int changes : causedByFetch)
        EXPECT_GE(changes, 1) << "the ads manager re-applies its switch at every catalogue arrival";
    EXPECT_EQ(Price("hat_box"), "") << "a coin product has no store price";
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(price->text(), "$1.99");

    auto* market = Zirodadu::Market();
    ASSERT_TRUE(StepUntil(
        [&]
        {
            const auto hat = market->GetInventoryItemWithCode("hat");
            return hat && market->GetPlayerInventoryQuantityOfInventoryItem(hat.get()) == 3;
        }));

    // Not affordable before the coins come.
    std::vector<Result> results;
    const auto box = market->GetProductWithCode("hat_box");
    ASSERT_NE(box, nullptr);
    market->BuyProduct(box, [&](const auto&, Result result) { results.push_back(result); });
    market->DoCurrencyTransaction("coin", 50, "reward");
    EXPECT_EQ(market->GetBalanceForCurrency("coin"), 50);
    market->BuyProduct(box, [&](const auto&, Result result) { results.push_back(result); });
    EXPECT_EQ(results, (std::vector<Result>{Result::CANNOT_AFFORD, Result::SUCCESS}));
    EXPECT_EQ(market->GetBalanceForCurrency("coin"), 30);
    EXPECT_EQ(
        market->GetPlayerInventoryQuantityOfInventoryItem(market->GetInventoryItemWithCode("hat").get()), 4);

    // The spending sends the log at once, the coins it gained before it included.
    ASSERT_TRUE(StepUntil(
        [&]
        {
            const auto entries = UploadedBankEntries();
            return std::find(entries.begin(), entries.end(), "coin -20") != entries.end();
        }));
    // A batch sent again under load may arrive after the spending: the order of first arrivals counts.
    const auto entries = UploadedBankEntries();
    const auto gain = std::find(entries.begin(), entries.end(), "coin 50");
    EXPECT_NE(gain, entries.end());
    EXPECT_LT(gain, std::find(entries.begin(), entries.end(), "coin -20"));
}

} // namespace
