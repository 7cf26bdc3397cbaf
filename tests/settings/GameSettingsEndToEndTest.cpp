#include "core/facade/Zirodadu.h"
#include "engine/core/Application.h"
#include "server/ServerAccess.h"
#include "server/ServerTestFixture.h"
#include "server/cache/ServerCache.h"
#include "server/cache/ServerHost.h"
#include "server/response/ResponseObjectHandler.h"
#include "settings/GameSettingsAccess.h"
#include "settings/manager/GameSettingsEvents.h"
#include "settings/manager/GameSettingsManager.h"
#include "settings/sections/GameSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using backendtest::Heard;
using VTCore::Variant;
using VTCore::Zirodadu;
using VTGameSettings::GameSettings;
using VTGameSettings::GameSettingsEvents;
using VTGameSettings::GameSettingsManager;

namespace
{

constexpr std::int64_t DELAY = GameSettingsManager::GAME_SETTINGS_REQUEST_DELAY;

// The first boot phase as far as the settings go: the backend client with its cache at the
// stand-in backend, the settings manager with its own request object, both in the facade.
class SettingsEndToEndTest : public backendtest::ServerTest
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        server = std::make_unique<VTServer::Server>();
        m_host = std::make_unique<VTServer::ServerHost>(*server);
        m_cache = std::make_unique<VTServer::ServerCache>(m_host.get());
        server->SetServerCache(m_cache.get());
        server->Initialise(nullptr);
        Zirodadu::InitialiseServerZirodadu(server.get(), nullptr, nullptr);
        m_manager.Initialise(nullptr);
        Zirodadu::InitialiseGameSettingsZirodadu(&m_manager);
        GameSettingsEvents::GameSettingsUpdated.Add(
            [this] { m_updates.push_back(m_manager.GetGameSettings()->abGroup.value_or("")); });
    }
    void TearDown() override
    {
        server.reset();
        m_cache.reset();
        m_host.reset();
        ServerTest::TearDown();
    }

    // The settings document the stand-in answers with, of this game unless told otherwise.
    void Serve(const std::string& abGroup, const std::string& gameID = "tazzaroll", std::int64_t laterBy = 0)
    {
        backend.SetGameSettings(Variant(Variant::Table{
            {"updated_on", backend.ServerTimeMillis() + laterBy},
            {"object_id", "settings"},
            {"object_type", "game"},
            {"gameID", gameID},
            {"abGroup", abGroup},
            {"gameplaySettings", Variant::Table{{"conveyorBelt", Variant::Table{{"tapConveyorSpeed", 4}}}}},
        }));
    }

    // The player creation as the player handler sends it, with its id and key saved.
    void CreatePlayerThroughTheCache()
    {
        Heard heard;
        Queue(PlayerCreation(), heard);
        ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
        ASSERT_EQ(heard.events, std::vector<std::string>{"finished"});
        ASSERT_NE(heard.handlers[0], nullptr);
        server->GetAuthPlayer().SaveAuth(heard.handlers[0]->GetObjectId().value_or(""),
                                         heard.handlers[0]->GetCreationKey().value_or(""));
        ASSERT_FALSE(server->GetAuthPlayer().authPlayerId.empty());
    }

    std::shared_ptr<const GameSettings> Read() { return Zirodadu::GameSettings()->GetGameSettings(); }
    std::size_t SettingsCalls() const { return CallsTo("games-settings").size(); }

    std::unique_ptr<VTServer::ServerHost> m_host;
    std::unique_ptr<VTServer::ServerCache> m_cache;
    GameSettingsManager m_manager;
    std::vector<std::string> m_updates;
};

TEST_F(SettingsEndToEndTest, AFetchThroughTheBackendAnnouncesTheNewDocument)
{
    Serve("stand-in");
    CreatePlayerThroughTheCache();
    EXPECT_EQ(Read()->abGroup, "default");
    ASSERT_TRUE(StepUntil([&] { return !m_updates.empty(); }));

    EXPECT_EQ(m_updates, std::vector<std::string>{"stand-in"});
    EXPECT_TRUE(Zirodadu::GameSettings()->HasRemoteSettings());
    EXPECT_EQ(Read()->gameplaySettings->conveyorBelt->tapConveyorSpeed, 4);
    ASSERT_EQ(SettingsCalls(), 1u);
    EXPECT_EQ(CallsTo("games-settings")[0].args(),
              Variant(Variant::Table{{"limit", 1000}, {"sort_by", "new"}}));
    // The success wrote the backend cache out.
    EXPECT_TRUE(std::filesystem::exists(engine::Application::persistentDataPath() /
                                        (std::string(VTServer::ServerCache::CACHE_FILE_GZIP) + "1")));

    // While the document is held a fetch may take the cache's fresh answer: at once, no request.
    m_manager.RequestGameSettings();
    EXPECT_EQ(m_updates, (std::vector<std::string>{"stand-in", "stand-in"}));
    Tick();
    EXPECT_EQ(SettingsCalls(), 1u);
}

// A fresh install reads its settings before the player exists: the backend client drops that
// fetch without an answer. Once the player exists, the next read a delay later fetches again.
TEST_F(SettingsEndToEndTest, AFetchDroppedBeforeThePlayerExistsIsTriedAgainAfterTheDelay)
{
    Serve("stand-in");
    Read();
    Tick();
    EXPECT_EQ(SettingsCalls(), 0u);
    CreatePlayerThroughTheCache();
    Read();
    Tick();
    EXPECT_EQ(SettingsCalls(), 0u);

    m_clock.SetNow(m_clock.NowMilliseconds() + DELAY + 1);
    Read();
    ASSERT_TRUE(StepUntil([&] { return !m_updates.empty(); }));
    EXPECT_EQ(m_updates, std::vector<std::string>{"stand-in"});
    EXPECT_EQ(SettingsCalls(), 1u);
}

TEST_F(SettingsEndToEndTest, AnotherGamesDocumentDoesNotReplaceTheCachedSettings)
{
    Serve("ours");
    CreatePlayerThroughTheCache();
    Read();
    ASSERT_TRUE(StepUntil([&] { return m_updates.size() == 1; }));

    // Newer by its time stamp, but another game's: the cache keeps ours, and so does the manager.
    Serve("theirs", "another-game", DELAY);
    m_manager.InvalidateSettings();
    Read();
    ASSERT_TRUE(StepUntil([&] { return m_updates.size() == 2; }));
    EXPECT_EQ(SettingsCalls(), 2u);
    EXPECT_EQ(m_updates, (std::vector<std::string>{"ours", "ours"}));
    EXPECT_EQ(Read()->abGroup, "ours");
    const auto cached = m_cache->GetObject("settings");
    ASSERT_TRUE(cached);
    EXPECT_EQ(std::dynamic_pointer_cast<GameSettings>(cached->objectData)->abGroup, "ours");
}

} // namespace
