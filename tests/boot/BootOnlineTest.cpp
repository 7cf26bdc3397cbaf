/*
 * Boots the game twice on one profile against a local backend and compares what the backend
 * recorded with what the game holds. The first boot must create a player, sign its settings
 * request as that player and take the served document; the second must find the same player again.
 * The backend belongs to the fixture, not to the engine, so its players and calls add up over both
 * boots.
 */
#include "BootFixture.h"

#include "core/stats/UseStatsManager.h"
#include "engine/net/WebRequest.h"
#include "server/BackendAddresses.h"
#include "server/Server.h"
#include "settings/GameSettingsAccess.h"
#include "support/StandInBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using VTCore::Variant;
using VTCore::Zirodadu;

// The game's boot against the stand-in backend over HTTPS on loopback.
class OnlineBootTest : public boottest::BootTest
{
protected:
    void SetUp() override
    {
        // Leaves the device offline, so Online has to follow it.
        BootTest::SetUp();
        backend.SetGameSettings(Variant(Variant::Table{{"object_id", "settings"},
                                                       {"object_type", "game"},
                                                       {"gameID", "tazzaroll"},
                                                       {"abGroup", "served"}}));
        Online();
    }
    void TearDown() override
    {
        engine::WebRequest::SetCaBundle("");
        BootTest::TearDown();
    }

    // Every new engine starts offline and at the build's addresses.
    void Online()
    {
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::WebRequest::SetCaBundle(backend.caPath());
        ASSERT_TRUE(VTServer::BackendAddresses::Override(backend.baseUri(), backend.baseUri()));
    }

    // Real loopback I/O: frames are stepped until the condition holds; only a hang meets the bound.
    bool StepUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Returns copies in the order of the calls, so the result stays valid while further calls come
    // in.
    std::vector<testsupport::StandInBackend::Call> CallsTo(const std::string& endpoint) const
    {
        std::vector<testsupport::StandInBackend::Call> found;
        for (const auto& call : backend.calls())
            if (call.endpoint == endpoint) found.push_back(call);
        return found;
    }

    // Needs a booted game, as it reads the player from the running server object.
    std::string PlayerId() { return Boots()->server()->GetAuthPlayer().authPlayerId; }

    testsupport::StandInBackend backend;
};

TEST_F(OnlineBootTest, AFirstBootCreatesThePlayerAndFetchesTheSettingsAndASecondBootReusesThem)
{
    Boot();
    // Waits for both, because the main scene appearing does not by itself prove that the settings
    // were requested.
    ASSERT_TRUE(StepUntil([&] { return MainSceneLoaded() && !CallsTo("games-settings").empty(); }));

    const auto players = backend.players();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(PlayerId(), players[0].id);
    const auto settings = CallsTo("games-settings");
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_TRUE(settings[0].isSigned);
    EXPECT_EQ(settings[0].playerId, players[0].id);
    EXPECT_EQ(Zirodadu::GameSettings()->GetGameSettings()->abGroup, "served");
    // The document arrived before the wait ran out, so the load reports it.
    EXPECT_EQ(gameLoaded, std::vector<std::string>{"true@1"});
    EXPECT_TRUE(Boots()->afterSplashDone());

    Engine().RequestQuit();
    RestartEngine();
    // Prepare sets the device offline again, so Online must come after it and before Boot.
    Prepare();
    Online();
    Boot();
    ASSERT_TRUE(StepUntil([&] { return MainSceneLoaded(); }));
    EXPECT_EQ(Boots()->useStatsManager()->GetNumberOfBoots(), 2);
    EXPECT_EQ(PlayerId(), players[0].id);
    EXPECT_EQ(backend.players().size(), 1u);
    // Still one over both boots: the second found its player in the profile and did not ask for a
    // new one.
    EXPECT_EQ(CallsTo("users").size(), 1u);
}

} // namespace
