// The shipped game's analytics against a backend on loopback, from a fresh profile, played by the
// scripted player: offline, before network time is known, its events wait in the local store;
// online with network time, they go out through the backend queue in batches of the count the
// settings name, to the endpoint they name, the waiting ones with them.
#include "analytics/providers/AnalyticProviderLocalStorage.h"
#include "app/BootScene.h"
#include "core/boot/Bootstrap.h"
#include "core/json/JsonSerializer.h"
#include "core/time/TimeUtils.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"
#include "platform/ads/MediationSdk.h"
#include "server/BackendAddresses.h"
#include "support/JsonObjects.h"
#include "support/LocalUdpResponder.h"
#include "support/LogCapture.h"
#include "support/PackagedSettings.h"
#include "support/SaleAudit.h"
#include "support/ScriptedGameTest.h"
#include "support/ScriptedPlayer.h"
#include "support/StandInBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{

using testsupport::StandInBackend;
using VTCore::Variant;
using VTCore::VariantTable;
using namespace std::chrono_literals;

constexpr float DT = 1.f / 30.f;
constexpr const char* EVENTS_PATH = "events";
constexpr int COUNT_TO_SEND = 5;
// The network clock runs this far ahead of the device's.
constexpr std::int64_t NETWORK_AHEAD_MS = 3'600'000;
// Seconds from 1900 to 1970, the network time's epoch to the device's.
constexpr std::int64_t NTP_EPOCH_OFFSET_S = 2'208'988'800;

using testsupport::JsonObjects;

// An event as its sender made it: its name and creation time on the device.
std::pair<std::string, std::int64_t> Made(const VariantTable& event)
{
    const Variant* name = event.Find("event_info_type");
    const Variant* created = event.Find("event_info_created");
    return {name ? std::string(name->AsString()) : std::string(), created ? created->AsLong() : 0};
}

class AnalyticsInPlayTest : public testsupport::ScriptedGameTest
{
protected:
    void SetUp() override
    {
        ScriptedGameTest::SetUp();
        backend.Script("POST", EVENTS_PATH, StandInBackend::Answer::Raw(200, "{}"), StandInBackend::ALWAYS);
        // The backend's settings name its events endpoint and the batch size.
        Variant settings = testsupport::ShippedSettings();
        settings["streamUploadSettings"]["apiEndPoint"] = Variant(backend.Uri(EVENTS_PATH));
        settings["streamUploadSettings"]["countToSend"] = Variant(std::int64_t{COUNT_TO_SEND});
        // Newer than the packaged document: stamped with the backend's time.
        settings.Erase("updated_on");
        backend.SetGameSettings(settings);
    }
    void TearDown() override
    {
        engine::WebRequest::SetCaBundle("");
        ScriptedGameTest::TearDown();
    }

    // Boots the game at the loopback backend, with or without a connection; network time answers
    // only when asked to.
    void Start(bool online, bool networkTime)
    {
        engine::Application::SetInternetReachability(
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable);
        engine::WebRequest::SetCaBundle(backend.caPath());
        ASSERT_TRUE(VTServer::BackendAddresses::Override(backend.baseUri(), backend.baseUri()));
        if (networkTime)
        {
            const std::int64_t seconds =
                (VTCore::TimeUtils::GetEpochTimeMills() + NETWORK_AHEAD_MS) / 1000 + NTP_EPOCH_OFFSET_S;
            std::vector<std::uint8_t> reply(48, 0);
            reply[0] = 0x24; // version 4, server
            reply[1] = 2;    // stratum
            for (int i = 0; i < 4; ++i)
                reply[40 + i] =
                    static_cast<std::uint8_t>(static_cast<std::uint32_t>(seconds) >> (24 - 8 * i));
            ntp.SetFallback(test::LocalUdpResponder::Reply{reply});
        }
        VTCore::Bootstrap::SetNetworkTimeServer("127.0.0.1", networkTime ? ntp.port() : 9);
        platform::ads::MediationSdk::SetRunDefaults(false,
                                                    platform::ads::MediationSdk::ShowOutcome::Finished);
        tazzaroll::app::RegisterGame();
        engine::SceneManager::Get().LoadScene(tazzaroll::app::kFirstScene);
        // Real loopback I/O: each frame leaves the backend a moment to answer.
        Engine().System<testsupport::FrameWatch>().onFrameEnd = [this]
        {
            m_clock.Advance(DT);
            std::this_thread::sleep_for(1ms);
        };
        for (double t = 0; t < 40.0 && !CafeRunning(); t += DT)
            Engine().Tick(DT);
        ASSERT_TRUE(CafeRunning());
    }
    void Quit()
    {
        QuitAsAPhoneDoes(DT);
        RestartEngine();
    }
    std::vector<VariantTable> Parked()
    {
        VTAnalytics::Analytics::AnalyticProviderLocalStorage store;
        store.Initialise();
        return store.GetAllEvents(false);
    }
    std::vector<std::string> Posts() const
    {
        std::vector<std::string> bodies;
        for (const auto& request : backend.rawRequests())
            if (request.method == "POST" && request.path == std::string("/") + EVENTS_PATH)
                bodies.push_back(request.body);
        return bodies;
    }

    StandInBackend backend;
    test::LocalUdpResponder ntp;
};

TEST_F(AnalyticsInPlayTest, OfflineEventsWaitInTheLocalStoreAndOnlineTheyArePostedInBatches)
{
    testsupport::LogCapture log;
    // Offline: nothing reaches the backend; every event waits in the local store.
    Start(false, false);
    if (HasFatalFailure()) return;
    testsupport::ScriptedPlayer().Play(Engine(), 60.0, DT);
    const std::vector<VariantTable> parked = Parked();
    EXPECT_FALSE(parked.empty()) << "no event was kept";
    EXPECT_TRUE(backend.rawRequests().empty()) << "the backend was reached offline";
    Quit();

    // Online, with network time: the backend's settings arrive and the events are posted.
    Start(true, true);
    if (HasFatalFailure()) return;
    testsupport::ScriptedPlayer().Play(Engine(), 120.0, DT);
    Engine().SetApplicationFocus(false);
    const std::size_t beforeFlush = Posts().size();
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (Posts().size() == beforeFlush && std::chrono::steady_clock::now() < deadline)
        Engine().Tick(DT);

    const std::vector<std::string> posts = Posts();
    ASSERT_GE(posts.size(), 2u) << "no batch but the flush";
    const auto players = backend.players();
    ASSERT_EQ(players.size(), 1u);
    std::map<std::pair<std::string, std::int64_t>, int> sent;
    for (std::size_t i = 0; i < posts.size(); ++i)
    {
        SCOPED_TRACE("post " + std::to_string(i + 1) + " of " + std::to_string(posts.size()));
        const std::vector<VariantTable> events = JsonObjects(posts[i]);
        // A batch goes when the settings' count is reached; only the flush at focus loss is smaller.
        if (i + 1 < posts.size())
        {
            EXPECT_GE(events.size(), static_cast<std::size_t>(COUNT_TO_SEND));
        }
        for (const VariantTable& event : events)
        {
            ++sent[Made(event)];
            const Variant* player = event.Find("game_player_id");
            EXPECT_TRUE(player && player->AsString() == players[0].id) << Made(event).first;
            const Variant* ntpCreated = event.Find("event_info_created_ntp");
            ASSERT_TRUE(ntpCreated && !ntpCreated->IsNull()) << Made(event).first << " without network time";
            // Made on the device's clock, dated on the network's.
            EXPECT_NEAR(static_cast<double>(ntpCreated->AsLong() - Made(event).second),
                        static_cast<double>(NETWORK_AHEAD_MS), 5000.0)
                << Made(event).first;
        }
    }
    // The events kept offline went out, each once.
    for (const VariantTable& event : parked)
    {
        EXPECT_EQ(sent[Made(event)], 1) << Made(event).first << " made at " << Made(event).second;
    }
    EXPECT_TRUE(Parked().empty()) << "events still wait";
    ExpectNoErrors(log);
}

} // namespace
