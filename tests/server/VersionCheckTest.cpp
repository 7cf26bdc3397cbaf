/*
 * Starts a server repeatedly under chosen application versions and checks how a version change
 * affects the cache, the version keys in the preferences and the auth details. StartAt sets the
 * version, replaces the server and initialises it; the counting cache and the preference store
 * live on between starts and carry the state. The steps in the test therefore build on one another
 * and depend on their order.
 */
#include "ServerTestFixture.h"

#include "core/utils/Application.h"
#include "engine/storage/PreferenceStore.h"
#include "settings/model/ServerObjectFactory.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace backendtest
{
namespace
{

class GameInterface : public Server::IDelegate
{
public:
    bool OverwriteGameIdOnUpdate() override { return overwrite; }
    void RegisterServerObjects() override { ++registrations; }
    engine::GameObject* GetForceUpgradePopUp() override { return nullptr; }
    engine::GameObject* GetABTestPickerTemplate() override { return nullptr; }

    bool overwrite = false;
    int registrations = 0;
};

// Packaged resources of its own, for the cache diff list.
class VersionCheckTest : public ServerTest
{
protected:
    engine::EngineOptions Options() override
    {
        engine::EngineOptions options = ServerTest::Options();
        options.resourcesDirectory = m_resources.path();
        return options;
    }

    void TearDown() override
    {
        // The application version is process-wide, so without this reset later tests in the same
        // process would run under the last version set here.
        VTCore::Application::SetApplicationVersion(VTCore::Application::BUILD_VERSION);
        ServerTest::TearDown();
    }

    void WriteDiffVersions(const std::string& text)
    {
        std::filesystem::create_directories(m_resources.path() / "Configs" / "Diffs");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next StartAt reads it.
        std::ofstream(m_resources.path() / "Configs" / "Diffs" / "DiffVersions.txt") << text;
    }

    Server& StartAt(const std::string& version)
    {
        VTCore::Application::SetApplicationVersion(version);
        // Destroys the old server first; assigning directly would construct the new one while the
        // old still exists.
        server.reset();
        server = std::make_unique<Server>();
        server->SetServerCache(&cache);
        server->Initialise(&game);
        return *server;
    }

    GameInterface game;

private:
    testsupport::TempDir m_resources{"tazzaroll-resources"};
};

TEST_F(VersionCheckTest, TheCacheIsKeptWhileTheVersionStaysAndCleanedWhenItChanges)
{
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    StartAt("1.0.0.0");
    EXPECT_TRUE(server->IsNewInstallation());
    EXPECT_TRUE(server->IsNewVersion());
    EXPECT_EQ(store.GetString("installed_on_version_key"), "1.0.0.0");
    EXPECT_EQ(cache.cleanLoads, 1);
    EXPECT_EQ(game.registrations, 1);
    EXPECT_NE(VTServer::ServerObjectFactory::CreateInstance("gdpr_consent_record"), nullptr);

    StartAt("1.0.0.0");
    EXPECT_FALSE(server->IsNewVersion());
    EXPECT_FALSE(server->IsNewInstallation());
    EXPECT_EQ(cache.loads, 1);
    EXPECT_EQ(cache.cleanLoads, 1);
    const std::string installId = server->GetAuthPlayer().authInstallId;

    // An update in frozen mode patches the cache with the packaged diffs newer than the old version.
    // Any number of dotted parts is a version; fewer parts rank below the same version with more.
    WriteDiffVersions("0.9.0.0\n1.1.0.0\r\nnot a version\n1.2.0.0\n1.0.0.0\n1.1\n2\n1.0.0.0.1\n1.0\n1..2\n"
                      "1.0.0.0.\n-1.5\n\n");
    store.SetInt("freezeRequests", 1);
    game.overwrite = true;
    StartAt("1.2.0.0");
    EXPECT_TRUE(server->IsNewVersion());
    EXPECT_FALSE(server->IsNewInstallation());
    EXPECT_EQ(cache.cleanLoads, 2);
    EXPECT_EQ(cache.diffVersions, (std::vector<std::string>{"1.1.0.0", "1.2.0.0", "1.1", "2", "1.0.0.0.1"}));
    EXPECT_EQ(cache.keptTypes, (std::vector<std::string>{"base_inventory", "bank"}));
    EXPECT_EQ(store.GetString("installed_on_version_key"), "1.0.0.0");
    EXPECT_EQ(server->GetAuthPlayer().authGameEditionId, "tazzaroll");
    EXPECT_EQ(server->GetAuthPlayer().authGameEditionVersion, "1.2.0.0");
    EXPECT_EQ(server->GetAuthPlayer().authInstallId, installId);

    // Outside frozen mode nothing is patched; an install older than the key records the version
    // it was updated from.
    store.SetInt("freezeRequests", 0);
    store.DeleteKey("installed_on_version_key");
    StartAt("1.3.0.0");
    EXPECT_TRUE(cache.diffVersions.empty());
    EXPECT_EQ(store.GetString("installed_on_version_key"), "1.2.0.0");

    // A fresh object read from the preferences shows that the new version was stored, not merely
    // held by the server.
    VTServer::AuthDetails stored;
    stored.LoadFromPlayerPreferences();
    EXPECT_EQ(stored.authGameEditionVersion, "1.3.0.0");
}

} // namespace
} // namespace backendtest
